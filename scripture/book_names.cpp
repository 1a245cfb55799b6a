#include "scripture/book_names.h"

#include <string>
#include <vector>

#include "scripture/fold_for_search.h"
#include "scripture/latin1.h"

namespace orvalia {
namespace {

// The usual Brazilian abbreviations, in canonical order (66 books).
constexpr const char* kAbbreviations[kCanonicalBookCount] = {
    "Gn",  "Êx"_latin1, "Lv",  "Nm",  "Dt",  "Js",  "Jz",  "Rt",  "1Sm",
    "2Sm", "1Rs",       "2Rs", "1Cr", "2Cr", "Ed",  "Ne",  "Et",  "Jó"_latin1,
    "Sl",  "Pv",        "Ec",  "Ct",  "Is",  "Jr",  "Lm",  "Ez",  "Dn",
    "Os",  "Jl",        "Am",  "Ob",  "Jn",  "Mq",  "Na",  "Hc",  "Sf",
    "Ag",  "Zc",        "Ml",  "Mt",  "Mc",  "Lc",  "Jo",  "At",  "Rm",
    "1Co", "2Co",       "Gl",  "Ef",  "Fp",  "Cl",  "1Ts", "2Ts", "1Tm",
    "2Tm", "Tt",        "Fm",  "Hb",  "Tg",  "1Pe", "2Pe", "1Jo", "2Jo",
    "3Jo", "Jd",        "Ap"};

// Other names readers use for a book, beside its caption name.
struct Alias {
  const char* name;
  int book;  // position in canonical order
};
constexpr Alias kAliases[] = {
    {"Salmo", 18},
    {"Cantares", 21},
    {"Cânticos"_latin1, 21},
    {"Cântico de Salomão"_latin1, 21},
    {"Lamentações de Jeremias"_latin1, 24},
    {"Atos dos Apóstolos"_latin1, 43},
};

// Lower case (accented capitals too), without spaces and dots.
std::string CaseKey(std::string_view name) {
  std::string key;
  for (char ch : name) {
    auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '.') continue;
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
      c = static_cast<unsigned char>(c + 0x20);
    }
    key.push_back(static_cast<char>(c));
  }
  return key;
}

// CaseKey with accents folded as the search folds them.
std::string FoldedKey(std::string_view name) {
  const SearchFoldTable& fold = GetSearchFoldTable();
  std::string key = CaseKey(name);
  for (char& c : key) c = fold[static_cast<unsigned char>(c)];
  return key;
}

struct Name {
  std::string case_key;
  std::string folded_key;
  const CanonicalBook* book;
  bool full;  // a name, not an abbreviation: its start may be typed
};

const std::vector<Name>& Names() {
  static const std::vector<Name> names = [] {
    std::vector<Name> all;
    const auto books = GetCanonicalBooks();
    const auto add = [&all](std::string_view name, const CanonicalBook* book,
                            bool full) {
      all.push_back({CaseKey(name), FoldedKey(name), book, full});
    };
    for (int i = 0; i < kCanonicalBookCount; ++i) {
      add(books[i].caption_name, &books[i], true);
      add(kAbbreviations[i], &books[i], false);
    }
    for (const Alias& alias : kAliases)
      add(alias.name, &books[alias.book], true);
    return all;
  }();
  return names;
}

// Collects the books of the names `fits` accepts: the result holds the book
// when there is one, the first two when there are more.
template <typename Fits>
BookLookup Collect(Fits fits) {
  BookLookup found;
  for (const Name& name : Names()) {
    if (!fits(name)) continue;
    if (found.ambiguous == nullptr) {
      found.ambiguous = name.book;
    } else if (name.book != found.ambiguous &&
               found.ambiguous_other == nullptr) {
      found.ambiguous_other = name.book;
    }
  }
  if (found.ambiguous != nullptr && found.ambiguous_other == nullptr) {
    return {found.ambiguous, nullptr, nullptr};
  }
  return found;
}

bool Found(const BookLookup& lookup) {
  return lookup.book != nullptr || lookup.ambiguous != nullptr;
}

// Letters after the book's number.
std::size_t LetterCount(const std::string& key) {
  std::size_t digits = 0;
  while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') {
    ++digits;
  }
  return key.size() - digits;
}

// The book's number as a digit, however it was written before the name:
// Roman figures ("I Coríntios", "II Reis") or an ordinal ("1ª Coríntios",
// "2º Samuel", "1a Co").
std::string WithBookNumberAsDigit(std::string_view typed) {
  for (const auto& [roman, digit] :
       {std::pair{"III ", "3 "}, std::pair{"II ", "2 "},
        std::pair{"I ", "1 "}}) {
    if (typed.starts_with(roman)) {
      return digit + std::string(typed.substr(std::string_view(roman).size()));
    }
  }
  if (typed.size() > 2 && typed[0] >= '1' && typed[0] <= '3') {
    const auto ordinal = static_cast<unsigned char>(typed[1]);
    const bool sign = ordinal == 0xAA || ordinal == 0xBA;  // ª º
    const bool letter = (ordinal == 'a' || ordinal == 'o') &&
                        (typed[2] == ' ' || typed[2] == '.');
    if (sign || letter) {
      return std::string(1, typed[0]) + std::string(typed.substr(2));
    }
  }
  return std::string(typed);
}

}  // namespace

BookLookup FindBook(std::string_view typed) {
  const std::string typed_name = WithBookNumberAsDigit(typed);
  const std::string case_key = CaseKey(typed_name);
  const std::string folded_key = FoldedKey(typed_name);
  if (LetterCount(case_key) == 0) return {};
  BookLookup lookup =
      Collect([&](const Name& n) { return n.case_key == case_key; });
  if (Found(lookup)) return lookup;
  lookup = Collect([&](const Name& n) { return n.folded_key == folded_key; });
  if (Found(lookup)) return lookup;
  if (LetterCount(case_key) < static_cast<std::size_t>(kMinNamePrefix)) {
    return {};
  }
  return Collect([&](const Name& n) {
    return n.full && n.folded_key.starts_with(folded_key);
  });
}

}  // namespace orvalia
