#include "search/term_finder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "scripture/fold_for_search.h"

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

bool TermFinder::MakeByteClass(const std::array<unsigned char, 256>& map,
                               unsigned char compared, ByteClass& byte_class) {
  // The bytes that compare equal, as they are and with the case bit set.
  std::vector<unsigned char> exact;
  std::vector<unsigned char> caseless;
  for (int b = 0; b < 256; ++b) {
    if (map[b] != compared) continue;
    exact.push_back(static_cast<unsigned char>(b));
    const auto lower = static_cast<unsigned char>(b | 0x20);
    if (std::find(caseless.begin(), caseless.end(), lower) == caseless.end()) {
      caseless.push_back(lower);
    }
  }
  const auto fill = [&byte_class](const std::vector<unsigned char>& values,
                                  unsigned char mask) {
    byte_class.mask = mask;
    byte_class.value_count = static_cast<int>(values.size());
    for (std::size_t k = 0; k < byte_class.values.size(); ++k) {
      byte_class.values[k] = values[std::min(k, values.size() - 1)];
    }
  };
  // Fewer values make the faster test: a letter in both cases is one.
  if (caseless.size() < exact.size() &&
      caseless.size() <= byte_class.values.size()) {
    fill(caseless, 0x20);
    return true;
  }
  if (!exact.empty() && exact.size() <= byte_class.values.size()) {
    fill(exact, 0);
    return true;
  }
  return false;
}

TermFinder::TermFinder(std::string_view term, bool folded) : folded_(folded) {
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
  if (testable > 0) {
    if (testable == 1) {
      class_positions_[1] = class_positions_[0];
      classes_[1] = classes_[0];
    }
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
  const ByteClass class0 = classes_[0];
  const ByteClass class1 = classes_[1];
  const auto in_class = [](const ByteClass& c, auto values_used,
                           unsigned char b) -> unsigned char {
    const unsigned char x = b | c.mask;
    unsigned char in = x == c.values[0];
    if constexpr (decltype(values_used)::value > 1) in |= x == c.values[1];
    if constexpr (decltype(values_used)::value > 2) in |= x == c.values[2];
    return in;
  };
  const auto both = [&](std::size_t at) -> unsigned char {
    return in_class(class0, std::integral_constant<int, kValues0>{},
                    first[at]) &
           in_class(class1, std::integral_constant<int, kValues1>{},
                    second[at]);
  };
  // A whole block is tested without branches, which the compiler turns into
  // vector code, into one flag byte per place; the flags are then read eight
  // at a time, and only the places flagged are looked at.
  constexpr std::size_t kBlock = 64;
  constexpr std::size_t kWords = kBlock / 8;
  constexpr bool kLittleEndian = std::endian::native == std::endian::little;
  std::array<unsigned char, kBlock> flags{};
  std::array<std::uint64_t, kWords> words{};
  std::size_t at = 0;
  for (; at + kBlock <= places; at += kBlock) {
    for (std::size_t k = 0; k < kBlock; ++k) flags[k] = both(at + k);
    std::memcpy(words.data(), flags.data(), kBlock);
    std::uint64_t any = 0;
    for (std::uint64_t word : words) any |= word;
    if (any == 0) continue;
    for (std::size_t w = 0; w < kWords; ++w) {
      for (std::uint64_t bits = words[w]; bits != 0;) {
        // The first flagged byte in memory order, and where it sits in the
        // word.
        const int byte = kLittleEndian ? std::countr_zero(bits) / 8
                                       : std::countl_zero(bits) / 8;
        const std::size_t k = w * 8 + static_cast<std::size_t>(byte);
        if (MatchesAt(begin + at + k)) return at + k;
        bits &= ~(std::uint64_t{0xFF}
                  << (kLittleEndian ? 8 * byte : 56 - 8 * byte));
      }
    }
  }
  for (; at < places; ++at) {
    if (both(at) && MatchesAt(begin + at)) return at;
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
