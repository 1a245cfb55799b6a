// Splitting a chapter's text into its heading and verse lines.
#include "scripture/chapter_verses.h"

#include <gtest/gtest.h>

namespace orvalia {
namespace {

// The first line is the heading; a verse line begins with its number, so digits later in the text,
// like the 3, start no verse. line_index counts the heading as 0, offset is where the line begins
// in the input, and Find gives null for an absent number.
TEST(ChapterVersesTest, SplitsHeadingAndVerses) {
  const std::string chapter =
      "Livro 2\r\n1 Primeira linha.\r\n2 Segunda, com 3 numeros.\r\n"
      "10 Decima\r\n";
  const ChapterVerses verses = SplitChapter(chapter);
  EXPECT_EQ(verses.heading, "Livro 2");
  ASSERT_EQ(verses.verses.size(), 3u);
  EXPECT_EQ(verses.verses[1].number, 2);
  EXPECT_EQ(verses.verses[1].line, "2 Segunda, com 3 numeros.");
  EXPECT_EQ(verses.verses[1].text, "Segunda, com 3 numeros.");
  EXPECT_EQ(verses.verses[1].line_index, 2);
  EXPECT_EQ(chapter.substr(verses.verses[2].offset, 3), "10 ");
  EXPECT_EQ(verses.LastNumber(), 10);
  EXPECT_EQ(verses.Find(10)->text, "Decima");
  EXPECT_EQ(verses.Find(4), nullptr);
}

// Lines ending in a bare LF or in nothing are split too; a line without a leading number is
// skipped but still counted, so "2 Dois" has line_index 3, and empty text gives no verses.
TEST(ChapterVersesTest, ToleratesLoneLineFeedsAndNoFinalLineEnd) {
  const ChapterVerses verses =
      SplitChapter("Livro 1\n1 Um\nsem numero\n2 Dois");
  ASSERT_EQ(verses.verses.size(), 2u);
  EXPECT_EQ(verses.verses[1].text, "Dois");
  EXPECT_EQ(verses.verses[1].line_index, 3);
  EXPECT_TRUE(SplitChapter("").verses.empty());
}

}  // namespace
}  // namespace orvalia
