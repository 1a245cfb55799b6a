// How the import gives the composed texts' passages their wording, on small
// fixture books: verses joined in order, and the import's refusal, naming
// the composed text and the passage, of a Bible that lacks a quoted verse or
// makes a composed text too long for the chapter buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripture/chapter_text.h"
#include "tools/import/composed_check.h"
#include "tools/import/import_error.h"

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

// The message of the check on `books`, or "" when it lets them through.
std::string CheckMessage(const std::vector<Book>& books) {
  try {
    CheckComposedTexts(books);
  } catch (const ImportError& error) {
    return error.message;
  }
  return "";
}

// Section 1 quotes Tiago 2:10 and 2:19.
TEST(ComposedCheckTest, RefusesAMissingOrEmptyQuotedVerseNamingThePassage) {
  struct Case {
    const char* name;
    std::vector<Book> books;
    const char* expected;  // "" when the check lets them through
  };
  Book emptied = JamesWith(2, 26);
  emptied.chapters[1][9].clear();  // a verse the source does not have
  const Case cases[] = {
      {"NoBookAmongThem", {}, ""},
      {"EveryVerseThere", {JamesWith(2, 26)}, ""},
      {"ChapterMissing",
       {JamesWith(1, 30)},
       "a tradução não tem o capítulo Tiago 2"},
      {"VerseMissing",
       {JamesWith(2, 18)},
       "a tradução não tem o versículo Tiago 2:"},
      {"VerseEmpty", {emptied}, "a tradução não tem o versículo Tiago 2:10"},
  };
  for (const Case& c : cases) {
    const std::string message = CheckMessage(c.books);
    if (*c.expected == '\0') {
      EXPECT_EQ(message, "") << c.name;
      continue;
    }
    EXPECT_EQ(message.rfind("o texto composto ", 0), 0u)
        << c.name << ": " << message;
    EXPECT_NE(message.find(" cita "), std::string::npos) << message;
    EXPECT_NE(message.find("TIAGO ["), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
}

TEST(ComposedCheckTest, RefusesAComposedTextTooLongForTheChapterBuffer) {
  Book james = JamesWith(2, 26);
  EXPECT_EQ(CheckMessage({james}), "");
  const std::size_t fits = ComposedTextSize(1, {james});
  james.chapters[1][9] += std::string(kChapterTextBufferSize - fits, 'a');
  EXPECT_EQ(ComposedTextSize(1, {james}), kChapterTextBufferSize);
  EXPECT_EQ(CheckMessage({james}), "") << "a text that just fits";
  james.chapters[1][9] += 'a';
  const std::string message = CheckMessage({james});
  EXPECT_NE(message.find("o texto composto 1 teria 14201 bytes"),
            std::string::npos)
      << message;
}

}  // namespace
}  // namespace orvalia
