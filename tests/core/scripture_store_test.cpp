// The scripture store on small fixture files: chapter reads through a table,
// reading references, caption lists and their fallbacks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <string>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/data_file.h"
#include "scripture/reading_ref.h"
#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using testing::TempDir;

// Three chapters; the sentinel lies past the end of the file, as it does in
// the real data.
constexpr std::string_view kChapter0 = "Livro 1\r\n1 Um longo versiculo.\r\n";
constexpr std::string_view kChapter1 = "Livro 2\r\n1 Curto.\r\n";
constexpr std::string_view kChapter2 = "Livro 3\r\n1 Fim.\r\n";
constexpr std::array<std::uint32_t, 4> kTable = {
    0, kChapter0.size(), kChapter0.size() + kChapter1.size(),
    kChapter0.size() + kChapter1.size() + 500};

class ChapterReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("VELHO.DAT", std::string(kChapter0) + std::string(kChapter1) +
                                std::string(kChapter2));
    files_.Open(dir_.path(), {});
  }
  std::string Read(ChapterIndex i) {
    ReadChapter(files_, Testament::kOld, i, kTable, buffer_);
    return BufferText(buffer_);
  }

  TempDir dir_;
  TestamentFiles files_;
  ChapterTextBuffer buffer_;
};

TEST_F(ChapterReadTest, ReadsEachChapterAsItsByteRange) {
  EXPECT_EQ(Read(0), kChapter0);
  EXPECT_EQ(Read(1), kChapter1);
}

TEST_F(ChapterReadTest, ShorterChapterAfterLongerLeavesNoTrailingBytes) {
  Read(0);
  EXPECT_EQ(Read(1), kChapter1);
  EXPECT_EQ(buffer_[kChapter1.size()], '\0');
  EXPECT_EQ(buffer_[kChapter0.size() - 1], '\0');
}

TEST_F(ChapterReadTest, LastChapterReadsToTheEndOfTheFileThroughTheSentinel) {
  EXPECT_EQ(Read(2), kChapter2);
}

TEST_F(ChapterReadTest, IndexOutsideTheTableGivesEmptyText) {
  Read(0);
  EXPECT_EQ(Read(3), "");
  EXPECT_EQ(Read(-1), "");
}

TEST_F(ChapterReadTest, ReadingRefNamesTheWholeChapter) {
  const ReadingRef ref = MakeReadingRef("2 a 4", Testament::kOld, 1, kTable);
  EXPECT_EQ(ref.label, "2 a 4");
  EXPECT_EQ(ref.start, kChapter0.size());
  EXPECT_EQ(ref.length, kChapter1.size());
  ReadReading(files_, ref, buffer_);
  EXPECT_STREQ(BufferText(buffer_), std::string(kChapter1).c_str());
}

TEST_F(ChapterReadTest, MissingTestamentFileGivesEmptyTextOtherStillReads) {
  // Only VELHO.DAT exists here: the New Testament is missing.
  EXPECT_TRUE(files_.IsOpen(Testament::kOld));
  EXPECT_FALSE(files_.IsOpen(Testament::kNew));
  ReadChapter(files_, Testament::kNew, 0, kTable, buffer_);
  EXPECT_STREQ(BufferText(buffer_), "");
  EXPECT_EQ(Read(0), kChapter0);
}

TEST_F(ChapterReadTest, ReadOnlyFileStillReads) {
  files_.Close();
  std::filesystem::permissions(dir_.path() / "VELHO.DAT",
                               std::filesystem::perms::owner_read);
  files_.Open(dir_.path(), {});
  EXPECT_EQ(Read(1), kChapter1);
  files_.Close();
  EXPECT_FALSE(files_.IsOpen(Testament::kOld));
  EXPECT_EQ(Read(1), "");
}

// What a chapter the file cannot give whole shows: its caption, then the
// notice, each as a line.
std::string Unreadable(ChapterIndex i) {
  return FallbackCaption(Testament::kOld, i) + "\r\n" +
         kUnreadableChapterNotice + "\r\n";
}

