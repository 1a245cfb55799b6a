// The text routines of the keyword search: folding, the flag-driven
// normaliser, character tables and ReplaceAll.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "scripture/char_table.h"
#include "scripture/fold_for_search.h"
#include "scripture/latin1.h"
#include "scripture/normalize_text.h"
#include "search/replace_all.h"

namespace orvalia {
namespace {

std::string Folded(std::string text) {
  FoldForSearch(text.data());
  return text;
}

std::string Normalized(std::string text, TextFlags flags) {
  NormalizeText(text.data(), flags);
  return text.c_str();  // up to the terminator the routine wrote
}

TEST(FoldForSearchTest, FoldsPortugueseAccentsAndCaseOnly) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Coração"_latin1, "CORACAO"},
      {"Ação de graças"_latin1, "ACAO DE GRACAS"},
      {"é"_latin1, "E"},
      {"ãàâáêéíõóôúüÃÀÂÁÊÉÍÕÓÔÚÜçÇ"_latin1, "AAAAEEIOOOUUAAAAEEIOOOUUCC"},
      // Not in the table: unchanged, also in their case.
      {"èñÈÑ"_latin1, "èñÈÑ"_latin1},
      {"a b\r\n\tc", "A B\r\n\tC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Folded(c.text), c.folded) << c.text;
  }
}

TEST(NormalizeTextTest, FlagCases) {
  const struct {
    const char* text;
    TextFlags flags;
    const char* result;
  } cases[] = {
      {"  a   b  ",
       TEXT_REMOVE_LEADING_SPACE | TEXT_COLLAPSE_SPACE |
           TEXT_REMOVE_TRAILING_SPACE,
       "a b"},
      {"  a   b  ", TEXT_REMOVE_ALL_SPACE, "ab"},
      {"  a \t b  ", TEXT_COLLAPSE_SPACE, " a b "},
      {"a \t\n b", TEXT_COLLAPSE_SPACE | TEXT_REMOVE_ALL_SPACE, "ab"},
      // Control characters go, the space and accented letters stay.
      {"luz\tdo ão\n"_latin1, TEXT_REMOVE_CONTROL, "luzdo ão"_latin1},
      {"a\x01\x1F\x7F b\r", TEXT_REMOVE_CONTROL, "a b"},
      {"fim\r\n", TEXT_REMOVE_CONTROL, "fim"},
      {"fim\n", TEXT_REMOVE_CONTROL, "fim"},
      {"a\tb", TEXT_REMOVE_CONTROL, "ab"},
      {"sem nada", TEXT_REMOVE_CONTROL, "sem nada"},
      // Lines longer than a machine word, looked through eight bytes at a
      // time: a control byte in any place of a word, and Latin-1 letters
      // (0x80 and above) that are none.
      {"palavras longas\x01 aqui e ali\r\n", TEXT_REMOVE_CONTROL,
       "palavras longas aqui e ali"},
      {"0123456\x7F"
       "89abcdef\x1F",
       TEXT_REMOVE_CONTROL, "012345689abcdef"},
      {"\x02"
       "234567890123456",
       TEXT_REMOVE_CONTROL, "234567890123456"},
      {"ação ação ação ação\tfim\r\n"_latin1, TEXT_REMOVE_CONTROL,
       "ação ação ação açãofim"_latin1},
      {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xA0\x80\r\n", TEXT_REMOVE_CONTROL,
       "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xA0\x80"},
      // A run of white space collapses even when its control bytes would be
      // removed.
      {"a\r\n\t b", TEXT_COLLAPSE_SPACE | TEXT_REMOVE_CONTROL, "a b"},
      // A removed control character still ends the leading white space.
      {"\x01  a", TEXT_REMOVE_LEADING_SPACE | TEXT_REMOVE_CONTROL, "  a"},
      {"\x01  a", TEXT_REMOVE_LEADING_SPACE, "\x01  a"},
      {"say \"hi there\"", TEXT_KEEP_QUOTED | TEXT_UPPERCASE,
       "SAY \"hi there\""},
      {"a 'b  c' d", TEXT_KEEP_QUOTED | TEXT_COLLAPSE_SPACE | TEXT_UPPERCASE,
       "A 'b  c' D"},
      // A quote that is never closed runs to the end; its trailing white
      // space still goes.
      {"x 'a  b \t", TEXT_KEEP_QUOTED | TEXT_REMOVE_TRAILING_SPACE, "x 'a  b"},
      {"\" a \"", TEXT_REMOVE_ALL_SPACE, "\"a\""},
      {"AbC", TEXT_UPPERCASE, "ABC"},
      {"AbC", TEXT_UPPERCASE | TEXT_LOWERCASE, "abc"},
      {"ÀÉ x"_latin1, TEXT_LOWERCASE | TEXT_UPPERCASE, "ÀÉ x"_latin1},
      {" \t\r\n ", TEXT_REMOVE_TRAILING_SPACE, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Normalized(c.text, c.flags), c.result)
        << "text \"" << c.text << "\" flags " << int{c.flags};
  }
}

TEST(NormalizeTextTest, EmptyTextStaysEmptyForEveryFlag) {
  for (int flags = 0; flags < 256; ++flags) {
    EXPECT_EQ(Normalized("", static_cast<TextFlags>(flags)), "") << flags;
  }
}

TEST(ReplaceAllTest, ReplacesOccurrencesLeftToRightWithoutOverlap) {
  const struct {
    const char* text;
    const char* find;
    const char* repl;
    const char* result;
  } cases[] = {
      {"o amor e o amor", "amor", "[amor]", "o [amor] e o [amor]"},
      {"aaa", "aa", "[aa]", "[aa]a"},
      {"aaaa", "aa", "[aa]", "[aa][aa]"},
      {"abc", "abc", "", ""},
      {"ab ab", "b", "xyz", "axyz axyz"},
  };
  std::string area;
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceAll(c.text, c.find, c.repl, area), c.result) << c.text;
  }
}

TEST(ReplaceAllTest, WithoutAnOccurrenceReturnsTheTextItself) {
  const std::string text = "sem nada";
  std::string area = "untouched";
  const std::string_view result = ReplaceAll(text, "xyz", "[xyz]", area);
  EXPECT_EQ(result.data(), text.data());
  EXPECT_EQ(result.size(), text.size());
  EXPECT_EQ(area, "untouched");
}

TEST(ReplaceAllTest, NeverCutsALongResultAndMayBeFedItsOwnResult) {
  const std::string line(539, 'a');
  std::string area;
  const std::string_view marked = ReplaceAll(line, "a", "[a]", area);
  EXPECT_EQ(marked.size(), 539u * 3);
  EXPECT_EQ(ReplaceAll(marked, "[a]", "a", area), line);
}

TEST(CharTableTest, IndexOfCharGivesTheFirstPosition) {
  EXPECT_EQ(IndexOfChar('b', "abcb"), 1);
  EXPECT_EQ(IndexOfChar('a', "abcb"), 0);
  EXPECT_EQ(IndexOfChar('z', "abcb"), -1);
  EXPECT_EQ(IndexOfChar('\0', "abcb"), -1);
  EXPECT_EQ(IndexOfChar('a', ""), -1);
}

TEST(CharTableTest, TranslateCharsTurnsBytesPastTheShorterTableIntoSpaces) {
  std::string text = "abcdxa";
  EXPECT_EQ(TranslateChars(text.data(), "abcd", "AB"), text.data());
  EXPECT_EQ(text, "AB  xA");
}

}  // namespace
}  // namespace orvalia
