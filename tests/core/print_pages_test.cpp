/*
 * Checks how PrintPages lays lines on a RecordingPrintTarget. Each row sits at x 0 and 50 units
 * below the one before, and a page takes 61 text rows. An optional heading fills the first row of
 * the first page, and then text starts one row lower on every page. Empty lines advance the row
 * but print nothing, and no page is ejected that would hold nothing. PrintJob wraps each run and
 * checks that the job was started and ended once and that the returned count matches the pages
 * recorded.
 */
#include "output/print_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_print_target.h"

namespace orvalia {
namespace {

using Page = RecordingPrintTarget::Page;

// Lines "linha 0", "linha 1", ... so each printed row can be matched to the line it came from.
std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("linha " + std::to_string(i));
  return lines;
}

// Prints and checks that exactly one whole job came out, of as many pages
// as the print says it has.
RecordingPrintTarget PrintJob(const std::vector<std::string>& lines,
                              std::optional<std::string_view> heading = {}) {
  RecordingPrintTarget target;
  const int pages = PrintPages(target, lines, heading);
  EXPECT_EQ(static_cast<std::size_t>(pages), target.pages().size());
  EXPECT_EQ(target.jobs_started(), 1);
  EXPECT_EQ(target.jobs_ended(), 1);
  // An empty unended_page shows that every page begun was also ended.
  EXPECT_TRUE(target.unended_page().empty());
  return target;
}

// 130 lines at 61 a page give 61, 61 and 8 rows; the 61st row of a page sits at y 60 * 50 = 3000.
TEST(PrintPages, PutsSixtyOneRowsOnAPageFiftyUnitsApart) {
  RecordingPrintTarget target = PrintJob(NumberedLines(130));

  ASSERT_EQ(target.pages().size(), 3u);
  int line = 0;
  for (const Page& page : target.pages()) {
    for (std::size_t row = 0; row < page.size(); ++row, ++line) {
      EXPECT_EQ(page[row], (PrintedText{0, static_cast<int>(row) * 50,
                                        "linha " + std::to_string(line)}));
    }
  }
  EXPECT_EQ(line, 130);
  EXPECT_EQ(target.pages()[0].size(), 61u);
  EXPECT_EQ(target.pages()[0].back().y, 3000);
  EXPECT_EQ(target.pages()[1].size(), 61u);
  EXPECT_EQ(target.pages()[2].size(), 8u);
}

TEST(PrintPages, EjectsNoPageThatHoldsNothing) {
  struct {
    int lines;
    bool heading;
    std::size_t pages;
  } const cases[] = {{1, false, 1},   {59, false, 1}, {60, false, 1},
                     {61, false, 1},  {62, false, 2}, {122, false, 2},
                     {123, false, 3}, {61, true, 1},  {62, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.lines << " lines, heading " << c.heading);
    std::optional<std::string_view> heading;
    if (c.heading)
      heading =
          "Cabe\xE7"
          "alho";
    RecordingPrintTarget target = PrintJob(NumberedLines(c.lines), heading);
    EXPECT_EQ(target.pages().size(), c.pages);
    for (const Page& page : target.pages()) EXPECT_FALSE(page.empty());
  }
}

TEST(PrintPages, HeadingOnTheFirstPageAndEveryTextRowOneLower) {
  RecordingPrintTarget target = PrintJob(NumberedLines(70),
                                         "Cabe\xE7"
                                         "alho 3");

  ASSERT_EQ(target.pages().size(), 2u);
  const Page& first = target.pages()[0];
  ASSERT_EQ(first.size(), 62u);
  EXPECT_EQ(first[0], (PrintedText{0, 0,
                                   "Cabe\xE7"
                                   "alho 3"}));
  EXPECT_EQ(first[1], (PrintedText{0, 50, "linha 0"}));
  EXPECT_EQ(first[61], (PrintedText{0, 3050, "linha 60"}));
  // Further pages leave the heading's row empty.
  const Page& second = target.pages()[1];
  ASSERT_EQ(second.size(), 9u);
  EXPECT_EQ(second[0], (PrintedText{0, 50, "linha 61"}));
  EXPECT_EQ(second[8], (PrintedText{0, 450, "linha 69"}));
}

TEST(PrintPages, EmptyLinesAreEmptyRowsButEndNothing) {
  RecordingPrintTarget target = PrintJob({"um", "", "", "dois", "", ""});
  ASSERT_EQ(target.pages().size(), 1u);
  // The two empty lines skip rows 1 and 2, so "dois" lands at row 3, y 150, and the trailing empty
  // lines record nothing.
  EXPECT_EQ(target.pages()[0], (Page{{0, 0, "um"}, {0, 150, "dois"}}));

  // Trailing empty lines that would fall onto a second page add none.
  std::vector<std::string> full_page = NumberedLines(61);
  // The nine empty lines after a full page would start page two; they must not.
  full_page.resize(70);
  EXPECT_EQ(PrintJob(full_page).pages().size(), 1u);
}

TEST(PrintPages, EmptyTextStartsNoJobUnlessThereIsAHeading) {
  for (const std::vector<std::string>& nothing :
       {std::vector<std::string>{}, std::vector<std::string>{"", ""}}) {
    RecordingPrintTarget target;
    // No lines, or only empty lines, with no heading return zero pages and start no job.
    EXPECT_EQ(PrintPages(target, nothing), 0);
    EXPECT_EQ(target.jobs_started(), 0);
    EXPECT_TRUE(target.pages().empty());
  }

  RecordingPrintTarget heading_only = PrintJob({},
                                               "Cabe\xE7"
                                               "alho");
  // A heading alone still prints as one page holding just its row.
  EXPECT_EQ(heading_only.pages(), (std::vector<Page>{{{0, 0,
                                                       "Cabe\xE7"
                                                       "alho"}}}));
}

}  // namespace
}  // namespace orvalia