TEST_F(ChapterReadTest, ChaptersTheFileEndsBeforeShowTheirCaptionAndANotice) {
  files_.Close();
  // The file ends inside chapter 1: chapter 0 is whole, chapter 1 is cut,
  // and the last chapter, whose end lies past the file anyway, starts past
  // its end.
  std::filesystem::resize_file(dir_.path() / "VELHO.DAT", kChapter0.size() + 5);
  files_.Open(dir_.path(), {});
  EXPECT_EQ(Read(0), kChapter0);
  EXPECT_EQ(ReadChapter(files_, Testament::kOld, 1, kTable, buffer_),
            ChapterRead::kUnreadable);
  EXPECT_EQ(BufferText(buffer_), Unreadable(1));
  EXPECT_EQ(Read(2), Unreadable(2));
  // A reading of the cut chapter shows the same.
  ReadReading(files_, MakeReadingRef("Todos", Testament::kOld, 1, kTable),
              kTable, buffer_);
  EXPECT_EQ(BufferText(buffer_), Unreadable(1));
}

TEST_F(ChapterReadTest, AFileThatShrinksWhileOpenShowsNoStaleOrPartialText) {
  EXPECT_EQ(Read(2), kChapter2);
  std::filesystem::resize_file(dir_.path() / "VELHO.DAT",
                               kChapter0.size() + kChapter1.size() + 3);
  EXPECT_EQ(Read(2), Unreadable(2));
  EXPECT_EQ(Read(1), kChapter1);
  std::filesystem::resize_file(dir_.path() / "VELHO.DAT", 0);
  EXPECT_EQ(Read(0), Unreadable(0));
}

TEST(DataFileTest, OnlyARegularFileOpensAndNoReadGoesPastItsSizeAtOpen) {
  TempDir dir;
  DataFile file;
  // None of these may block or be read for ever.
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(file.Open(dir.path() / "fifo"));
  EXPECT_FALSE(file.Open("/dev/zero"));
  EXPECT_FALSE(file.Open(dir.path()));
  EXPECT_FALSE(file.Open(dir.path() / "missing"));
  EXPECT_FALSE(file.IsOpen());

  const std::filesystem::path grows = dir.Write("grows", "abcdef");
  ASSERT_TRUE(file.Open(grows));
  dir.Write("grows", "abcdefghijkl");  // rewritten longer after the open
  std::array<char, 16> out{};
  EXPECT_EQ(file.ReadAt(0, out.data(), out.size()), 6u);
  EXPECT_EQ(std::string(out.data(), 6), "abcdef");
  EXPECT_EQ(file.ReadAt(4, out.data(), out.size()), 2u);
  EXPECT_EQ(file.ReadAt(6, out.data(), out.size()), 0u);
}

TEST(ChapterListTest, CaptionLinesWithTheirLimitsAndFallbacks) {
  TempDir dir;
  const std::string exactly62(62, 'x');
  const std::string over62 = std::string(62, 'y') + "RESTO";
  // Line ends as the data has them (CR LF), then a line with LF only, then
  // the file ends early.
  dir.Write("NOVO.IDX",
            exactly62 + "\r\n" + over62 + "\r\nMateus 3\r\nMateus 4\n");
  const ChapterList list = LoadChapterList(Testament::kNew, dir.path());
  ASSERT_EQ(list.size(), static_cast<std::size_t>(kNewChapterCount));
  EXPECT_EQ(list[0], exactly62);
  EXPECT_EQ(list[1], std::string(62, 'y'));  // the rest is skipped, ...
  EXPECT_EQ(list[2], "Mateus 3");            // ... not taken as a caption
  EXPECT_EQ(list[3], "Mateus 4");
  // Missing lines are made from the book and chapter number.
  EXPECT_EQ(list[4], "Mateus 5");
  EXPECT_EQ(list[28], "Marcos 1");
  EXPECT_EQ(list[259], "Apocalipse 22");
}

TEST(ChapterListTest, MissingFileGivesOneMadeCaptionPerChapter) {
  TempDir dir;
  const ChapterList list = LoadChapterList(Testament::kOld, dir.path());
  ASSERT_EQ(list.size(), static_cast<std::size_t>(kOldChapterCount));
  EXPECT_EQ(list[0], "G\xEAnesis 1");
  EXPECT_EQ(list[500], "Salmos 23");
  EXPECT_EQ(list[928], "Malaquias 4");
}

}  // namespace
}  // namespace orvalia
