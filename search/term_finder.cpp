#include "search/term_finder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "scripture/fold_for_search.h"
#include "search/byte_mask_vectors.h"
#include "search/wide_vector_clones.h"

namespace orvalia {
namespace {

// Rough share of each byte in Portuguese prose, per ten thousand. Only how
// fast the term is found depends on it, never whether.
double TypicalShare(unsigned char b) {
  static constexpr int kLower[26] = {
      1460, 100,  390, 500, 1260, 100, 130, 130, 620, 40, 2,  280, 470,
      500,  1070, 250, 120, 650,  780, 430, 460, 170, 1,  20, 1,   50};
  if (b >= 'a' && b <= 'z') return kLower[b - 'a'];
  if (b >= 'A' && b <= 'Z') return kLower[b - 'A'] / 20 + 1;
  if (b == ' ') return 1700;
  if (b >= '0' && b <= '9') return 80;
  if (b == ',') return 150;
  if (b == '.') return 100;
  if (b == 0xE3 || b == 0xE7) return 60;  // ã ç
  if (b == 0xE9 || b == 0xE1 || b == 0xED || b == 0xF3 || b == 0xEA) return 30;
  return 1;
}

// A byte this rare (a capital, a j) is found fastest by the library's byte
// scan.
constexpr double kRareShare = 60;

}  // namespace

// The test of two term bytes' classes, with as many comparisons as each
// class has values.
template <int kValues0, int kValues1>
class TermFinder::ClassPair {
 public:
  ClassPair(const ByteClass& class0, const ByteClass& class1)
      : mask0_(class0.mask),
        mask1_(class1.mask),
        values0_(class0.values),
        values1_(class1.values) {}

  unsigned char Both(unsigned char b0, unsigned char b1) const {
    return In<kValues0>(b0, mask0_, values0_) &
           In<kValues1>(b1, mask1_, values1_);
  }

  // The places before the first block of kBlock places (counted from
  // `first` and `second`, the bytes of the two term positions at place 0)
  // that holds a place where both bytes are in their classes, of `places`;
  // all of them when no whole block does.
  template <std::size_t kBlock>
  ORVALIA_WIDE_VECTOR_CLONES std::size_t PlacesBeforeCandidateBlock(
      const unsigned char* first, const unsigned char* second,
      std::size_t places) const {
    // Each block is tested without a branch a place, so that the compiler
    // makes vector code of it, for the widest vectors the processor has;
    // the test's values are held apart from the object, where the bytes
    // read cannot be taken to change them.
    const ClassPair pair = *this;
    std::size_t at = 0;
    for (; at + kBlock <= places; at += kBlock) {
      unsigned char any = 0;
      for (std::size_t k = 0; k < kBlock; ++k) {
        any |= pair.Both(first[at + k], second[at + k]);
      }
      if (any != 0) return at;
    }
    return at;
  }

#if ORVALIA_SEARCH_X86_KERNELS
  // The first place from `at` on, before `places`, where both bytes are in
  // their classes; `places` when there is none. 64 places are tested at a
  // time into a bit each, and the first bit set is the place.
  __attribute__((target("avx512bw"))) std::size_t NextCandidate64(
      const unsigned char* first, const unsigned char* second, std::size_t at,
      std::size_t places) const {
    const __m512i mask0 = _mm512_set1_epi8(static_cast<char>(mask0_));
    const __m512i mask1 = _mm512_set1_epi8(static_cast<char>(mask1_));
    __m512i values0[3];
    __m512i values1[3];
    for (std::size_t k = 0; k < 3; ++k) {
      values0[k] = _mm512_set1_epi8(static_cast<char>(values0_[k]));
      values1[k] = _mm512_set1_epi8(static_cast<char>(values1_[k]));
    }
    for (; at + 64 <= places; at += 64) {
      const __m512i bytes0 =
          _mm512_or_si512(_mm512_loadu_si512(first + at), mask0);
      const __m512i bytes1 =
          _mm512_or_si512(_mm512_loadu_si512(second + at), mask1);
      const __mmask64 both =
          In64<kValues0>(bytes0, values0) & In64<kValues1>(bytes1, values1);
      if (both != 0) {
        return at + static_cast<std::size_t>(__builtin_ctzll(both));
      }
    }
    if (at < places) {
      // Past the last place nothing is read (a masked load reads only the
      // bytes asked for) and nothing counts.
      const __mmask64 valid = (__mmask64{1} << (places - at)) - 1;
      const __m512i bytes0 =
          _mm512_or_si512(_mm512_maskz_loadu_epi8(valid, first + at), mask0);
      const __m512i bytes1 =
          _mm512_or_si512(_mm512_maskz_loadu_epi8(valid, second + at), mask1);
      const __mmask64 both = valid & In64<kValues0>(bytes0, values0) &
                             In64<kValues1>(bytes1, values1);
      if (both != 0) {
        return at + static_cast<std::size_t>(__builtin_ctzll(both));
      }
    }
    return places;
  }
#endif

