// A verse as the import writes it, one case a row: one line of single
// spaces, and the refusal of a character without a Latin-1 reading naming
// its word. (The reading of each character is plain_text_test's.)
#include "tools/import/verse_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/import/import_error.h"

namespace orvalia {
namespace {

// The verse as converted, or "refused: <message>".
std::string Converted(const std::string& utf8) {
  try {
    return ConvertVerse(Utf8View(utf8), "Livro 1:1");
  } catch (const ImportError& error) {
    return "refused: " + error.message;
  }
}

TEST(VerseTextTest, OneLineOfSingleSpacesOrARefusalNamingTheWord) {
  const struct {
    const char* name;
    std::string utf8;
    std::string latin1;
  } cases[] = {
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
      {"NoLatin1FormNamesItsWord", "custa 10\xE2\x82\xAC hoje",
       "refused: Livro 1:1: o caractere U+20AC da palavra \"10\xE2\x82\xAC\" "
       "n\xC3\xA3o tem forma em Latin-1"},
      {"AccentWithoutALatin1Letter", "um q\xCC\x81 dois",
       "refused: Livro 1:1: o caractere U+0301 da palavra \"q\xCC\x81\" "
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
