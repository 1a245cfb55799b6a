// A chapter read as a value: whole at any length, its verses found, short
// reads shown as unreadable, and the 14,200-byte view left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripture/chapter.h"
#include "scripture/chapter_text.h"
#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using testing::TempDir;

// A chapter longer than the reader's view: 300 verses of 60 bytes.
std::string LongChapter() {
  // The heading, then lines of number, space, 55 copies of one letter and CRLF; with one-, two-
  // and three-digit numbers the lines run 59, 60 and 61 bytes, 18,201 bytes in all with the
  // heading.
  std::string text = "Livro 2\r\n";
  for (int n = 1; n <= 300; ++n) {
    text += std::to_string(n) + " " + std::string(55, 'a' + n % 26) + "\r\n";
  }
  return text;
}

const std::string kFirst = "Livro 1\r\n1 Um.\r\n2 Dois, e mais.\r\n";
const std::string kLong = LongChapter();
const std::string kLast = "Livro 3\r\n1 Fim.\r\n";

class ChapterValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old testament file holds the three chapters back to back.
    dir_.Write("VELHO.DAT", kFirst + kLong + kLast);
    ScriptureTables tables;
    // kFirst is 9 + 7 + 17 = 33 bytes, so the second chapter starts at 33 and the third at 33 +
    // 18,201 = 18,234.
    const auto first = static_cast<std::uint32_t>(kFirst.size());
    const auto second = first + static_cast<std::uint32_t>(kLong.size());
    // The last entry lies past the file's end, as the real sentinel does.
    tables.old_table = {0, first, second, second + 10000};
    // The new testament's table promises more than its file holds.
    dir_.Write("NOVO.DAT", "Livro 4\r\n1 Curto");
    // The table gives the first new chapter 400 bytes, but the file holds only 16, which forces a
    // short read.
    tables.new_table = {0, 400, 900};
    files_.Open(dir_.path(), tables);
  }

  TempDir dir_;
  TestamentFiles files_;
};

// Chapters are read whole by their table offsets, so the long one is not cut at the view's size,
// and the last one ends at the file's end although its sentinel lies beyond it.
TEST_F(ChapterValueTest, ReadsEachChapterWholeWhateverItsLength) {
  ASSERT_GT(kLong.size(), kChapterTextBufferSize);
  const struct {
    ChapterIndex index;
    const std::string& text;
  } cases[] = {{0, kFirst}, {1, kLong}, {2, kLast}};
  for (const auto& c : cases) {
    const Chapter chapter = ReadWholeChapter(files_, Testament::kOld, c.index);
    EXPECT_EQ(chapter.read, ChapterRead::kWhole) << c.index;
    EXPECT_EQ(chapter.text, c.text) << c.index;
    EXPECT_EQ(chapter.index, c.index);
    EXPECT_EQ(chapter.testament, Testament::kOld);
  }
}

TEST_F(ChapterValueTest, KnowsWhereEveryVerseLies) {
  const Chapter chapter = ReadWholeChapter(files_, Testament::kOld, 1);
  ASSERT_EQ(chapter.verses.size(), 300u);
  EXPECT_EQ(chapter.Heading(), "Livro 2");
  EXPECT_EQ(chapter.VerseLine(300).substr(0, 4), "300 ");
  EXPECT_EQ(chapter.VerseText(300), std::string(55, 'a' + 300 % 26));
  EXPECT_EQ(chapter.Find(300)->line_index, 300);
  EXPECT_EQ(chapter.VerseLine(301), "");
  const Chapter first = ReadWholeChapter(files_, Testament::kOld, 0);
  EXPECT_EQ(first.VerseText(2), "Dois, e mais.");
  EXPECT_EQ(first.VerseLine(1), "1 Um.");
}

// The source chapter is destroyed before the check, so the copy must hold its own bytes rather
// than point into the original.
TEST_F(ChapterValueTest, ACopyOwnsItsText) {
  Chapter copy;
  {
    const Chapter read = ReadWholeChapter(files_, Testament::kOld, 0);
    copy = read;
  }
  EXPECT_EQ(copy.VerseText(1), "Um.");
}

// A short read is marked kUnreadable and its text replaced by the notice, with none of the bytes
// that were read; index -1 and anything from 3 up fall outside the three chapters a four-entry
// table describes and give kNoFile with empty text, as does any read after Close.
TEST_F(ChapterValueTest, ShortOrMissingChaptersAreNeverShownAsText) {
  const Chapter short_read = ReadWholeChapter(files_, Testament::kNew, 0);
  EXPECT_EQ(short_read.read, ChapterRead::kUnreadable);
  EXPECT_NE(short_read.text.find(kUnreadableChapterNotice), std::string::npos);
  EXPECT_EQ(short_read.text.find("Curto"), std::string::npos);
  for (const ChapterIndex outside : {-1, 3, 1000}) {
    const Chapter none = ReadWholeChapter(files_, Testament::kOld, outside);
    EXPECT_EQ(none.read, ChapterRead::kNoFile) << outside;
    EXPECT_TRUE(none.text.empty()) << outside;
  }
  files_.Close();
  EXPECT_EQ(ReadWholeChapter(files_, Testament::kOld, 0).read,
            ChapterRead::kNoFile);
}

// ReadChapter fills the fixed buffer and stops one byte short of its size, so the 18,201-byte
// chapter comes back as only its first kChapterTextBufferSize - 1 bytes.
TEST_F(ChapterValueTest, TheReadersViewStillHoldsAtMostItsBuffer) {
  auto buffer = std::make_unique<ChapterTextBuffer>();
  ReadChapter(files_, Testament::kOld, 1, *buffer);
  EXPECT_EQ(std::string(BufferText(*buffer)),
            kLong.substr(0, kChapterTextBufferSize - 1));
}

}  // namespace
}  // namespace orvalia