 private:
#if ORVALIA_SEARCH_X86_KERNELS
  template <int kValues>
  __attribute__((target("avx512bw"))) static __mmask64 In64(
      __m512i bytes, const __m512i (&values)[3]) {
    __mmask64 in = _mm512_cmpeq_epi8_mask(bytes, values[0]);
    if constexpr (kValues > 1) in |= _mm512_cmpeq_epi8_mask(bytes, values[1]);
    if constexpr (kValues > 2) in |= _mm512_cmpeq_epi8_mask(bytes, values[2]);
    return in;
  }
#endif

  template <int kValues>
  static unsigned char In(unsigned char b, unsigned char mask,
                          const std::array<unsigned char, 3>& values) {
    const unsigned char x = b | mask;
    unsigned char in = x == values[0];
    if constexpr (kValues > 1) in |= x == values[1];
    if constexpr (kValues > 2) in |= x == values[2];
    return in;
  }

  const unsigned char mask0_;
  const unsigned char mask1_;
  const std::array<unsigned char, 3> values0_;
  const std::array<unsigned char, 3> values1_;
};

bool TermFinder::MakeByteClass(const std::array<unsigned char, 256>& map,
                               unsigned char compared, ByteClass& byte_class) {
  // The bytes that compare equal, as they are and with the case bit set
  // (each once). A search makes this for every term byte: no allocation.
  struct Bytes {
    std::array<unsigned char, 256> values;
    std::size_t size = 0;
    bool Holds(unsigned char b) const {
      return std::find(values.begin(), values.begin() + size, b) !=
             values.begin() + size;
    }
  };
  Bytes exact;
  Bytes caseless;
  for (int b = 0; b < 256; ++b) {
    if (map[b] != compared) continue;
    exact.values[exact.size++] = static_cast<unsigned char>(b);
    const auto lower = static_cast<unsigned char>(b | 0x20);
    if (!caseless.Holds(lower)) caseless.values[caseless.size++] = lower;
  }
  const auto fill = [&byte_class](const Bytes& bytes, unsigned char mask) {
    byte_class.mask = mask;
    byte_class.value_count = static_cast<int>(bytes.size);
    for (std::size_t k = 0; k < byte_class.values.size(); ++k) {
      byte_class.values[k] = bytes.values[std::min(k, bytes.size - 1)];
    }
  };
  // Fewer values make the faster test: a letter in both cases is one.
  if (caseless.size < exact.size && caseless.size <= byte_class.values.size()) {
    fill(caseless, 0x20);
    return true;
  }
  if (exact.size > 0 && exact.size <= byte_class.values.size()) {
    fill(exact, 0);
    return true;
  }
  return false;
}

TermFinder::TermFinder(std::string_view term, bool folded, Kernels kernels)
    : folded_(folded),
      byte_mask_vectors_(kernels == Kernels::kWidest && HasByteMaskVectors()) {
  for (int b = 0; b < 256; ++b) {
    map_[b] = static_cast<unsigned char>(folded ? GetSearchFoldTable()[b]
                                                : static_cast<char>(b));
  }
  for (char c : term) {
    compared_.push_back(static_cast<char>(map_[static_cast<unsigned char>(c)]));
  }
  const std::size_t m = compared_.size();
  if (m == 0) return;
  const auto at = [this](std::size_t i) {
    return static_cast<unsigned char>(compared_[i]);
  };

  // The share of the text that compares equal to each term byte.
  std::array<double, 256> share{};
  for (int b = 0; b < 256; ++b) {
    share[map_[b]] += TypicalShare(static_cast<unsigned char>(b));
  }

  // The two rarest term bytes whose classes can be tested.
  std::size_t testable = 0;
  for (std::size_t i = 0; i < m; ++i) {
    ByteClass byte_class;
    if (!MakeByteClass(map_, at(i), byte_class)) continue;
    if (testable == 2 && share[at(i)] >= share[at(class_positions_[1])]) {
      continue;
    }
    std::size_t slot = testable < 2 ? testable++ : 1;
    class_positions_[slot] = i;
    classes_[slot] = byte_class;
    if (slot == 1 && share[at(i)] < share[at(class_positions_[0])]) {
      std::swap(class_positions_[0], class_positions_[1]);
      std::swap(classes_[0], classes_[1]);
    }
  }
  // Two bytes of the term tested together, a block of places at a time,
  // leave few places to compare: fewer than the stops of a library scan
  // for one byte, which even a capital makes often.
  if (testable == 2) {
    method_ = Method::kClasses;
    return;
  }

  // The rarest term byte that few enough bytes compare equal to.
  double rarest_share = kRareShare;
  for (std::size_t i = 0; i < m; ++i) {
    if (share[at(i)] > rarest_share) continue;
    std::size_t spellings = 0;
    for (int b = 0; b < 256; ++b) spellings += map_[b] == at(i);
    if (spellings > kMaxRareSpellings) continue;
    method_ = Method::kRareByte;
    rare_position_ = i;
    rarest_share = share[at(i)];
  }
  if (method_ == Method::kRareByte) {
    for (int b = 0; b < 256; ++b) {
      if (map_[b] == at(rare_position_)) {
        rare_spellings_[rare_spelling_count_++] = static_cast<unsigned char>(b);
      }
    }
    return;
  }

  if (testable == 1) {
    class_positions_[1] = class_positions_[0];
    classes_[1] = classes_[0];
    method_ = Method::kClasses;
    return;
  }

  // Horspool's shift for compared byte c: from its last place before the
  // term's last position, the term's length if none.
  const auto shift_of = [&](unsigned char c) {
    for (std::size_t i = m - 1; i-- > 0;) {
      if (at(i) == c) return m - 1 - i;
    }
    return m;
  };
  const unsigned char last = at(m - 1);
  last_shift_ = shift_of(last);
  for (int b = 0; b < 256; ++b) {
    shift_[b] = map_[b] == last ? 0 : shift_of(map_[b]);
  }
}

std::size_t TermFinder::Find(std::string_view text) const {
  if (compared_.empty() || text.size() < compared_.size()) {
    return std::string_view::npos;
  }
  switch (method_) {
    case Method::kRareByte:
      return FindByRareByte(text);
    case Method::kClasses:
      return FindByClasses(text);
    case Method::kShifts:
      break;
  }
  return FindByShifts(text);
}

bool TermFinder::MatchesAt(const unsigned char* start) const {
  // Terms are short and most places differ at once: a plain loop beats a
  // library call here.
  const auto* term = reinterpret_cast<const unsigned char*>(compared_.data());
  for (std::size_t i = 0; i < compared_.size(); ++i) {
    if ((folded_ ? map_[start[i]] : start[i]) != term[i]) return false;
  }
  return true;
}

std::size_t TermFinder::FindByRareByte(std::string_view text) const {
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  // Places of the rare byte at which the whole term fits.
  const unsigned char* const first = begin + rare_position_;
  const unsigned char* const end =
      begin + text.size() - (compared_.size() - rare_position_) + 1;
  const auto next_of = [end](const unsigned char* from, unsigned char b) {
    const void* found =
        std::memchr(from, b, static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const unsigned char*>(found) : end;
  };
  // The next place of each spelling; the earliest of them is looked at.
  std::array<const unsigned char*, kMaxRareSpellings> next{};
  for (std::size_t k = 0; k < rare_spelling_count_; ++k) {
    next[k] = first < end ? next_of(first, rare_spellings_[k]) : end;
  }
  while (true) {
    std::size_t earliest = 0;
    for (std::size_t k = 1; k < rare_spelling_count_; ++k) {
      if (next[k] < next[earliest]) earliest = k;
    }
    const unsigned char* p = next[earliest];
    if (p == end) return std::string_view::npos;
    if (MatchesAt(p - rare_position_)) {
      return static_cast<std::size_t>(p - rare_position_ - begin);
    }
    next[earliest] = next_of(p + 1, rare_spellings_[earliest]);
  }
}

std::size_t TermFinder::FindByClasses(std::string_view text) const {
  // The test of each class compares with as many values as it has.
  switch (classes_[0].value_count * 3 + classes_[1].value_count) {
    case 1 * 3 + 1:
      return FindByClassesOf<1, 1>(text);
    case 1 * 3 + 2:
      return FindByClassesOf<1, 2>(text);
    case 1 * 3 + 3:
      return FindByClassesOf<1, 3>(text);
    case 2 * 3 + 1:
      return FindByClassesOf<2, 1>(text);
    case 2 * 3 + 2:
      return FindByClassesOf<2, 2>(text);
    case 2 * 3 + 3:
      return FindByClassesOf<2, 3>(text);
    case 3 * 3 + 1:
      return FindByClassesOf<3, 1>(text);
    case 3 * 3 + 2:
      return FindByClassesOf<3, 2>(text);
    default:
      return FindByClassesOf<3, 3>(text);
  }
}

template <int kValues0, int kValues1>
std::size_t TermFinder::FindByClassesOf(std::string_view text) const {
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  // Places at which the whole term fits.
  const std::size_t places = text.size() - compared_.size() + 1;
  const unsigned char* const first = begin + class_positions_[0];
  const unsigned char* const second = begin + class_positions_[1];
  const ClassPair<kValues0, kValues1> pair(classes_[0], classes_[1]);
#if ORVALIA_SEARCH_X86_KERNELS
  if (byte_mask_vectors_) {
    for (std::size_t at = 0;; ++at) {
      at = pair.NextCandidate64(first, second, at, places);
      if (at == places) return std::string_view::npos;
      if (MatchesAt(begin + at)) return at;
    }
  }
#endif
  // Places in blocks where no place has both bytes are passed over by
  // vector code, long blocks first, then short ones within the long block
  // that stopped that; the places of a short block that stopped are looked
  // at one by one.
  constexpr std::size_t kLongBlock = 256;
  constexpr std::size_t kShortBlock = 32;
  std::size_t at = 0;
  while (at < places) {
    at += pair.template PlacesBeforeCandidateBlock<kLongBlock>(
        first + at, second + at, places - at);
    const std::size_t long_stop = std::min(places, at + kLongBlock);
    while (at < long_stop) {
      at += pair.template PlacesBeforeCandidateBlock<kShortBlock>(
          first + at, second + at, long_stop - at);
      const std::size_t stop = std::min(long_stop, at + kShortBlock);
      for (; at < stop; ++at) {
        if (pair.Both(first[at], second[at]) && MatchesAt(begin + at)) {
          return at;
        }
      }
    }
  }
  return std::string_view::npos;
}

std::size_t TermFinder::FindByShifts(std::string_view text) const {
  const std::size_t m = compared_.size();
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = begin + text.size();
  // `under` walks the byte under the term's last position.
  const unsigned char* under = begin + m - 1;
  while (under < end) {
    std::size_t d;
    while ((d = shift_[*under]) != 0) {
      under += d;
      if (under >= end) return std::string_view::npos;
    }
    const unsigned char* start = under - (m - 1);
    if (MatchesAt(start)) return static_cast<std::size_t>(start - begin);
    under += last_shift_;
  }
  return std::string_view::npos;
}

}  // namespace orvalia
