// The generated data files and tables, checked against each other: what the
// program relies on when it reads a chapter by its table offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>

#include "scripture/book_index.h"
#include "scripture/canonical_books.h"
#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "tests/support/real_translation.h"
#include "tests/support/temp_dir.h"
#include "tools/import/text_corrections.h"

namespace orvalia {
namespace {

// The caption and text files are read from this folder, while every table and position limit in
// these tests comes from testing::RealTranslation().
const std::filesystem::path kDataDir = ORVALIA_DATA_DIR;

// Each TEST_P below runs once per testament, as instantiated with kOld and kNew further down.
class ScriptureDataTest : public ::testing::TestWithParam<Testament> {};

TEST_P(ScriptureDataTest, TableStartsAtZeroRisesAndEveryChapterFitsTheBuffer) {
  const Testament t = GetParam();
  const ChapterTable table = testing::RealTranslation().tables.Table(t);
  // The table holds one start per chapter plus a final sentinel entry, so a testament of N
  // chapters gives N + 1 entries.
  ASSERT_EQ(table.size(), static_cast<std::size_t>(ChapterCount(t)) + 1);
  EXPECT_EQ(table[0], 0u);
  // The loop also checks the last pair, the last start against the sentinel; rising starts rule
  // out an empty chapter, and each span under kChapterTextBufferSize means no chapter is cut when
  // read into the buffer.
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    ASSERT_LT(table[i], table[i + 1]) << "chapter " << i;
    ASSERT_LT(table[i + 1] - table[i], kChapterTextBufferSize)
        << "chapter " << i;
  }
  // The file must reach past the last chapter's start, so the last chapter has bytes, and end no
  // later than the sentinel, so a read of the last chapter's span gets everything up to the file's
  // end.
  const auto file_size = std::filesystem::file_size(kDataDir / TextFileName(t));
  const std::uint32_t last_start = table[table.size() - 2];
  EXPECT_GT(file_size, last_start);
  EXPECT_LE(file_size, table.back()) << "the sentinel cuts the last chapter";
  // The search's position limit can only stop a scan from inside the last
  // chapter, which ends with the file.
  EXPECT_GT(testing::RealTranslation().tables.PositionLimit(t), last_start);
  EXPECT_LT(testing::RealTranslation().tables.PositionLimit(t), file_size);
}

TEST_P(ScriptureDataTest, EveryChapterBeginsWithItsCaptionAndEndsWithALineEnd) {
  const Testament t = GetParam();
  const ChapterList captions = LoadChapterList(t, kDataDir);
  // Each caption counts its text plus two bytes for CR LF, so the sum matches the file size only
  // if every line ends in CR LF and no line is missing or extra.
  ASSERT_EQ(std::filesystem::file_size(kDataDir / CaptionFileName(t)), [&] {
    std::size_t n = 0;
    for (const auto& c : captions) n += c.size() + 2;
    return n;
  }()) << "the caption file holds exactly one line a chapter";
  TestamentFiles files;
  files.Open(kDataDir, testing::RealTranslation().tables);
  ASSERT_TRUE(files.IsOpen(t));
  auto buffer = std::make_unique<ChapterTextBuffer>();
  for (ChapterIndex i = 0; i < ChapterCount(t); ++i) {
    ReadChapter(files, t, i, *buffer);
    const std::string text = BufferText(*buffer);
    // The chapter's first line, up to its CR LF, is its caption.
    ASSERT_EQ(text.substr(0, text.find("\r\n")), captions[i])
        << "chapter " << i;
    ASSERT_TRUE(text.ends_with("\r\n")) << "chapter " << i;
    // The stored caption must match the one made from book and chapter number, so a caption that
    // is missing or made up reads the same as the file.
    ASSERT_EQ(captions[i], FallbackCaption(t, i));
  }
}

TEST_P(ScriptureDataTest, BookIndexLeadsToEveryBooksFirstChapter) {
  const Testament t = GetParam();
  const ChapterList captions = LoadChapterList(t, kDataDir);
  std::set<ChapterIndex> index_firsts;
  // Each index row must land on a book's first chapter, whose caption is that book's caption name
  // followed by " 1".
  for (const BookEntry& entry : GetBookIndex(t)) {
    const CanonicalBook* book = FindBookOfChapter(t, entry.first_chapter);
    ASSERT_NE(book, nullptr) << entry.name;
    EXPECT_EQ(book->first_chapter, entry.first_chapter) << entry.name;
    EXPECT_EQ(captions[entry.first_chapter],
              std::string(book->caption_name) + " 1");
    index_firsts.insert(entry.first_chapter);
  }
  std::set<ChapterIndex> canon_firsts;
  for (const CanonicalBook& book : GetCanonicalBooks(t)) {
    canon_firsts.insert(book.first_chapter);
  }
  // Because sets drop duplicates, equality means the index reaches every canonical book's first
  // chapter and no other chapter.
  EXPECT_EQ(index_firsts, canon_firsts);
}

TEST_P(ScriptureDataTest, NoVerseHoldsAnEditorialNote) {
  const Testament t = GetParam();
  TestamentFiles files;
  files.Open(kDataDir, testing::RealTranslation().tables);
  ASSERT_TRUE(files.IsOpen(t));
  auto buffer = std::make_unique<ChapterTextBuffer>();
  for (ChapterIndex i = 0; i < ChapterCount(t); ++i) {
    ReadChapter(files, t, i, *buffer);
    const std::string text = BufferText(*buffer);
    // The markers are the editorial-note markers that the import's corrections know about; none
    // may remain in any chapter's text.
    for (std::string_view marker : GetNoteMarkers()) {
      ASSERT_EQ(text.find(marker), std::string::npos)
          << "chapter " << i << " holds " << marker;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothTestaments, ScriptureDataTest,
                         ::testing::Values(Testament::kOld, Testament::kNew),
                         [](const auto& info) {
                           // This gives the test names their "Old" or "New" suffix.
                           return info.param == Testament::kOld ? "Old" : "New";
                         });

TEST(BookIndexTest, KnownRowsLandOnTheirChapters) {
  const ChapterList old_captions = LoadChapterList(Testament::kOld, kDataDir);
  const ChapterList new_captions = LoadChapterList(Testament::kNew, kDataDir);
  const auto old_index = GetBookIndex(Testament::kOld);
  const auto new_index = GetBookIndex(Testament::kNew);
  // The index order is not the order of the chapters: row 17 leads to chapter 0 and row 0 to the
  // Apocalipse.
  ASSERT_EQ(old_index.size(), 39u);
  ASSERT_EQ(new_index.size(), 27u);
  EXPECT_STREQ(old_index[34].name, "Salmos");
  EXPECT_EQ(old_captions[old_index[34].first_chapter], "Salmos 1");
  EXPECT_STREQ(old_index[21].name,
               "Lamenta\xE7\xF5"
               "es de  Jeremias");
  EXPECT_EQ(old_index[21].first_chapter, 797);
  EXPECT_EQ(old_captions[797],
            "Lamenta\xE7\xF5"
            "es 1");
  EXPECT_EQ(new_index[17].first_chapter, 0);
  EXPECT_EQ(new_captions[0], "Mateus 1");
  EXPECT_EQ(new_captions[new_index[0].first_chapter], "Apocalipse 1");
  // The Psalms run in order: 596 − 500 = 96 = 119 − 23.
  EXPECT_EQ(old_captions[500], "Salmos 23");
  EXPECT_EQ(old_captions[596], "Salmos 119");
}

// The verses whose source carries an editorial note read plainly: each
// whole verse line has the fingerprint of its plain reading (taken from the
// reading as published, so the test holds none of its wording).
TEST(CorrectedVersesTest, ReadAsTheTextItself) {
  struct Reading {
    const char* book;
    int chapter;
    int verse;
    // The verses' wording is checked only through these fingerprints.
    std::uint64_t line;  // VerseFingerprint of the verse line, Latin-1
  };
  const Reading readings[] = {
      {"deuteronomy", 32, 5, 0xbc8640f956b25c16u},
      {"hebrews", 4, 2, 0x9960044f0a2b47f1u},
      {"matthew", 3, 6, 0xaa5a70e888f16635u},
      {"matthew", 3, 11, 0xef75f88d5c177305u},
      {"matthew", 8, 10, 0x0f3889cfddf4e2bdu},
      {"matthew", 14, 29, 0x5e5484c908c92e93u},
      {"matthew", 17, 11, 0xeeb90cea976dcb96u},
  };
  TestamentFiles files;
  files.Open(kDataDir, testing::RealTranslation().tables);
  auto buffer = std::make_unique<ChapterTextBuffer>();
  for (const Reading& reading : readings) {
    const CanonicalBook* book = nullptr;
    // Books are matched by source_name; if more than one matched, the last would win.
    for (const CanonicalBook& b : GetCanonicalBooks()) {
      if (std::string_view(b.source_name) == reading.book) book = &b;
    }
    ASSERT_NE(book, nullptr) << reading.book;
    // Chapters are counted from the book's first chapter, so matthew 3 at first_chapter 0 is
    // chapter index 2.
    ReadChapter(files, book->testament,
                book->first_chapter + reading.chapter - 1, *buffer);
    const std::string text = BufferText(*buffer);
    // The space after the number keeps "\r\n1 " from matching the start of verse 11.
    const std::string start = "\r\n" + std::to_string(reading.verse) + ' ';
    const std::size_t begin = text.find(start);
    ASSERT_NE(begin, std::string::npos) << reading.book;
    // The text starts at begin + 2, past the CR LF, and stops before the next CR LF, so the
    // fingerprint covers the number and the text only.
    const std::string line =
        text.substr(begin + 2, text.find("\r\n", begin + 2) - begin - 2);
    EXPECT_EQ(VerseFingerprint(line), reading.line) << line;
  }
}

}  // namespace
}  // namespace orvalia
