// How the import gives the composed texts' passages their wording, on small
// fixture books: verses joined in order, and a clear stop when the Bible text
// lacks a quoted verse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/import/generated_source.h"

namespace orvalia {
namespace {

constexpr CanonicalBook kJames = {"james", "Tiago", Testament::kNew, 217};

Book JamesWith(int chapters, int verses) {
  Book book{&kJames, "", {}};
  for (int c = 1; c <= chapters; ++c) {
    std::vector<std::string> chapter;
    for (int v = 1; v <= verses; ++v) {
      chapter.push_back("c" + std::to_string(c) + "v" + std::to_string(v) +
                        " \"\xE9\" \\?");
    }
    book.chapters.push_back(chapter);
  }
  return book;
}

TEST(PassageWordingTest, JoinsTheQuotedVersesInOrderWithSingleSpaces) {
  constexpr ComposedLine passage =
      Passage(" TIAGO [2]:19,10", "Tiago", 2, {19, 10});
  const PassageWording found = FindPassageWording(passage, {JamesWith(2, 20)});
  EXPECT_TRUE(found.book_found);
  EXPECT_TRUE(found.error.empty()) << found.error;
  EXPECT_EQ(found.wording, "c2v19 \"\xE9\" \\? c2v10 \"\xE9\" \\?");
}

TEST(PassageWordingTest, AMissingBookGivesNoWordingAndAMissingVerseAnError) {
  constexpr ComposedLine passage = Passage(" TIAGO [2]:19", "Tiago", 2, {19});
  const PassageWording no_book = FindPassageWording(passage, {});
  EXPECT_FALSE(no_book.book_found);
  EXPECT_TRUE(no_book.wording.empty());
  EXPECT_TRUE(no_book.error.empty());

  const PassageWording short_chapter =
      FindPassageWording(passage, {JamesWith(2, 18)});
  EXPECT_TRUE(short_chapter.book_found);
  EXPECT_NE(short_chapter.error.find("Tiago 2:19"), std::string::npos)
      << short_chapter.error;

  const PassageWording no_chapter =
      FindPassageWording(passage, {JamesWith(1, 30)});
  EXPECT_NE(no_chapter.error.find("Tiago 2"), std::string::npos);
}

// The generated source fails to compile, naming the passage, rather than
// quietly leave a passage without its wording.
TEST(PassageWordingTest, GeneratedSourceStopsTheBuildOnAMissingVerse) {
  const GeneratedTables tables{{0, 10}, {0, 10}, 5, 5};
  const std::string partial = GenerateSource(tables, {});
  EXPECT_EQ(partial.find("#error"), std::string::npos);
  EXPECT_NE(partial.find("GetComposedWording"), std::string::npos);
  // Section 1 quotes James 2:10; quotes, backslashes, question marks and
  // Latin-1 letters are escaped so the literal keeps every byte.
  const std::string james = GenerateSource(tables, {JamesWith(2, 26)});
  EXPECT_EQ(james.find("#error"), std::string::npos);
  EXPECT_NE(james.find("\"c2v10 \\042\\351\\042 \\134\\077\","),
            std::string::npos)
      << james;

  const std::string broken = GenerateSource(tables, {JamesWith(1, 1)});
  const std::size_t error = broken.find("#error");
  ASSERT_NE(error, std::string::npos);
  EXPECT_NE(broken.find("TIAGO [", error), std::string::npos) << broken;
}

}  // namespace
}  // namespace orvalia
