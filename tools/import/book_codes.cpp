#include "tools/import/book_codes.h"

namespace orvalia {
namespace {

struct BookCodes {
  const char* osis;
  const char* usfm;
};

// In the canon's order, as GetCanonicalBooks() lists it.
constexpr BookCodes kCodes[kCanonicalBookCount] = {
    {"Gen", "GEN"},    {"Exod", "EXO"},  {"Lev", "LEV"},   {"Num", "NUM"},
    {"Deut", "DEU"},   {"Josh", "JOS"},  {"Judg", "JDG"},  {"Ruth", "RUT"},
    {"1Sam", "1SA"},   {"2Sam", "2SA"},  {"1Kgs", "1KI"},  {"2Kgs", "2KI"},
    {"1Chr", "1CH"},   {"2Chr", "2CH"},  {"Ezra", "EZR"},  {"Neh", "NEH"},
    {"Esth", "EST"},   {"Job", "JOB"},   {"Ps", "PSA"},    {"Prov", "PRO"},
    {"Eccl", "ECC"},   {"Song", "SNG"},  {"Isa", "ISA"},   {"Jer", "JER"},
    {"Lam", "LAM"},    {"Ezek", "EZK"},  {"Dan", "DAN"},   {"Hos", "HOS"},
    {"Joel", "JOL"},   {"Amos", "AMO"},  {"Obad", "OBA"},  {"Jonah", "JON"},
    {"Mic", "MIC"},    {"Nah", "NAM"},   {"Hab", "HAB"},   {"Zeph", "ZEP"},
    {"Hag", "HAG"},    {"Zech", "ZEC"},  {"Mal", "MAL"},   {"Matt", "MAT"},
    {"Mark", "MRK"},   {"Luke", "LUK"},  {"John", "JHN"},  {"Acts", "ACT"},
    {"Rom", "ROM"},    {"1Cor", "1CO"},  {"2Cor", "2CO"},  {"Gal", "GAL"},
    {"Eph", "EPH"},    {"Phil", "PHP"},  {"Col", "COL"},   {"1Thess", "1TH"},
    {"2Thess", "2TH"}, {"1Tim", "1TI"},  {"2Tim", "2TI"},  {"Titus", "TIT"},
    {"Phlm", "PHM"},   {"Heb", "HEB"},   {"Jas", "JAS"},   {"1Pet", "1PE"},
    {"2Pet", "2PE"},   {"1John", "1JN"}, {"2John", "2JN"}, {"3John", "3JN"},
    {"Jude", "JUD"},   {"Rev", "REV"},
};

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

const char* OsisBookId(int index) { return kCodes[index].osis; }
const char* UsfmBookCode(int index) { return kCodes[index].usfm; }

const CanonicalBook* FindZefaniaBook(int number) {
  if (number < 1 || number > kCanonicalBookCount) return nullptr;
  return &GetCanonicalBooks()[number - 1];
}

}  // namespace orvalia
