// The command line's plain listing: every verse that holds the term, with
// its book, chapter and verse, headings and verse numbers not searched.
#include "search/verse_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripture/latin1.h"

namespace orvalia {
namespace {

// Two made-up chapters of the New Testament's first book.
const std::string kFile = Latin1FromUtf8(
                              "Mateus 1\r\n"
                              "1 Um amor.\r\n"
                              "2 Mateus ama.\r\n"
                              "Mateus 2\r\n"
                              "1 Coração e coracao; AMOR.\r\n"
                              "2 Nada aqui.\r\n")
                              .str();

// Chapter starts plus the end sentinel, as the generated tables hold them.
std::vector<std::uint32_t> TableOf(const std::string& file) {
  return {0, static_cast<std::uint32_t>(file.find("Mateus 2")),
          static_cast<std::uint32_t>(file.size() + 100)};
}

std::vector<std::string> List(std::string_view file, ChapterTable table,
                              std::string_view term, bool folded) {
  std::vector<std::string> lines;
  ListVerses(file, 0, Testament::kNew, table, TermFinder(term, folded),
             [&](const VerseHit& hit) {
               lines.push_back(Utf8FromLatin1(hit.book->caption_name).bytes() +
                               " " + std::to_string(hit.chapter) + ":" +
                               std::to_string(hit.verse) + " " +
                               Utf8FromLatin1(hit.text).bytes());
             });
  return lines;
}

TEST(VerseListingTest, ListsVersesNotHeadingsNorNumbers) {
  const std::string& file = kFile;
  const std::vector<std::uint32_t> starts = TableOf(file);
  const ChapterTable table(starts);
  EXPECT_EQ(List(file, table, "Mateus", false),
            (std::vector<std::string>{"Mateus 1:2 Mateus ama."}));
  EXPECT_EQ(List(file, table, "amor", false),
            (std::vector<std::string>{"Mateus 1:1 Um amor."}));
  EXPECT_EQ(List(file, table, "amor", true),
            (std::vector<std::string>{"Mateus 1:1 Um amor.",
                                      "Mateus 2:1 Coração e coracao; AMOR."}));
  EXPECT_EQ(List(file, table, Latin1FromUtf8("coração").str(), false).size(),
            0u);
  EXPECT_EQ(List(file, table, Latin1FromUtf8("Coração").str(), false).size(),
            1u);
  EXPECT_TRUE(List(file, table, "1", false).empty());
  EXPECT_TRUE(List(file, table, "ausente", true).empty());

  // The first match in the verse number, the next in the text; the match
  // found first running on past the text into the next line's number.
  const std::string numbered = "Mateus 1\r\n12 Ano 12\r\n13 Nada.\r\n";
  const std::vector<std::uint32_t> one = {
      0, static_cast<std::uint32_t>(numbered.size() + 100)};
  EXPECT_EQ(List(numbered, one, "12", false),
            (std::vector<std::string>{"Mateus 1:12 Ano 12"}));
  EXPECT_TRUE(List(numbered, one, "3", false).empty());
  EXPECT_TRUE(List(numbered, one, "12\r\n13", false).empty());
}

TEST(VerseListingTest, GivesTheSameInPieces) {
  const std::vector<std::uint32_t> starts = TableOf(kFile);
  const ChapterTable table(starts);
  const TermFinder finder("a", true);
  std::vector<std::string> whole;
  std::vector<std::string> pieces;
  const auto into = [](std::vector<std::string>& lines) {
    return [&lines](const VerseHit& hit) {
      lines.push_back(std::to_string(hit.chapter) + ":" +
                      std::to_string(hit.verse) + std::string(hit.text));
    };
  };
  ListVerses(kFile, 0, Testament::kNew, table, finder, into(whole));
  // Cut after every line end in turn.
  std::size_t from = 0;
  while (from < kFile.size()) {
    const std::size_t next = kFile.find('\n', from) + 1;
    ListVerses(std::string_view(kFile).substr(from, next - from),
               static_cast<std::int64_t>(from), Testament::kNew, table, finder,
               into(pieces));
    from = next;
  }
  EXPECT_EQ(whole.size(), 4u);
  EXPECT_EQ(pieces, whole);

  // Runs that end anywhere, a line cut across several of them; the last
  // line without its line end.
  const std::string file = kFile.substr(0, kFile.size() - 2);
  for (std::size_t run : {1u, 2u, 3u, 5u, 13u, 64u}) {
    std::vector<std::string> listed;
    VerseListingInRuns listing(Testament::kNew, finder, into(listed));
    for (std::size_t at = 0; at < file.size(); at += run) {
      listing.Take(std::string_view(file).substr(at, run),
                   static_cast<std::int64_t>(at), table);
    }
    listing.Finish(table);
    EXPECT_EQ(listed, whole) << "runs of " << run;
    EXPECT_EQ(listing.Count(), 4);
  }
}

TEST(VerseListingTest, MarksEveryMatchOnce) {
  const TermFinder finder(Latin1FromUtf8("coracao").str(), true);
  const std::string text = Latin1FromUtf8("Coração e coracao; CORAÇÃO").str();
  std::vector<std::size_t> at;
  ForEachMatch(text, finder, 7, [&](std::size_t offset, std::size_t length) {
    EXPECT_EQ(length, 7u);
    at.push_back(offset);
  });
  EXPECT_EQ(at, (std::vector<std::size_t>{0, 10, 19}));
}

}  // namespace
}  // namespace orvalia
