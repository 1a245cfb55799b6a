// The self-help guide's topic lists and reading catalogue, checked against
// the generated chapter tables and data files: every reading is one whole
// chapter, and the known topics land on their chapters and labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "selfhelp/reading_catalogue.h"
#include "tests/support/real_translation.h"

namespace orvalia {
namespace {

const std::filesystem::path kDataDir = ORVALIA_DATA_DIR;

// The topics in the order FillTopicList passes them to the callback.
std::vector<std::string> TopicsOf(SelfHelpCategory category) {
  std::vector<std::string> topics;
  FillTopicList(category,
                [&](std::string_view topic) { topics.emplace_back(topic); });
  return topics;
}

TEST(SelfHelpTopicsTest, EachCategoryListsAsManyTopicsAsItCounts) {
  // One entry per category from 0 through kCategoryCount + 1; the zeros at index 0 and at the last
  // two indices check that those categories list nothing.
  const int expected[] = {0, 17, 9, 17, 9, 11, 23, 6, 0, 0};
  for (SelfHelpCategory c = 0; c <= kCategoryCount + 1; ++c) {
    EXPECT_EQ(TopicCount(c), expected[c]) << "category " << c;
    EXPECT_EQ(TopicsOf(c).size(), static_cast<std::size_t>(expected[c]))
        << "category " << c;
  }
}

TEST(SelfHelpTopicsTest, TopicsKeepTheirPositionsAndExactTexts) {
  struct Case {
    SelfHelpCategory category;
    int position;
    const char* topic;  // Latin-1
  };
  // The Latin-1 escapes are split from the letters after them, so that "as" and "a", being hex
  // digits, are not read into the escape.
  const Case cases[] = {
      {1, 0, "Triste"},
      {1, 7, "Preocupado"},
      {1, 12, "Com ins\xF4nia"},
      {2, 2,
       "As Bem-Aventuran\xE7"
       "as"},
      {5, 0, "Existe um Deus ?"},
      {5, 10, "Obterei a certeza do c\xE9u ?"},
      {6, 22, "1 Corintios 10.13"},
      {7, 0, "Introdu\xE7\xE3o"},
      {7, 5,
       "Pela gra\xE7"
       "a sois salvos mediante a f\xE9"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> topics = TopicsOf(c.category);
    // Asserted first, so a short list stops the case before indexing past it.
    ASSERT_LT(c.position, static_cast<int>(topics.size()));
    EXPECT_EQ(topics[c.position], c.topic)
        << "category " << c.category << " position " << c.position;
  }
}

class ReadingCatalogueTest : public ::testing::Test {
 protected:
  // Every test opens the real data files with the real translation's chapter tables.
  void SetUp() override {
    files_.Open(kDataDir, testing::RealTranslation().tables);
  }

  // The text a reading shows, as the dialog reads it.
  std::string Read(const ReadingRef& reading) {
    ReadReading(files_, reading, *buffer_);
    return BufferText(*buffer_);
  }

  // Built from the real Old and New Testament tables once for each test.
  const ReadingCatalogue catalogue_ =
      BuildReadingCatalogue(testing::RealTranslation().tables.old_table,
                            testing::RealTranslation().tables.new_table);
  TestamentFiles files_;
  // One buffer reused by every Read in a test; each read replaces the text of the previous one.
  std::unique_ptr<ChapterTextBuffer> buffer_ =
      std::make_unique<ChapterTextBuffer>();
};

TEST_F(ReadingCatalogueTest, EveryEntryIsOneWholeChapterOfItsTestament) {
  int entries = 0;
  for (SelfHelpCategory c = kFirstCategory; c <= kLastReadingCategory; ++c) {
    // `entries` counts every position of every reading category, for the total checked against
    // kReadingCount at the end.
    for (int p = 0; p < TopicCount(c); ++p, ++entries) {
      const ReadingRef& reading = GetReading(catalogue_, c, p);
      const ChapterTable table =
          testing::RealTranslation().tables.Table(reading.testament);
      const ChapterList captions = LoadChapterList(reading.testament, kDataDir);
      int chapter = -1;
      // The last table entry is the end sentinel, not the start of a chapter, so it is never
      // matched.
      for (std::size_t k = 0; k + 1 < table.size(); ++k) {
        if (table[k] == reading.start) chapter = static_cast<int>(k);
      }
      ASSERT_GE(chapter, 0) << "category " << c << " position " << p
                            << " does not start at a chapter";
      // A whole chapter runs from its table entry up to the next one.
      EXPECT_EQ(reading.length, table[chapter + 1] - table[chapter])
          << "category " << c << " position " << p;
      // Labels of the first category get the long slot; every label must be non-empty and strictly
      // shorter than its slot.
      const std::size_t slot =
          c == kFirstCategory ? kLongLabelSlotSize : kLabelSlotSize;
      EXPECT_FALSE(reading.label.empty());
      EXPECT_LT(reading.label.size(), slot);
      const std::string text = Read(reading);
      // The read text must begin with the chapter's caption line and end with a line end.
      EXPECT_TRUE(text.starts_with(captions[chapter] + "\r\n"))
          << "category " << c << " position " << p;
      EXPECT_TRUE(text.ends_with("\r\n"));
    }
  }
  EXPECT_EQ(entries, static_cast<int>(kReadingCount));
}

TEST_F(ReadingCatalogueTest, KnownTopicsReadTheirChapterWithTheirLabel) {
  struct Case {
    SelfHelpCategory category;
    int position;
    const char* caption;  // Latin-1
    const char* label;
  };
  // Captions are written in Latin-1 escapes; the same chapter may appear under more than one topic
  // with different labels.
  const Case cases[] = {
      {1, 1, "Salmos 91", "Todos"},
      {1, 7, "Mateus 6", "19 a 34"},  // "Preocupado"
      {1, 13, "Salmos 104", "23, 24, 33 e 34"},
      {2, 0, "\xCAxodo 20", "Todos"},
      {2, 7, "Salmos 23", "Todos"},
      {3, 12, "2 Cor\xEDntios 6", "Todos"},
      {4, 4, "Jo\xE3o 4", "16 a 21"},  // the gospel, not the letter
      {5, 0, "G\xEAnesis 1", "Todos"},
      {5, 10, "Jo\xE3o 14", "2"},
      {6, 3, "Jo\xE3o 14", "13 e 14"},
      {6, 7, "Apocalipse 22", "3, 4 e 5"},
      {6, 18, "Judas 1", "24"},
      {6, 22, "1 Cor\xEDntios 10", "13"},
  };
  for (const Case& c : cases) {
    const ReadingRef& reading = GetReading(catalogue_, c.category, c.position);
    EXPECT_EQ(reading.label, c.label)
        << "category " << c.category << " position " << c.position;
    EXPECT_TRUE(Read(reading).starts_with(std::string(c.caption) + "\r\n"))
        << "category " << c.category << " position " << c.position;
  }
}

TEST_F(ReadingCatalogueTest, FirstAndLastChaptersUseTheTableEnds) {
  // "Existe um Deus ?" starts the Old Testament file.
  const ReadingRef& genesis = GetReading(catalogue_, 5, 0);
  EXPECT_EQ(genesis.testament, Testament::kOld);
  // The first chapter of the Old Testament table starts at offset 0.
  EXPECT_EQ(genesis.start, 0u);
  // "Apocalipse 22.3-5": the last New Testament chapter runs to the
  // sentinel, and the whole of it is read.
  const ChapterTable table =
      testing::RealTranslation().tables.Table(Testament::kNew);
  const ReadingRef& last = GetReading(catalogue_, 6, 7);
  EXPECT_EQ(last.start, table[kNewChapterCount - 1]);
  // Index kNewChapterCount is the sentinel, so the last chapter's length runs from its start up to
  // it.
  EXPECT_EQ(last.length, table[kNewChapterCount] - last.start);
  // The text read is the whole rest of the file from the chapter's start, so nothing after the
  // last chapter is left out.
  EXPECT_EQ(Read(last).size(),
            std::filesystem::file_size(kDataDir / "NOVO.DAT") - last.start);
}

TEST_F(ReadingCatalogueTest, PositionsOutsideACategoryReadNothing) {
  // Outside means past a category's count (11 for category 5, 17 for category 1), negative, or a
  // category with no readings: 0 and 8 list no topics, and category 7 lists topics but none of
  // them is a reading.
  const std::pair<SelfHelpCategory, int> outside[] = {{5, 11}, {5, -1}, {1, 17},
                                                      {7, 0},  {8, 0},  {0, 0}};
  for (const auto& [category, position] : outside) {
    const ReadingRef& reading = GetReading(catalogue_, category, position);
    EXPECT_EQ(reading.length, 0u) << category << ", " << position;
    EXPECT_TRUE(reading.label.empty());
  }
}

// Each entry takes its offsets from its own testament's table.
TEST(ReadingCatalogueBuildTest, EntriesComeFromTheTablesGiven) {
  // Made-up tables: old entry i is 3i and new entry i is 1000000 + 7i, so each start shows which
  // table and chapter it came from, and each length is 3 or 7.
  std::vector<std::uint32_t> old_table(kOldChapterCount + 1);
  std::vector<std::uint32_t> new_table(kNewChapterCount + 1);
  for (std::uint32_t i = 0; i < old_table.size(); ++i) old_table[i] = 3 * i;
  for (std::uint32_t i = 0; i < new_table.size(); ++i) {
    new_table[i] = 1000000 + 7 * i;
  }
  const ReadingCatalogue catalogue =
      BuildReadingCatalogue(old_table, new_table);
  const ReadingRef& mandamentos = GetReading(catalogue, 2, 0);  // Old 69
  EXPECT_EQ(mandamentos.testament, Testament::kOld);
  // Old chapter index 69 starts at 3 × 69 = 207.
  EXPECT_EQ(mandamentos.start, 3u * 69);
  EXPECT_EQ(mandamentos.length, 3u);
  const ReadingRef& pai_nosso = GetReading(catalogue, 2, 1);  // New 5
  EXPECT_EQ(pai_nosso.testament, Testament::kNew);
  // New chapter index 5 starts at 1000000 + 35 = 1000035.
  EXPECT_EQ(pai_nosso.start, 1000000u + 7 * 5);
  EXPECT_EQ(pai_nosso.length, 7u);
}

}  // namespace
}  // namespace orvalia
