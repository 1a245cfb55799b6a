// The text rules every source goes through, one case a row: what real
// Bibles carry that nobody sees, the typographic forms with a plain Latin-1
// reading, and the refusal of a character without one, naming its word.
#include "tools/import/verse_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/import/import_error.h"

namespace orvalia {
namespace {

// The verse as converted, or "refused: <message>".
std::string Converted(const std::string& utf8) {
  try {
    return ConvertVerse(utf8, "Livro 1:1");
  } catch (const ImportError& error) {
    return "refused: " + error.message;
  }
}

TEST(VerseTextTest, EachCharacterClassAsTheImportWritesIt) {
  const struct {
    const char* name;
    std::string utf8;
    std::string latin1;
  } cases[] = {
      {"DelInsideAWord", "pala\x7Fvra", "palavra"},
      {"C0ControlsOtherThanLineEnds",
       "a\x01"
       "b\x1A"
       "c\x1F"
       "d",
       "abcd"},
      {"C1Control",
       "a\xC2\x85"
       "b\xC2\x9F"
       "c",
       "abc"},
      {"SoftHyphen", "pala\xC2\xADvra", "palavra"},
      {"ZeroWidthSpaceJoinersAndMarks",
       "a\xE2\x80\x8B"
       "b\xE2\x80\x8C"
       "c\xE2\x80\x8D"
       "d\xE2\x80\x8E"
       "e\xE2\x80\x8F"
       "f",
       "abcdef"},
      {"WordJoinerAndDirectionEmbeddings",
       "a\xE2\x81\xA0"
       "b\xE2\x80\xAA"
       "c\xE2\x81\xA6"
       "d",
       "abcd"},
      {"ByteOrderMarkAlone", "\xEF\xBB\xBF", ""},
      {"ByteOrderMarkBetweenWords", "um \xEF\xBB\xBF dois", "um dois"},
      {"LineEndsAndTabs", "um\r\n\tdois\n", "um dois"},
      {"EveryUnicodeSpace",
       "a\xC2\xA0"
       "b\xE2\x80\x89"
       "c\xE2\x80\xAF"
       "d\xE3\x80\x80"
       "e\xE2\x80\xA8"
       "f",
       "a b c d e f"},
      {"SpacesCollapsedAndTrimmed", " \xC2\xA0 um  \xE2\x80\x8B  dois \xC2\xA0",
       "um dois"},
      {"Ellipsis", "e ent\xC3\xA3o\xE2\x80\xA6", "e ent\xE3o..."},
      {"HyphensDashesAndMinus",
       "a\xE2\x80\x90"
       "b\xE2\x80\x91"
       "c\xE2\x80\x94"
       "d\xE2\x80\x95"
       "e\xE2\x88\x92"
       "f",
       "a-b-c-d-e-f"},
      {"ModifierApostropheAndQuotes",
       "d\xCA\xBC\xC3\xA1gua \xE2\x80\x9Esim\xE2\x80\x9C "
       "\xE2\x80\x9An\xC3\xA3o\xE2\x80\x98",
       "d'\xE1gua \"sim\" 'n\xE3o'"},
      {"Latin1LettersAsTheyAre", "cora\xC3\xA7\xC3\xA3o \xC2\xB6",
       "cora\xE7\xE3o \xB6"},
      {"NoLatin1FormNamesItsWord", "custa 10\xE2\x82\xAC hoje",
       "refused: Livro 1:1: o caractere U+20AC da palavra \"10\xE2\x82\xAC\" "
       "n\xC3\xA3o tem forma em Latin-1"},
      {"NotUtf8",
       "a\xFF"
       "b",
       "refused: Livro 1:1: o texto n\xC3\xA3o \xC3\xA9 UTF-8 v\xC3\xA1lido"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Converted(c.utf8), c.latin1) << c.name;
  }
}

}  // namespace
}  // namespace orvalia
