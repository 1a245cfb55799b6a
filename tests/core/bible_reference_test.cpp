// References as readers type them: every accepted form, and every refusal
// with the words the terminal and the reader's box say.
#include "scripture/bible_reference.h"

#include <gtest/gtest.h>

#include <string>

#include "scripture/book_names.h"
#include "scripture/latin1.h"
#include "scripture/reference_messages.h"

namespace orvalia {
namespace {

// Made-up verse counts: João 3 (New 70) has 36 verses, every other chapter
// 30.
int FakeLastVerse(Testament t, ChapterIndex chapter) {
  // Chapter indices count through the whole testament rather than within a book, so 70 stands for
  // João 3 and not for a book's seventieth chapter; every other chapter, of either testament, gets
  // 30.
  return t == Testament::kNew && chapter == 70 ? 36 : 30;
}

// One reference as a reader types it and the single passage it must become; a verse of 0 means
// none was given, so "jó 1" expects verses 0 and the name "Jó 1".
struct Accepted {
  const char* typed;  // UTF-8
  const char* book;   // caption name, UTF-8
  // For a bare book such as "Rute" the expected span is its first to last chapter with no verses,
  // 1 to 4, named "Rute 1-4".
  int first_chapter, first_verse, last_chapter, last_verse;
  const char* name;  // PassageName, UTF-8
};

// Each case must give exactly one passage with the right book, span and normalized name, whatever
// the input's letter case, accents, separator (colon, dot, comma or space), book-number style or
// surrounding whitespace.
TEST(BibleReferenceTest, AcceptsEveryForm) {
  const Accepted cases[] = {
      {"Jo 3:16", "João", 3, 16, 3, 16, "João 3:16"},
      {"João 3.16-18", "João", 3, 16, 3, 18, "João 3:16-18"},
      {"jo 3,16", "João", 3, 16, 3, 16, "João 3:16"},
      {"JOÃO 3:16", "João", 3, 16, 3, 16, "João 3:16"},
      {"joao 3:16", "João", 3, 16, 3, 16, "João 3:16"},
      {"Jó 3:16", "Jó", 3, 16, 3, 16, "Jó 3:16"},
      {"jó 1", "Jó", 1, 0, 1, 0, "Jó 1"},
      {"Sl 23", "Salmos", 23, 0, 23, 0, "Salmos 23"},
      {"Salmo 23", "Salmos", 23, 0, 23, 0, "Salmos 23"},
      {"Sl 23-24", "Salmos", 23, 0, 24, 0, "Salmos 23-24"},
      {"1 Co 13", "1 Coríntios", 13, 0, 13, 0, "1 Coríntios 13"},
      {"1Co 13:4-7", "1 Coríntios", 13, 4, 13, 7, "1 Coríntios 13:4-7"},
      {"1co13.4-7", "1 Coríntios", 13, 4, 13, 7, "1 Coríntios 13:4-7"},
      {"1 Coríntios 13:4", "1 Coríntios", 13, 4, 13, 4, "1 Coríntios 13:4"},
      {"1 corintios 13:4", "1 Coríntios", 13, 4, 13, 4, "1 Coríntios 13:4"},
      {"Gn 1:1-2:3", "Gênesis", 1, 1, 2, 3, "Gênesis 1:1-2:3"},
      {"Gn. 1:1", "Gênesis", 1, 1, 1, 1, "Gênesis 1:1"},
      {"Gn 1-2:3", "Gênesis", 1, 0, 2, 3, "Gênesis 1-2:3"},
      {"gên 1", "Gênesis", 1, 0, 1, 0, "Gênesis 1"},
      {"Êx 20:3", "Êxodo", 20, 3, 20, 3, "Êxodo 20:3"},
      {"ex 20:3", "Êxodo", 20, 3, 20, 3, "Êxodo 20:3"},
      {"Cântico dos Cânticos 2:1", "Cântico dos Cânticos", 2, 1, 2, 1,
       "Cântico dos Cânticos 2:1"},
      {"Ct 2", "Cântico dos Cânticos", 2, 0, 2, 0, "Cântico dos Cânticos 2"},
      {"  Ap 22:21  ", "Apocalipse", 22, 21, 22, 21, "Apocalipse 22:21"},
      {"Ap 22:21\r\n", "Apocalipse", 22, 21, 22, 21, "Apocalipse 22:21"},
      {"3Jo 1", "3 João", 1, 0, 1, 0, "3 João 1"},
      {"1 jo 4:8", "1 João", 4, 8, 4, 8, "1 João 4:8"},
      {"Rute", "Rute", 1, 0, 4, 0, "Rute 1-4"},
      {"Judas 1:25", "Judas", 1, 25, 1, 25, "Judas 1:25"},
      // As Brazilian readers also write them: the book's number in Roman
      // figures or as an ordinal, the verse after a space.
      {"I Coríntios 13:4", "1 Coríntios", 13, 4, 13, 4, "1 Coríntios 13:4"},
      {"II Reis 2", "2 Reis", 2, 0, 2, 0, "2 Reis 2"},
      {"III João 1:2", "3 João", 1, 2, 1, 2, "3 João 1:2"},
      {"1ª Coríntios 13:4", "1 Coríntios", 13, 4, 13, 4, "1 Coríntios 13:4"},
      {"2º Samuel 7", "2 Samuel", 7, 0, 7, 0, "2 Samuel 7"},
      {"1a Co 13", "1 Coríntios", 13, 0, 13, 0, "1 Coríntios 13"},
      {"João 3 16", "João", 3, 16, 3, 16, "João 3:16"},
      {"Jo 3 16-18", "João", 3, 16, 3, 18, "João 3:16-18"},
      {"Jo 3.16-18", "João", 3, 16, 3, 18, "João 3:16-18"},
      {"Is 53", "Isaías", 53, 0, 53, 0, "Isaías 53"},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.typed);
    // The literals are UTF-8 source text while the parser reads Latin-1, so each is converted
    // first; without this, accented input would reach the parser as two-byte sequences.
    const ReferenceParse parse =
        ParseReferences(Latin1FromUtf8(Utf8View(c.typed)).str(), FakeLastVerse);
    // On an unexpected refusal the terminal message is printed, converted back to UTF-8 so the
    // failure output reads correctly.
    ASSERT_FALSE(parse.refused)
        << Utf8FromLatin1(TerminalRefusalMessage(parse.refusal)).bytes();
    ASSERT_EQ(parse.passages.size(), 1u);
    const Passage& p = parse.passages[0];
    // The book is a pointer into the canonical list, and its caption name, not the typed
    // abbreviation, is what gets compared.
    EXPECT_EQ(Utf8FromLatin1(p.book->caption_name).bytes(), c.book);
    EXPECT_EQ(p.first_chapter, c.first_chapter);
    EXPECT_EQ(p.first_verse, c.first_verse);
    EXPECT_EQ(p.last_chapter, c.last_chapter);
    EXPECT_EQ(p.last_verse, c.last_verse);
    // PassageName rebuilds the reference from the numbers: chapter and verse joined by a colon, a
    // range by a hyphen, and a range crossing chapters written in full, as in "Gênesis 1:1-2:3".
    EXPECT_EQ(Utf8FromLatin1(PassageName(p)).bytes(), c.name);
  }
}

// Spaces and semicolons both separate references, and the passages come back in the order they
// were typed.
TEST(BibleReferenceTest, ReadsSeveralReferencesInOrder) {
  const ReferenceParse parse = ParseReferences(
      Latin1FromUtf8("Jo 3:16 Sl 23; 1 Co 13:4-7 Gn 1:1-2:3").str(),
      FakeLastVerse);
  ASSERT_FALSE(parse.refused);
  ASSERT_EQ(parse.passages.size(), 4u);
  EXPECT_EQ(Utf8FromLatin1(PassageName(parse.passages[0])).bytes(),
            "João 3:16");
  EXPECT_EQ(Utf8FromLatin1(PassageName(parse.passages[1])).bytes(),
            "Salmos 23");
  EXPECT_EQ(Utf8FromLatin1(PassageName(parse.passages[2])).bytes(),
            "1 Coríntios 13:4-7");
  EXPECT_EQ(Utf8FromLatin1(PassageName(parse.passages[3])).bytes(),
            "Gênesis 1:1-2:3");
  // Each passage also keeps the slice of input it came from, unnormalized, which is why the third
  // one still reads "1 Co 13:4-7" and not its name.
  EXPECT_EQ(parse.passages[2].text, "1 Co 13:4-7");
}

// One refusal case: the typed text and the two wordings expected for the terminal and for the
// reader's box.
struct Refused {
  const char* typed;     // UTF-8
  const char* terminal;  // UTF-8
  const char* box;       // UTF-8
};

TEST(BibleReferenceTest, RefusesWithReasons) {
  // Chapter limits come from the book tables (João 21, Judas 1, Salmos 150) and verse limits from
  // FakeLastVerse (36 for João 3); a typed 0 is refused like any missing chapter or verse, unlike
  // an absent verse, and a one-chapter book takes the singular "capítulo".
  const Refused cases[] = {
      {"Jo 30:1",
       "referência não reconhecida: 'Jo 30:1' (João tem 21 capítulos)",
       "Capítulo 30 não existe em João (21 capítulos)."},
      {"Jo 0:1", "referência não reconhecida: 'Jo 0:1' (João tem 21 capítulos)",
       "Capítulo 0 não existe em João (21 capítulos)."},
      {"Jd 2", "referência não reconhecida: 'Jd 2' (Judas tem 1 capítulo)",
       "Capítulo 2 não existe em Judas (1 capítulo)."},
      {"Sl 150-151",
       "referência não reconhecida: 'Sl 150-151' (Salmos tem 150 capítulos)",
       "Capítulo 151 não existe em Salmos (150 capítulos)."},
      {"Jo 3:40",
       "referência não reconhecida: 'Jo 3:40' (João 3 tem 36 versículos)",
       "Versículo 40 não existe em João 3 (36 versículos)."},
      {"Jo 3:16-99",
       "referência não reconhecida: 'Jo 3:16-99' (João 3 tem 36 versículos)",
       "Versículo 99 não existe em João 3 (36 versículos)."},
      {"Jo 3:0",
       "referência não reconhecida: 'Jo 3:0' (João 3 tem 36 versículos)",
       "Versículo 0 não existe em João 3 (36 versículos)."},
      {"Jo 3:18-16",
       "referência não reconhecida: 'Jo 3:18-16' (o fim vem antes do começo)",
       "O fim do trecho vem antes do começo."},
      {"Gn 2:1-1:5",
       "referência não reconhecida: 'Gn 2:1-1:5' (o fim vem antes do começo)",
       "O fim do trecho vem antes do começo."},
      {"Xy 3:16",
       "referência não reconhecida: 'Xy 3:16' (livro 'Xy' desconhecido)",
       "Livro não reconhecido: Xy."},
      {"Fil 2:5",
       "referência não reconhecida: 'Fil 2:5' (livro 'Fil' pode ser "
       "Filipenses ou Filemom)",
       "Fil pode ser Filipenses ou Filemom."},
      {"Jô 1",
       "referência não reconhecida: 'Jô 1' (livro 'Jô' pode ser Jó ou João)",
       "Jô pode ser Jó ou João."},
      {"3:16",
       "referência não reconhecida: '3:16' (escreva livro capítulo:versículo, "
       "como Jo 3:16)",
       "Referência não reconhecida: escreva livro capítulo:versículo, como Jo "
       "3:16."},
      {"Jo 3:",
       "referência não reconhecida: 'Jo 3:' (escreva livro "
       "capítulo:versículo, como Jo 3:16)",
       "Referência não reconhecida: escreva livro capítulo:versículo, como Jo "
       "3:16."},
      {"Jo 3:16-",
       "referência não reconhecida: 'Jo 3:16-' (escreva livro "
       "capítulo:versículo, como Jo 3:16)",
       "Referência não reconhecida: escreva livro capítulo:versículo, como Jo "
       "3:16."},
      {"   ", "referência não reconhecida: '' (nada foi escrito)",
       "Escreva uma referência, como Jo 3:16."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.typed);
    const ReferenceParse parse =
        ParseReferences(Latin1FromUtf8(Utf8View(c.typed)).str(), FakeLastVerse);
    ASSERT_TRUE(parse.refused);
    // A refusal never comes with a partial list of passages.
    EXPECT_TRUE(parse.passages.empty());
    // The terminal wording quotes the input and puts the reason in parentheses, while the box
    // wording is a sentence of its own; for blank input the quoted text is empty, so whitespace is
    // trimmed before quoting.
    EXPECT_EQ(Utf8FromLatin1(TerminalRefusalMessage(parse.refusal)).bytes(),
              c.terminal);
    EXPECT_EQ(Utf8FromLatin1(BoxRefusalMessage(parse.refusal)).bytes(), c.box);
  }
}

TEST(BibleReferenceTest, OneBadReferenceRefusesTheWholeText) {
  const ReferenceParse parse =
      ParseReferences("Jo 3:16 Jo 30:1 Sl 23", FakeLastVerse);
  ASSERT_TRUE(parse.refused);
  EXPECT_TRUE(parse.passages.empty());
  // The refusal names only the offending reference, and the valid references around it are dropped
  // as well.
  EXPECT_EQ(parse.refusal.text, "Jo 30:1");
}

// Called without a verse-count function, ParseReferences checks books and chapters only, so verse
// 99 of João 3 passes.
TEST(BibleReferenceTest, VersesAreNotCheckedWithoutCounts) {
  const ReferenceParse parse = ParseReferences("Jo 3:99");
  ASSERT_FALSE(parse.refused);
  EXPECT_EQ(parse.passages[0].first_verse, 99);
}

// Looking up each book by its caption name must give back that very entry, address and all, and
// the chapter counts of all books must add up to the two testament totals.
TEST(BookNamesTest, EveryBookByNameAndAbbreviationWithItsChapters) {
  int chapters = 0;
  for (const CanonicalBook& book : GetCanonicalBooks()) {
    EXPECT_EQ(FindBook(book.caption_name).book, &book) << book.source_name;
    chapters += BookChapterCount(book);
  }
  EXPECT_EQ(chapters, kOldChapterCount + kNewChapterCount);
  // Abbreviations resolve through the same FindBook as full names; Ml and Ap close the two
  // testaments.
  EXPECT_EQ(BookChapterCount(*FindBook("Sl").book), 150);
  EXPECT_EQ(BookChapterCount(*FindBook("Ap").book), 22);
  EXPECT_EQ(BookChapterCount(*FindBook("Ml").book), 4);
}

}  // namespace
}  // namespace orvalia
