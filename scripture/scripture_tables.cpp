#include "scripture/scripture_tables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/data_file.h"
#include "scripture/latin1.h"
#include "scripture/vector_clones.h"

namespace orvalia {
namespace {

struct TablesError {
  std::string message;
};

// Opens a data file, refusing what no Bible is.
void OpenDataFile(const std::filesystem::path& path, DataFile& file) {
  const std::string name = path.filename().string();
  if (!file.Open(path)) {
    std::error_code error;
    throw TablesError{name + (std::filesystem::exists(path, error)
                                  ? ": não é um arquivo comum que se possa ler"
                                  : ": o arquivo não existe")};
  }
  if (file.Size() > kMaxTestamentFileSize) {
    throw TablesError{name + ": o arquivo é grande demais para uma Bíblia"};
  }
}

TablesError NotReadWhole(const std::string& name) {
  return TablesError{name + ": o arquivo não pôde ser lido inteiro"};
}

// The whole of a small file (a caption list), read at once.
std::string ReadSmallFile(const std::filesystem::path& path) {
  DataFile file;
  OpenDataFile(path, file);
  std::string text(static_cast<std::size_t>(file.Size()), '\0');
  if (file.ReadAt(0, text.data(), text.size()) != text.size()) {
    throw NotReadWhole(path.filename().string());
  }
  return text;
}

// The lines of a text, each without its CR LF (or LF).
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

constexpr std::size_t kPairBlock = 256;

// The pieces of WalkPieces::kLarge.
constexpr std::size_t kLargeWalkPiece = 256 * 1024;

// The length of the whole blocks of kPairBlock bytes at the start of
// text[0, size) where no byte equal to `first` has a byte equal to `last`
// `distance` bytes after it, of those that can be told within `size`. Each
// block is tested without a branch a byte, so that the compiler can make
// vector code of it (for the widest vectors the processor has): a newline
// with a caption's last byte that far after it is rare among verses.
ORVALIA_VECTOR_CLONES std::size_t PairlessBlocks(const char* text,
                                                 std::size_t size, char first,
                                                 char last,
                                                 std::size_t distance) {
  std::size_t at = 0;
  for (; at + kPairBlock + distance <= size; at += kPairBlock) {
    const char* block = text + at;
    // A pair leaves no bit set in (byte ^ first) | (later ^ last): the
    // smallest such value of the block is 0 then.
    unsigned char smallest = 0xFF;
    for (std::size_t i = 0; i < kPairBlock; ++i) {
      const auto differs = static_cast<unsigned char>(
          (block[i] ^ first) | (block[i + distance] ^ last));
      smallest = std::min(smallest, differs);
    }
    if (smallest == 0) break;
  }
  return at;
}

// Finds a testament file's chapter lines in order, reading the file a piece
// at a time through one buffer that is reused (see WalkPieces for its size).
// A chapter line is looked for as a newline followed by its caption, which
// PairlessBlocks passes over the verses far faster than a look at every line
// would; the buffer is not cleared first, as every byte of it looked at was
// read into it.
class CaptionLineFinder {
 public:
  // Takes the file's bytes [offset, offset + size) that the walk has passed
  // and will not look at again.
  using Passed =
      std::function<void(std::string_view bytes, std::uint64_t offset)>;

  CaptionLineFinder(const DataFile& file, std::string name,
                    std::span<char> buffer, const Passed* passed = nullptr)
      : file_(file), name_(std::move(name)), buffer_(buffer), passed_(passed) {
    MapPagesAtOnce(buffer_.data(), buffer_.size());
  }

  // Whether the file's first line is `caption` (as a line is compared: its
  // text without the CR of its CR LF).
  bool FirstLineIs(std::string_view caption) {
    Fill(0);
    return end_ >= caption.size() &&
           std::memcmp(buffer_.data(), caption.data(), caption.size()) == 0 &&
           LineEndsAt(0, caption.size()) == Ending::kYes;
  }

