#include "search/line_skipper.h"

#include <cstring>
#include <optional>

#include "search/byte_mask_vectors.h"
#include "search/search_limits.h"
#include "search/wide_vector_clones.h"

namespace orvalia {
namespace {

constexpr char kCtrlZ = 0x1A;

// Lines are counted a block at a time. A line that takes more than one read
// has over kMaxLineLength bytes before its newline, and so many bytes hold a
// whole block of any grid of blocks this size (2 * 192 - 1 <= 539). A
// block's count fits in a byte, and the block is a whole number of the
// widest vectors (3 of 64 bytes).
constexpr std::ptrdiff_t kBlock = 192;
static_assert(2 * kBlock - 1 <= static_cast<std::ptrdiff_t>(kMaxLineLength));
static_assert(kBlock <= 255);

// The length of the whole lines at the start of text[0, end): up to and
// including the last newline before `end`; 0 when there is none.
std::size_t WholeLinesBefore(std::string_view text, std::size_t end) {
  // A long stretch without a newline is passed over a block at a time, each
  // block tested without branches so that the compiler can make vector code
  // of it; the byte loop then finds the newline within the last block.
  constexpr std::size_t kStep = 64;
  while (end >= kStep) {
    const char* block = text.data() + end - kStep;
    unsigned char newline = 0;
    for (std::size_t i = 0; i < kStep; ++i) newline |= block[i] == '\n';
    if (newline != 0) break;
    end -= kStep;
  }
  while (end > 0 && text[end - 1] != '\n') --end;
  return end;
}

// The number of whole pieces a line longer than a read is cut into, taken
// from the start of `text` (where a read begins) while they end at or before
// `limit` and hold no Ctrl-Z. A piece is what ReadLine takes when no newline
// ends the line within reach: kMaxLineLength raw bytes with no LF among
// them, and not followed by an LF that a CR at their end pairs with (that
// CR LF would arrive as the line's last character).
std::size_t WholePiecesBefore(std::string_view text, std::size_t limit) {
  std::size_t pieces = 0;
  for (std::size_t at = 0;
       at + kMaxLineLength + 1 <= text.size() && at + kMaxLineLength <= limit;
       at += kMaxLineLength) {
    const char* piece = text.data() + at;
    if (std::memchr(piece, '\n', kMaxLineLength) != nullptr) break;
    if (piece[kMaxLineLength] == '\n' && piece[kMaxLineLength - 1] == '\r') {
      break;
    }
    if (std::memchr(piece, kCtrlZ, kMaxLineLength) != nullptr) break;
    ++pieces;
  }
  return pieces;
}

// Reads that get through the line from `start` to its newline `lf`.
long ReadsOfLine(const char* start, const char* lf) {
  const auto raw = static_cast<std::size_t>(lf - start) + 1;
  if (raw <= kMaxLineLength) return 1;
  // A CR LF pair arrives as one character.
  const std::size_t characters = raw - (lf[-1] == '\r' ? 1 : 0);
  return static_cast<long>((characters + kMaxLineLength - 1) / kMaxLineLength);
}

// Counts the newlines of the whole blocks from `p` on into `reads`, while
// each block holds one; returns where it stopped: at a block without a
// newline, or where fewer than a block's bytes are left before `end`. Each
// block is counted without branches so that the compiler can make vector
// code of it, for the widest vectors the processor has: the busy cursor's
// pacing counts most of a testament's lines this way.
ORVALIA_WIDE_VECTOR_CLONES const char* CountNewlineBlocks(const char* p,
                                                          const char* end,
                                                          long& reads) {
  while (end - p >= kBlock) {
    unsigned char newlines = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; ++i) newlines += p[i] == '\n';
    if (newlines == 0) break;
    reads += newlines;
    p += kBlock;
  }
  return p;
}

// CountNewlineBlocks for bytes that must hold no Ctrl-Z: it also stops at a
// block that holds one. Counting the lines and looking for the Ctrl-Z that
// would end the input in one pass spares the scan a second look at every
// byte.
ORVALIA_WIDE_VECTOR_CLONES const char* CountNewlineBlocksWithoutCtrlZ(
    const char* p, const char* end, long& reads) {
  while (end - p >= kBlock) {
    unsigned char newlines = 0;
    unsigned char ctrl_z = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; ++i) {
      newlines += p[i] == '\n';
      ctrl_z |= p[i] == kCtrlZ;
    }
    if (newlines == 0 || ctrl_z != 0) break;
    reads += newlines;
    p += kBlock;
  }
  return p;
}

#if ORVALIA_SEARCH_X86_KERNELS
// CountNewlineBlocksWithoutCtrlZ with 64-byte vectors, whose comparisons
// give a bit a byte: a block's newlines are the bits counted, with no sum
// of the vector's bytes to make.
__attribute__((target("avx512bw,popcnt"))) const char*
CountNewlineBlocksWithoutCtrlZ64(const char* p, const char* end, long& reads) {
  static_assert(kBlock % 64 == 0);
  const __m512i newline = _mm512_set1_epi8('\n');
  const __m512i ctrl_z = _mm512_set1_epi8(kCtrlZ);
  while (end - p >= kBlock) {
    long newlines = 0;
    __mmask64 stops = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; i += 64) {
      const __m512i bytes = _mm512_loadu_si512(p + i);
      newlines += static_cast<long>(
          _mm_popcnt_u64(_mm512_cmpeq_epi8_mask(bytes, newline)));
      stops |= _mm512_cmpeq_epi8_mask(bytes, ctrl_z);
    }
    if (newlines == 0 || stops != 0) break;
    reads += newlines;
    p += kBlock;
  }
  return p;
}
#endif

