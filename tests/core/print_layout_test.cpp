/*
 * Checks how BreakIntoDisplayLines turns text into print lines of at most 63 characters. CR LF, a
 * bare LF or a bare CR ends a line, and a final line end starts no new one. Words wrap after the
 * last space that fits, with that space kept on the upper line, and a word longer than the width
 * is cut at it. Each table case pins one rule with its exact lines, and the last test runs a
 * verse-like text through and checks that the lines rebuild it.
 */
#include "output/print_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvalia {
namespace {

// A word of `n` letters: 'a', 'b', ... cycling, so a shifted break shows.
std::string Word(std::size_t n) {
  std::string w;
  // The letters repeat every 26, so a piece cut at 63 starts with 'l' (63 % 26 = 11), and a break
  // one place off changes the expected string.
  for (std::size_t i = 0; i < n; ++i) w += static_cast<char>('a' + i % 26);
  return w;
}

// name becomes the gtest case name through the lambda below, so it must be unique and hold only
// letters, digits or underscores.
struct LayoutCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class BreakIntoDisplayLinesTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(BreakIntoDisplayLinesTest, GivesTheControlsLines) {
  EXPECT_EQ(BreakIntoDisplayLines(GetParam().text), GetParam().lines);
}

// One letter short of the width and exactly the width: kWord62 plus one more character ends at
// column 63.
const std::string kWord62 = Word(62);
const std::string kWord63 = Word(63);

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakIntoDisplayLinesTest,
    testing::Values(
        LayoutCase{"Empty", "", {}},
        LayoutCase{
            "CrLfBreaks", "um\r\ndois\r\ntr\xEAs", {"um", "dois", "tr\xEAs"}},
        LayoutCase{"FinalCrLfStartsNoLine", "um\r\ndois\r\n", {"um", "dois"}},
        LayoutCase{
            "EmptyLineInsideIsKept", "um\r\n\r\ndois\r\n", {"um", "", "dois"}},
        LayoutCase{"OnlyLineEnds", "\r\n\r\n", {"", ""}},
        LayoutCase{"BareLineFeedsBreakToo",
                   "um\ndois\rtr\xEAs",
                   {"um", "dois", "tr\xEAs"}},
        LayoutCase{"SixtyThreeFitOnOneLine", kWord63, {kWord63}},
        LayoutCase{"WordEndingAtTheWidthStays",
                   kWord62 + "x " + "fim",
                   {kWord62 + "x ", "fim"}},
        LayoutCase{"WordCrossingTheWidthMovesDown",
                   kWord62 + " xy",
                   {kWord62 + " ", "xy"}},
        LayoutCase{"WrapsAfterTheLastSpaceThatFits",
                   "aa bb " + Word(60),
                   {"aa bb ", Word(60)}},
        LayoutCase{"WrappedWordsFillEachLine",
                   "um " + kWord62 + " " + kWord62 + " tr\xEAs",
                   {"um ", kWord62 + " ", kWord62 + " ", "tr\xEAs"}},
        LayoutCase{"LongWordBrokenAtTheWidth",
                   Word(150),
                   {Word(150).substr(0, 63), Word(150).substr(63, 63),
                    Word(150).substr(126)}},
        LayoutCase{"LongWordMovesDownBeforeItBreaks",
                   "ab " + Word(70),
                   {"ab ", Word(70).substr(0, 63), Word(70).substr(63)}},
        LayoutCase{"SpacesAtAWrapStayUpAndAreCutAt127",
                   "ab" + std::string(200, ' ') + "cd",
                   {"ab" + std::string(125, ' '), "cd"}},
        LayoutCase{"TrailingSpacesMakeNoExtraLine",
                   kWord62 + std::string(10, ' ') + "\r\nfim",
                   {kWord62 + std::string(10, ' '), "fim"}}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
      // Gives each instantiated case its table name instead of a bare index.
      return info.param.name;
    });

// A verse-like text: every line within the width, the words in order, and
// nothing but the spaces at the wraps lost.
TEST(BreakIntoDisplayLines, KeepsEveryWordInOrder) {
  std::string text;
  for (int verse = 1; verse <= 20; ++verse) {
    // The verse number starts each verse; verse v then carries 3 * v words, so later verses run
    // over several lines.
    text += std::to_string(verse);
    for (int w = 0; w < verse * 3; ++w) text += " palavra" + std::to_string(w);
    text += " cora\xE7\xE3o\r\n";
  }
  std::vector<std::string> lines = BreakIntoDisplayLines(text);

  std::string rejoined;
  for (const std::string& line : lines) {
    // Spaces left at a wrap may run past the width (up to 127 characters, as a case above shows),
    // so only the line without its trailing spaces is held to kPrintLineWidth.
    std::string trimmed = line.substr(0, line.find_last_not_of(' ') + 1);
    EXPECT_LE(trimmed.size(), kPrintLineWidth) << line;
    rejoined += line;
    // A line that wrapped ends with its space; one that ended with the
    // verse ends with the verse's last word.
    if (line.ends_with("cora\xE7\xE3o")) rejoined += "\r\n";
  }
  // The lines, with CR LF put back only after each verse's last word, must give back the text byte
  // for byte, so no word is dropped, doubled or reordered.
  EXPECT_EQ(rejoined, text);
}

}  // namespace
}  // namespace orvalia
