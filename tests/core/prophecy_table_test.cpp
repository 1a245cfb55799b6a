// The prophecy table: its references come from the right testament's table,
// and on the real data every caption names the chapter its reference reads
// and every verse its label names is in that chapter.
#include "prophecies/prophecy_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scripture/chapter_text.h"
#include "scripture/latin1.h"
#include "tests/support/real_translation.h"

namespace orvalia {
namespace {

const std::filesystem::path kDataDir = ORVALIA_DATA_DIR;

// Chapter c starts at c * c + step * c: every chapter has its own length, and
// the two tables differ, so a swapped table or a neighbouring chapter shows.
std::vector<std::uint32_t> MakeTable(Testament t, std::uint32_t step) {
  std::vector<std::uint32_t> table;
  for (std::uint32_t c = 0; c <= static_cast<std::uint32_t>(ChapterCount(t));
       ++c) {
    table.push_back(c * c + step * c);
  }
  return table;
}

TEST(ProphecyTableTest, EachSideIsResolvedAgainstItsOwnTestamentsTable) {
  const std::vector<std::uint32_t> old_table = MakeTable(Testament::kOld, 5);
  const std::vector<std::uint32_t> new_table = MakeTable(Testament::kNew, 11);
  const ProphecyTable table = BuildProphecyTable(old_table, new_table);
  const auto pairs = GetProphecyPairs();
  for (int i = 0; i < kProphecyCount; ++i) {
    SCOPED_TRACE(i);
    const ProphecyEntry& entry = table[i];
    const ProphecyPair& pair = pairs[i];
    EXPECT_STREQ(entry.prophecy_caption, pair.prophecy.caption);
    EXPECT_STREQ(entry.fulfilment_caption, pair.fulfilment.caption);
    const struct {
      const ReadingRef& ref;
      const ProphecyPassage& passage;
      Testament testament;
      const std::vector<std::uint32_t>& chapters;
    } sides[] = {
        {entry.prophecy, pair.prophecy, Testament::kOld, old_table},
        {entry.fulfilment, pair.fulfilment, Testament::kNew, new_table}};
    for (const auto& side : sides) {
      const auto c = static_cast<std::size_t>(side.passage.chapter);
      EXPECT_EQ(side.ref.testament, side.testament);
      EXPECT_EQ(side.ref.label, side.passage.label);
      EXPECT_EQ(side.ref.start, side.chapters[c]);
      EXPECT_EQ(side.ref.length, side.chapters[c + 1] - side.chapters[c]);
    }
  }
}

TEST(ProphecyTableTest, ListsOpenWithDanielNineBesideJohnFour) {
  const ProphecyTable table =
      BuildProphecyTable(testing::RealTranslation().tables.old_table,
                         testing::RealTranslation().tables.new_table);
  EXPECT_STREQ(table[0].prophecy_caption, "Daniel 9");
  EXPECT_EQ(table[0].prophecy.label, "24 e 25");
  EXPECT_STREQ(table[0].fulfilment_caption, "João 4"_latin1);
  EXPECT_EQ(table[0].fulfilment.label, "25 e 26");
  EXPECT_STREQ(table[10].fulfilment_caption, "Marcos14");
}

// The caption line a chapter's text begins with, as the caption of a list
// entry names it: the psalms are listed as "Salmo", and "Marcos14" lacks the
// space before its number.
std::string ChapterCaptionOf(std::string listed) {
  if (listed.starts_with("Salmo ")) listed.insert(5, "s");
  const std::size_t digits = listed.find_first_of("0123456789");
  if (digits != std::string::npos && listed[digits - 1] != ' ') {
    listed.insert(digits, " ");
  }
  return listed;
}

// The verse numbers a label names: "24 e 25", "9 a 12" (the ends of the
// range), "10".
std::vector<std::string> VersesOf(const std::string& label) {
  std::vector<std::string> verses;
  std::string number;
  for (char c : label + ' ') {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
    } else if (!number.empty()) {
      verses.push_back(number);
      number.clear();
    }
  }
  return verses;
}

TEST(ProphecyTableTest, OnTheRealDataEachCaptionNamesTheChapterItsRefReads) {
  TestamentFiles files;
  files.Open(kDataDir, testing::RealTranslation().tables);
  ASSERT_TRUE(files.IsOpen(Testament::kOld));
  ASSERT_TRUE(files.IsOpen(Testament::kNew));
  const ProphecyTable table =
      BuildProphecyTable(testing::RealTranslation().tables.old_table,
                         testing::RealTranslation().tables.new_table);
  auto buffer = std::make_unique<ChapterTextBuffer>();
  for (int i = 0; i < kProphecyCount; ++i) {
    const struct {
      const char* caption;
      const ReadingRef& ref;
      ChapterIndex chapter;
    } sides[] = {
        {table[i].prophecy_caption, table[i].prophecy,
         GetProphecyPairs()[i].prophecy.chapter},
        {table[i].fulfilment_caption, table[i].fulfilment,
         GetProphecyPairs()[i].fulfilment.chapter},
    };
    for (const auto& side : sides) {
      SCOPED_TRACE(std::to_string(i) + " " +
                   Utf8FromLatin1(side.caption).bytes());
      const ChapterTable chapters =
          testing::RealTranslation().tables.Table(side.ref.testament);
      EXPECT_EQ(side.ref.start, chapters[side.chapter]);
      EXPECT_EQ(side.ref.length,
                chapters[side.chapter + 1] - chapters[side.chapter]);
      ReadReading(files, side.ref, *buffer);
      const std::string text = BufferText(*buffer);
      ASSERT_EQ(text.size(), side.ref.length) << "the whole chapter is read";
      EXPECT_EQ(text.substr(0, text.find("\r\n")),
                ChapterCaptionOf(side.caption));
      for (const std::string& verse : VersesOf(side.ref.label)) {
        EXPECT_NE(text.find("\r\n" + verse + " "), std::string::npos)
            << "verse " << verse;
      }
    }
  }
}

}  // namespace
}  // namespace orvalia