  // The start of the first line after the last one found that is
  // `caption`; nothing when no later line is. With `hold_last`, the bytes
  // from the last line found on stay in the buffer while they fill at most
  // half of it (Held gives them). Throws when the file cannot be read
  // whole.
  std::optional<std::uint64_t> NextLineIs(std::string_view caption,
                                          bool hold_last) {
    pattern_.assign("\n").append(caption);
    hold_from_ = hold_last ? found_ : kHoldNothing;
    // The newline that ends the last line found comes at or after its
    // start: searching from there finds only later lines.
    std::size_t from = static_cast<std::size_t>(found_ - offset_);
    for (;;) {
      const char* hit = Find(buffer_.data() + from, end_ - from);
      if (hit == nullptr) {
        if (AtEndOfFile()) return std::nullopt;
        // A pattern that may begin in the bytes held but end beyond them.
        from = std::max(from, end_ - std::min(end_, pattern_.size() - 1));
        from = Fill(from);
        continue;
      }
      const std::size_t newline = hit - buffer_.data();
      switch (LineEndsAt(newline + 1, caption.size())) {
        case Ending::kYes:
          found_ = offset_ + newline + 1;
          return found_;
        case Ending::kNo:
          from = newline + 1;
          break;
        case Ending::kNeedMore:
          from = Fill(newline);
          break;
      }
    }
  }

  // Hands every byte not passed yet, to the end of the file, to the
  // observer, reading on through the buffer.
  void PassRest() {
    for (;;) {
      PassBefore(end_);
      if (AtEndOfFile()) return;
      Fill(end_);
    }
  }

  // The file's bytes [from, to), while the buffer holds them.
  std::optional<std::string_view> Held(std::uint64_t from,
                                       std::uint64_t to) const {
    if (from < offset_ || to > offset_ + end_ || from > to) return std::nullopt;
    return std::string_view(buffer_.data() + (from - offset_), to - from);
  }

 private:
  static constexpr std::uint64_t kHoldNothing = UINT64_MAX;

  enum class Ending { kYes, kNo, kNeedMore };

  // The first place in text[0, size) where pattern_ stands.
  const char* Find(const char* text, std::size_t size) const {
    const std::size_t last = pattern_.size() - 1;
    for (std::size_t at = 0;; at += kPairBlock) {
      at += PairlessBlocks(text + at, size - at, pattern_.front(),
                           pattern_.back(), last);
      // Every place in the block (or the rest) where the pattern may start.
      const std::size_t stop = std::min(size, at + kPairBlock + last);
      const std::size_t found =
          std::string_view(text + at, stop - at).find(pattern_);
      if (found != std::string_view::npos) return text + at + found;
      if (stop == size) return nullptr;
    }
  }

  bool AtEndOfFile() const { return offset_ + end_ >= file_.Size(); }

  // Whether the line that starts at buffer index `start` and holds
  // `length` bytes of a caption there ends with them: a line end follows
  // (LF, CR LF, or the end of the file), or a CR alone and then one of
  // those. A caption's own last CR is no line's last byte, as the CR at a
  // line's end is taken off before comparing.
  Ending LineEndsAt(std::size_t start, std::size_t length) const {
    const std::size_t after = start + length;
    const auto byte = [this](std::size_t at) -> int {
      if (at < end_) return static_cast<unsigned char>(buffer_[at]);
      return AtEndOfFile() ? -1 : -2;  // -1 the end, -2 not read yet
    };
    const bool ends_in_cr = length > 0 && buffer_[after - 1] == '\r';
    const int next = byte(after);
    if (next == -2) return Ending::kNeedMore;
    if (next == -1 || next == '\n') {
      return ends_in_cr ? Ending::kNo : Ending::kYes;
    }
    if (next != '\r') return Ending::kNo;
    const int then = byte(after + 1);
    if (then == -2) return Ending::kNeedMore;
    return then == -1 || then == '\n' ? Ending::kYes : Ending::kNo;
  }

  // Hands the bytes before buffer index `end` that were not passed yet to
  // the observer, if there is one.
  void PassBefore(std::size_t end) {
    if (passed_ == nullptr || offset_ + end <= passed_until_) return;
    const std::size_t from = static_cast<std::size_t>(passed_until_ - offset_);
    (*passed_)(std::string_view(buffer_.data() + from, end - from),
               passed_until_);
    passed_until_ = offset_ + end;
  }

  // Keeps the bytes from buffer index `keep` on (or from the bytes held,
  // when they start earlier), moved to the front, and reads on behind them;
  // returns where `keep` now is. Every line that starts before `keep` has
  // been looked at for the caption sought: the bytes dropped are passed.
  std::size_t Fill(std::size_t keep) {
    std::size_t kept_for = 0;
    if (hold_from_ >= offset_ && hold_from_ - offset_ < keep &&
        end_ - (hold_from_ - offset_) <= buffer_.size() / 2) {
      kept_for = keep - static_cast<std::size_t>(hold_from_ - offset_);
      keep -= kept_for;
    }
    PassBefore(keep);
    std::memmove(buffer_.data(), buffer_.data() + keep, end_ - keep);
    offset_ += keep;
    end_ -= keep;
    const std::size_t want = std::min<std::uint64_t>(
        buffer_.size() - end_, file_.Size() - offset_ - end_);
    if (want > 0) {
      const std::size_t got =
          file_.ReadAt(offset_ + end_, buffer_.data() + end_, want);
      // Nothing more before the size it had: it shrank, or a read failed.
      if (got == 0) throw NotReadWhole(name_);
      end_ += got;
    }
    return kept_for;
  }

