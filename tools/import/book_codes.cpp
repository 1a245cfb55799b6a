/*
 * Maps the codes that OSIS, USFM and the Portuguese JSON Bibles use for a book to the canon's
 * entry, maps Zefania book numbers to it as well, and maps a canon index back to each code. One
 * table holds a row per book in canon order, so a row's index is also the index into
 * GetCanonicalBooks(). The lookups scan that table, and the code getters index it directly.
 */
#include "tools/import/book_codes.h"

#include <string>

namespace orvalia {
namespace {

// One row per book; Find picks one of these columns through a pointer to member.
struct BookCodes {
  const char* osis;
  const char* usfm;
  // The "abbrev" of the JSON Bibles that Portuguese collections publish
  // (UTF-8, lower case).
  const char* json;
};

// In the canon's order, as GetCanonicalBooks() lists it.
constexpr BookCodes kCodes[kCanonicalBookCount] = {
    {"Gen", "GEN", "gn"},     {"Exod", "EXO", "ex"},
    {"Lev", "LEV", "lv"},     {"Num", "NUM", "nm"},
    {"Deut", "DEU", "dt"},    {"Josh", "JOS", "js"},
    {"Judg", "JDG", "jz"},    {"Ruth", "RUT", "rt"},
    {"1Sam", "1SA", "1sm"},   {"2Sam", "2SA", "2sm"},
    {"1Kgs", "1KI", "1rs"},   {"2Kgs", "2KI", "2rs"},
    {"1Chr", "1CH", "1cr"},   {"2Chr", "2CH", "2cr"},
    {"Ezra", "EZR", "ed"},    {"Neh", "NEH", "ne"},
    {"Esth", "EST", "et"},    {"Job", "JOB", "j\xC3\xB3"},
    {"Ps", "PSA", "sl"},      {"Prov", "PRO", "pv"},
    {"Eccl", "ECC", "ec"},    {"Song", "SNG", "ct"},
    {"Isa", "ISA", "is"},     {"Jer", "JER", "jr"},
    {"Lam", "LAM", "lm"},     {"Ezek", "EZK", "ez"},
    {"Dan", "DAN", "dn"},     {"Hos", "HOS", "os"},
    {"Joel", "JOL", "jl"},    {"Amos", "AMO", "am"},
    {"Obad", "OBA", "ob"},    {"Jonah", "JON", "jn"},
    {"Mic", "MIC", "mq"},     {"Nah", "NAM", "na"},
    {"Hab", "HAB", "hc"},     {"Zeph", "ZEP", "sf"},
    {"Hag", "HAG", "ag"},     {"Zech", "ZEC", "zc"},
    {"Mal", "MAL", "ml"},     {"Matt", "MAT", "mt"},
    {"Mark", "MRK", "mc"},    {"Luke", "LUK", "lc"},
    {"John", "JHN", "jo"},    {"Acts", "ACT", "at"},
    {"Rom", "ROM", "rm"},     {"1Cor", "1CO", "1co"},
    {"2Cor", "2CO", "2co"},   {"Gal", "GAL", "gl"},
    {"Eph", "EPH", "ef"},     {"Phil", "PHP", "fp"},
    {"Col", "COL", "cl"},     {"1Thess", "1TH", "1ts"},
    {"2Thess", "2TH", "2ts"}, {"1Tim", "1TI", "1tm"},
    {"2Tim", "2TI", "2tm"},   {"Titus", "TIT", "tt"},
    {"Phlm", "PHM", "fm"},    {"Heb", "HEB", "hb"},
    {"Jas", "JAS", "tg"},     {"1Pet", "1PE", "1pe"},
    {"2Pet", "2PE", "2pe"},   {"1John", "1JN", "1jo"},
    {"2John", "2JN", "2jo"},  {"3John", "3JN", "3jo"},
    {"Jude", "JUD", "jd"},    {"Rev", "REV", "ap"},
};

// Returns the canon entry at the index of the first row whose chosen column equals `code` exactly,
// case included. An empty or unknown code gives nullptr. Reordering kCodes without the canon would
// map codes to the wrong books.
template <typename Field>
const CanonicalBook* Find(std::string_view code, Field field) {
  for (int i = 0; i < kCanonicalBookCount; ++i) {
    if (code == kCodes[i].*field) return &GetCanonicalBooks()[i];
  }
  return nullptr;
}

}  // namespace

const CanonicalBook* FindOsisBook(std::string_view osis_id) {
  return Find(osis_id, &BookCodes::osis);
}

const CanonicalBook* FindUsfmBook(std::string_view code) {
  return Find(code, &BookCodes::usfm);
}

const CanonicalBook* FindJsonBook(std::string_view abbrev) {
  // Only ASCII A to Z are lowered, so "GN" finds the "gn" row. Any other byte, such as the UTF-8
  // bytes in Job's abbreviation, must match the table as stored.
  std::string lower(abbrev);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return Find(std::string_view(lower), &BookCodes::json);
}

// There is no range check here: `index` must lie in 0 to kCanonicalBookCount - 1.
const char* OsisBookId(int index) { return kCodes[index].osis; }
const char* UsfmBookCode(int index) { return kCodes[index].usfm; }
const char* JsonBookAbbreviation(int index) { return kCodes[index].json; }

const CanonicalBook* FindZefaniaBook(int number) {
  // Zefania numbers start at 1: number 1 gives canon entry 0, and 0 or a negative number gives
  // nullptr.
  if (number < 1 || number > kCanonicalBookCount) return nullptr;
  return &GetCanonicalBooks()[number - 1];
}

}  // namespace orvalia
