/*
 * Holds the fixed table of the 66 books, Old Testament rows first and then New, each with its
 * source stem, caption name, testament and first chapter index within its testament.
 * GetCanonicalBooks slices the table by testament. FindBookOfChapter and BookChapterCount work out
 * a book's chapter range from the first_chapter of the next book in the same testament, or from
 * ChapterCount for the testament's last book. Both depend on each testament's rows rising in
 * first_chapter order and starting at 0.
 */
#include "scripture/canonical_books.h"

#include <algorithm>

#include "scripture/latin1.h"

namespace orvalia {
namespace {

// First chapters follow from each book's chapter count in the source; the
// import checks that the source still agrees.
constexpr CanonicalBook kBooks[kCanonicalBookCount] = {
    {"genesis", "Gênesis"_latin1, Testament::kOld, 0},
    {"exodus", "Êxodo"_latin1, Testament::kOld, 50},
    {"leviticus", "Levítico"_latin1, Testament::kOld, 90},
    {"numbers", "Números"_latin1, Testament::kOld, 117},
    {"deuteronomy", "Deuteronômio"_latin1, Testament::kOld, 153},
    {"joshua", "Josué"_latin1, Testament::kOld, 187},
    {"judges", "Juízes"_latin1, Testament::kOld, 211},
    {"ruth", "Rute"_latin1, Testament::kOld, 232},
    {"samuel1", "1 Samuel"_latin1, Testament::kOld, 236},
    {"samuel2", "2 Samuel"_latin1, Testament::kOld, 267},
    {"kings1", "1 Reis"_latin1, Testament::kOld, 291},
    {"kings2", "2 Reis"_latin1, Testament::kOld, 313},
    {"chronicles1", "1 Crônicas"_latin1, Testament::kOld, 338},
    {"chronicles2", "2 Crônicas"_latin1, Testament::kOld, 367},
    {"ezra", "Esdras"_latin1, Testament::kOld, 403},
    {"nehemiah", "Neemias"_latin1, Testament::kOld, 413},
    {"esther", "Ester"_latin1, Testament::kOld, 426},
    {"job", "Jó"_latin1, Testament::kOld, 436},
    {"psalms", "Salmos"_latin1, Testament::kOld, 478},
    {"proverbs", "Provérbios"_latin1, Testament::kOld, 628},
    {"ecclesiastes", "Eclesiastes"_latin1, Testament::kOld, 659},
    {"songofsolomon", "Cântico dos Cânticos"_latin1, Testament::kOld, 671},
    {"isaiah", "Isaías"_latin1, Testament::kOld, 679},
    {"jeremiah", "Jeremias"_latin1, Testament::kOld, 745},
    {"lamentations", "Lamentações"_latin1, Testament::kOld, 797},
    {"ezekiel", "Ezequiel"_latin1, Testament::kOld, 802},
    {"daniel", "Daniel"_latin1, Testament::kOld, 850},
    {"hosea", "Oséias"_latin1, Testament::kOld, 862},
    {"joel", "Joel"_latin1, Testament::kOld, 876},
    {"amos", "Amós"_latin1, Testament::kOld, 879},
    {"obadiah", "Obadias"_latin1, Testament::kOld, 888},
    {"jonah", "Jonas"_latin1, Testament::kOld, 889},
    {"micah", "Miquéias"_latin1, Testament::kOld, 893},
    {"nahum", "Naum"_latin1, Testament::kOld, 900},
    {"habakkuk", "Habacuque"_latin1, Testament::kOld, 903},
    {"zephaniah", "Sofonias"_latin1, Testament::kOld, 906},
    {"haggai", "Ageu"_latin1, Testament::kOld, 909},
    {"zechariah", "Zacarias"_latin1, Testament::kOld, 911},
    {"malachi", "Malaquias"_latin1, Testament::kOld, 925},
    {"matthew", "Mateus"_latin1, Testament::kNew, 0},
    {"mark", "Marcos"_latin1, Testament::kNew, 28},
    {"luke", "Lucas"_latin1, Testament::kNew, 44},
    {"john", "João"_latin1, Testament::kNew, 68},
    {"acts", "Atos"_latin1, Testament::kNew, 89},
    {"romans", "Romanos"_latin1, Testament::kNew, 117},
    {"corinthians1", "1 Coríntios"_latin1, Testament::kNew, 133},
    {"corinthians2", "2 Coríntios"_latin1, Testament::kNew, 149},
    {"galatians", "Gálatas"_latin1, Testament::kNew, 162},
    {"ephesians", "Efésios"_latin1, Testament::kNew, 168},
    {"philippians", "Filipenses"_latin1, Testament::kNew, 174},
    {"colossians", "Colossenses"_latin1, Testament::kNew, 178},
    {"thessalonians1", "1 Tessalonicenses"_latin1, Testament::kNew, 182},
    {"thessalonians2", "2 Tessalonicenses"_latin1, Testament::kNew, 187},
    {"timothy1", "1 Timóteo"_latin1, Testament::kNew, 190},
    {"timothy2", "2 Timóteo"_latin1, Testament::kNew, 196},
    {"titus", "Tito"_latin1, Testament::kNew, 200},
    {"philemon", "Filemom"_latin1, Testament::kNew, 203},
    {"hebrews", "Hebreus"_latin1, Testament::kNew, 204},
    {"james", "Tiago"_latin1, Testament::kNew, 217},
    {"peter1", "1 Pedro"_latin1, Testament::kNew, 222},
    {"peter2", "2 Pedro"_latin1, Testament::kNew, 227},
    {"john1", "1 João"_latin1, Testament::kNew, 230},
    {"john2", "2 João"_latin1, Testament::kNew, 235},
    {"john3", "3 João"_latin1, Testament::kNew, 236},
    {"jude", "Judas"_latin1, Testament::kNew, 237},
    {"revelation", "Apocalipse"_latin1, Testament::kNew, 238},
};
// Splits kBooks into testaments: rows 0 to 38 are the Old Testament and row 39 onward the New. It
// must equal the number of kOld rows above, or each testament's span takes rows belonging to the
// other.
constexpr int kOldBookCountInCanon = 39;

}  // namespace

std::span<const CanonicalBook> GetCanonicalBooks() { return kBooks; }

std::span<const CanonicalBook> GetCanonicalBooks(Testament t) {
  std::span<const CanonicalBook> all = kBooks;
  // first(39) and subspan(39) both view kBooks' own storage, so any row pointer a caller gets lies
  // in the array that BookChapterCount compares addresses against.
  return t == Testament::kOld ? all.first(kOldBookCountInCanon)
                              : all.subspan(kOldBookCountInCanon);
}

const CanonicalBook* FindBookOfChapter(Testament t, ChapterIndex chapter) {
  // Rejecting negative and too-large indexes first means a valid chapter always lies at or after
  // the testament's first row, whose first_chapter is 0.
  if (chapter < 0 || chapter >= ChapterCount(t)) return nullptr;
  std::span<const CanonicalBook> books = GetCanonicalBooks(t);
  // The last book whose first chapter is not after `chapter`.
  auto after = std::upper_bound(books.begin(), books.end(), chapter,
                                [](ChapterIndex c, const CanonicalBook& b) {
                                  // The strict less-than means a chapter equal to a book's
                                  // first_chapter is not after it, so Old Testament chapter 50
                                  // falls to Êxodo, not Gênesis.
                                  return c < b.first_chapter;
                                });
  // This is never begin(), because the first row starts at 0. For example, with Old Testament
  // chapter 52, the first row after it is Levítico (90), and one back is Êxodo (50), which is
  // returned.
  return &*(after - 1);
}

int BookChapterCount(const CanonicalBook& book) {
  const auto books = GetCanonicalBooks(book.testament);
  // `book` must be a row of kBooks obtained through GetCanonicalBooks, since the end test compares
  // its address with the end of its testament's span.
  const CanonicalBook* next = &book + 1;
  // For a testament's last row the next address is past its span; Malaquias's next row is Mateus,
  // which is exactly the Old span's end. So that case takes its end from ChapterCount rather than
  // from Mateus's 0.
  const ChapterIndex end = next == books.data() + books.size()
                               ? ChapterCount(book.testament)
                               : next->first_chapter;
  // For example, Gênesis has 50 - 0 = 50 chapters and Êxodo has 90 - 50 = 40.
  return end - book.first_chapter;
}

}  // namespace orvalia