  const DataFile& file_;
  const std::string name_;
  const std::span<char> buffer_;
  const Passed* const passed_;
  std::uint64_t passed_until_ = 0;  // the bytes before were passed
  std::string pattern_;
  std::uint64_t offset_ = 0;                // of buffer_[0] in the file
  std::size_t end_ = 0;                     // end of the bytes read
  std::uint64_t found_ = 0;                 // start of the last line found
  std::uint64_t hold_from_ = kHoldNothing;  // kept in the buffer from here
};

std::vector<std::uint32_t> BuildTable(
    const std::filesystem::path& directory, Testament t, std::uint32_t* limit,
    std::span<const ChapterKey> keep, KeptChapters& kept,
    std::span<char> walk_buffer, const TestamentBytes* on_bytes = nullptr) {
  const std::string caption_name = CaptionFileName(t);
  const std::string text_name = TextFileName(t);
  const std::string caption_file = ReadSmallFile(directory / caption_name);
  const std::vector<std::string_view> captions = Lines(caption_file);
  if (static_cast<int>(captions.size()) != ChapterCount(t)) {
    throw TablesError{caption_name + ": " + std::to_string(captions.size()) +
                      " títulos de capítulo, e não " +
                      std::to_string(ChapterCount(t))};
  }
  DataFile text_file;
  OpenDataFile(directory / text_name, text_file);
  std::vector<std::uint32_t> table;
  table.reserve(captions.size() + 1);
  // Until the table is whole, the bytes passed lie before the start of
  // the chapter sought: the starts found so far and an end past them all
  // place them.
  bool table_whole = false;
  const CaptionLineFinder::Passed passed = [&table, &table_whole, on_bytes](
                                               std::string_view bytes,
                                               std::uint64_t offset) {
    if (table_whole) {
      (*on_bytes)(bytes, offset, table);
      return;
    }
    table.push_back(std::numeric_limits<std::uint32_t>::max());
    (*on_bytes)(bytes, offset, table);
    table.pop_back();
  };
  CaptionLineFinder lines(text_file, text_name, walk_buffer,
                          on_bytes != nullptr ? &passed : nullptr);
  std::vector<bool> wanted(captions.size());
  for (const ChapterKey& key : keep) {
    if (key.testament == t && key.chapter >= 0 &&
        static_cast<std::size_t>(key.chapter) < wanted.size()) {
      wanted[static_cast<std::size_t>(key.chapter)] = true;
    }
  }
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string_view caption = captions[i];
    if (caption.empty() || caption.size() > kMaxCaptionLength) {
      throw TablesError{caption_name + ": o título da linha " +
                        std::to_string(i + 1) + " está vazio ou tem mais de " +
                        std::to_string(kMaxCaptionLength) + " caracteres"};
    }
    // The first chapter begins the file; each next one at the first line
    // after the previous start that equals its caption.
    const std::optional<std::uint64_t> start =
        i == 0 ? (lines.FirstLineIs(caption) ? std::optional<std::uint64_t>(0)
                                             : std::nullopt)
               : lines.NextLineIs(caption, wanted[i - 1]);
    if (start) table.push_back(static_cast<std::uint32_t>(*start));
    if (!start) {
      throw TablesError{
          text_name + ": o capítulo \"" + Utf8FromLatin1(caption).bytes() +
          "\"" +
          (i == 0 ? " não começa o arquivo" : " não foi encontrado na ordem")};
    }
    if (i > 0 && table[i] - table[i - 1] >= kChapterTextBufferSize) {
      throw TablesError{text_name + ": o capítulo \"" +
                        Utf8FromLatin1(captions[i - 1]).bytes() + "\" tem " +
                        std::to_string(kChapterTextBufferSize) +
                        " bytes ou mais"};
    }
    if (i > 0 && wanted[i - 1]) {
      // Held by the finder: the chapter is shorter than half its buffer.
      if (const auto bytes = lines.Held(table[i - 1], table[i])) {
        kept[{t, static_cast<ChapterIndex>(i - 1)}] = *bytes;
      }
    }
  }
  const std::uint32_t last_start = table.back();
  const std::uint32_t size = static_cast<std::uint32_t>(text_file.Size());
  const std::uint32_t gap =
      t == Testament::kOld ? kOldSentinelGap : kNewSentinelGap;
  if (size - last_start > gap) {
    throw TablesError{text_name + ": o último capítulo tem mais de " +
                      std::to_string(gap) + " bytes"};
  }
  table.push_back(last_start + gap);
  // The last chapter, to the end of the file: what its limit is found in.
  std::string last_chapter(size - last_start, '\0');
  if (text_file.ReadAt(last_start, last_chapter.data(), last_chapter.size()) !=
      last_chapter.size()) {
    throw NotReadWhole(text_name);
  }
  *limit = PositionLimitFor(t, last_start, last_chapter);
  if (wanted.back()) {
    kept[{t, static_cast<ChapterIndex>(captions.size() - 1)}] =
        std::move(last_chapter);
  }
  if (on_bytes != nullptr) {
    table_whole = true;
    lines.PassRest();
  }
  return table;
}

// BuildTable through a buffer of kSize bytes on the stack: stack pages stay
// with the process, so a program that loads translations again pays for
// them once (a freed heap block at the top of the heap goes back to the
// system, and its pages are fresh again the next time). A function of its
// own for each size, so that a walk in small pieces never has the larger
// buffer's pages touched.
template <std::size_t kSize>
[[gnu::noinline]] std::vector<std::uint32_t> BuildTableOnStack(
    const std::filesystem::path& directory, Testament t, std::uint32_t* limit,
    std::span<const ChapterKey> keep, KeptChapters& kept) {
  std::array<char, kSize> buffer;
  return BuildTable(directory, t, limit, keep, kept, buffer);
}

std::vector<std::uint32_t> BuildTableInPieces(
    const std::filesystem::path& directory, Testament t, std::uint32_t* limit,
    std::span<const ChapterKey> keep, KeptChapters& kept, WalkPieces pieces) {
  if (pieces == WalkPieces::kLarge) {
    return BuildTableOnStack<kLargeWalkPiece>(directory, t, limit, keep, kept);
  }
  return BuildTableOnStack<kTextWalkBufferSize>(directory, t, limit, keep,
                                                kept);
}

}  // namespace