// CountNewlineBlocksWithoutCtrlZ with the widest vectors the processor has.
const char* CountNewlineBlocksWithoutCtrlZWidest(const char* p, const char* end,
                                                 long& reads) {
#if ORVALIA_SEARCH_X86_KERNELS
  if (HasByteMaskVectors()) {
    return CountNewlineBlocksWithoutCtrlZ64(p, end, reads);
  }
#endif
  return CountNewlineBlocksWithoutCtrlZ(p, end, reads);
}

bool HoldsCtrlZ(const char* from, const char* to) {
  return from < to &&
         std::memchr(from, kCtrlZ, static_cast<std::size_t>(to - from)) !=
             nullptr;
}

// The start of the line that `p` lies in, not before `begin`.
const char* LineStart(const char* begin, const char* p) {
  while (p > begin && p[-1] != '\n') --p;
  return p;
}

// The reads of the lines that begin at `start` and end before `end`; a line
// without its newline is left for the next bytes.
long ReadsOfWholeLines(const char* start, const char* end) {
  long reads = 0;
  while (start < end) {
    const char* lf = static_cast<const char*>(
        std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
    if (lf == nullptr) break;
    reads += ReadsOfLine(start, lf);
    start = lf + 1;
  }
  return reads;
}

}  // namespace

long CountLineReads(std::string_view lines) {
  const char* const begin = lines.data();
  const char* const end = begin + lines.size();
  long reads = 0;
  const char* p = begin;
  // Each newline of a block ends a line of one read; a block without one
  // lies inside a line that may take more, which is measured by itself.
  while (end - p >= kBlock) {
    p = CountNewlineBlocks(p, end, reads);
    if (end - p < kBlock) break;
    const char* lf = static_cast<const char*>(std::memchr(
        p + kBlock, '\n', static_cast<std::size_t>(end - p - kBlock)));
    if (lf == nullptr) return reads;
    reads += ReadsOfLine(LineStart(begin, p), lf);
    p = lf + 1;
  }
  // The rest, line by line from the start of the line it begins in.
  return reads + ReadsOfWholeLines(LineStart(begin, p), end);
}

std::optional<long> CountLineReadsIfNoCtrlZ(std::string_view lines) {
  const char* const begin = lines.data();
  const char* const end = begin + lines.size();
  long reads = 0;
  const char* p = begin;
  // As CountLineReads; every byte passed is also looked at for a Ctrl-Z
  // once.
  while (end - p >= kBlock) {
    p = CountNewlineBlocksWithoutCtrlZWidest(p, end, reads);
    if (end - p < kBlock) break;
    if (HoldsCtrlZ(p, p + kBlock)) return std::nullopt;
    const char* lf = static_cast<const char*>(std::memchr(
        p + kBlock, '\n', static_cast<std::size_t>(end - p - kBlock)));
    if (HoldsCtrlZ(p + kBlock, lf == nullptr ? end : lf)) return std::nullopt;
    if (lf == nullptr) return reads;
    reads += ReadsOfLine(LineStart(begin, p), lf);
    p = lf + 1;
  }
  if (HoldsCtrlZ(p, end)) return std::nullopt;
  return reads + ReadsOfWholeLines(LineStart(begin, p), end);
}

void SkipLinesWithoutTerm(TextReadStream& stream, const TermFinder& finder,
                          BusyAnimation& busy) {
  while (true) {
    const std::string_view ahead = stream.Peek();
    const std::size_t match = finder.Find(ahead);
    const bool found = match != std::string_view::npos;
    // No line or piece that ends at or before `limit` holds a match.
    const std::size_t limit = found ? match : ahead.size();
    std::size_t skip = WholeLinesBefore(ahead, limit);
    bool at_ctrl_z = false;
    long reads = 0;
    // While the busy cursor runs, its count of the lines also tells whether
    // a Ctrl-Z is among them; only then are they looked at again.
    const std::optional<long> counted =
        busy.Running() ? CountLineReadsIfNoCtrlZ(ahead.substr(0, skip))
                       : std::nullopt;
    if (counted) {
      reads = *counted;
    } else {
      // The input ends at a Ctrl-Z: its line is left to the scan.
      if (const void* z = std::memchr(ahead.data(), kCtrlZ, skip)) {
        skip =
            WholeLinesBefore(ahead, static_cast<const char*>(z) - ahead.data());
        at_ctrl_z = true;
      }
      reads = busy.Running() ? CountLineReads(ahead.substr(0, skip)) : 0;
    }
    // A line too long for one read is passed over a piece at a time, up to
    // the piece that holds the match, so that it is looked at once and not
    // again for every piece the scan reads.
    if (!at_ctrl_z) {
      const std::size_t pieces =
          WholePiecesBefore(ahead.substr(skip), limit - skip);
      skip += pieces * kMaxLineLength;
      reads += static_cast<long>(pieces);
    }
    if (skip == 0) return;
    busy.CountReads(reads);
    stream.Advance(skip);
    if (found) return;
  }
}

}  // namespace orvalia