ScriptureTables EmptyScriptureTables() {
  ScriptureTables tables;
  tables.old_table.assign(kOldChapterCount + 1, 0);
  tables.new_table.assign(kNewChapterCount + 1, 0);
  return tables;
}

ScriptureTablesResult WalkTestament(const std::filesystem::path& directory,
                                    Testament t,
                                    const TestamentBytes& on_bytes) {
  ScriptureTablesResult result;
  result.tables = EmptyScriptureTables();
  try {
    std::array<char, kTextWalkBufferSize> buffer;
    KeptChapters none;
    std::vector<std::uint32_t> table =
        BuildTable(directory, t,
                   t == Testament::kOld ? &result.tables.old_position_limit
                                        : &result.tables.new_position_limit,
                   {}, none, buffer, &on_bytes);
    (t == Testament::kOld ? result.tables.old_table : result.tables.new_table) =
        std::move(table);
    result.ok = true;
  } catch (const TablesError& e) {
    result.tables = EmptyScriptureTables();
    result.error = Utf8Text(e.message);
  }
  return result;
}

ScriptureTablesResult BuildScriptureTables(
    const std::filesystem::path& directory, TablesOf which,
    std::span<const ChapterKey> keep, WalkPieces pieces) {
  ScriptureTablesResult result;
  result.tables = EmptyScriptureTables();
  try {
    if (which == TablesOf::kBoth || which == TablesOf::kOld) {
      result.tables.old_table = BuildTableInPieces(
          directory, Testament::kOld, &result.tables.old_position_limit, keep,
          result.kept, pieces);
    }
    if (which == TablesOf::kBoth || which == TablesOf::kNew) {
      result.tables.new_table = BuildTableInPieces(
          directory, Testament::kNew, &result.tables.new_position_limit, keep,
          result.kept, pieces);
    }
    result.ok = true;
  } catch (const TablesError& e) {
    result.tables = EmptyScriptureTables();
    result.kept.clear();
    result.error = Utf8Text(e.message);
  }
  return result;
}

}  // namespace orvalia
