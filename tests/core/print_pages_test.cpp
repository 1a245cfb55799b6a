#include "output/print_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvalia {
namespace {

struct Drawn {
  int x;
  int y;
  std::string text;
  bool operator==(const Drawn&) const = default;
};

// Records a job as the pages it ejects; checks that calls come in job order.
class RecordingTarget : public PrintTarget {
 public:
  void StartJob() override {
    EXPECT_FALSE(started_);
    started_ = true;
    open_page_.clear();
  }
  void DrawText(int x, int y, std::string_view text) override {
    EXPECT_TRUE(started_ && !ended_);
    open_page_.push_back({x, y, std::string(text)});
  }
  void EndPage() override {
    EXPECT_TRUE(started_ && !ended_);
    pages.push_back(open_page_);
    open_page_.clear();
  }
  void EndJob() override {
    EXPECT_TRUE(started_ && !ended_);
    EXPECT_TRUE(open_page_.empty()) << "drawing after the last page";
    ended_ = true;
  }

  bool started() const { return started_; }
  bool ended() const { return ended_; }

  std::vector<std::vector<Drawn>> pages;

 private:
  bool started_ = false;
  bool ended_ = false;
  std::vector<Drawn> open_page_;
};

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("linha " + std::to_string(i));
  return lines;
}

TEST(PrintPages, PutsSixtyOneRowsOnAPageFiftyUnitsApart) {
  RecordingTarget target;
  PrintPages(target, NumberedLines(130));

  ASSERT_TRUE(target.ended());
  ASSERT_EQ(target.pages.size(), 3u);
  int line = 0;
  for (const std::vector<Drawn>& page : target.pages) {
    for (std::size_t row = 0; row < page.size(); ++row, ++line) {
      EXPECT_EQ(page[row], (Drawn{0, static_cast<int>(row) * 50,
                                  "linha " + std::to_string(line)}));
    }
  }
  EXPECT_EQ(line, 130);
  EXPECT_EQ(target.pages[0].size(), 61u);
  EXPECT_EQ(target.pages[0].back().y, 3000);
  EXPECT_EQ(target.pages[1].size(), 61u);
  EXPECT_EQ(target.pages[2].size(), 8u);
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
    RecordingTarget target;
    std::optional<std::string_view> heading;
    if (c.heading)
      heading =
          "Cabe\xE7"
          "alho";
    PrintPages(target, NumberedLines(c.lines), heading);
    EXPECT_EQ(target.pages.size(), c.pages)
        << c.lines << " lines, heading " << c.heading;
    for (const std::vector<Drawn>& page : target.pages) {
      EXPECT_FALSE(page.empty()) << c.lines << " lines";
    }
  }
}

TEST(PrintPages, HeadingOnTheFirstPageAndEveryTextRowOneLower) {
  RecordingTarget target;
  PrintPages(target, NumberedLines(70),
             "Cabe\xE7"
             "alho 3");

  ASSERT_EQ(target.pages.size(), 2u);
  ASSERT_EQ(target.pages[0].size(), 62u);
  EXPECT_EQ(target.pages[0][0], (Drawn{0, 0,
                                       "Cabe\xE7"
                                       "alho 3"}));
  EXPECT_EQ(target.pages[0][1], (Drawn{0, 50, "linha 0"}));
  EXPECT_EQ(target.pages[0][61], (Drawn{0, 3050, "linha 60"}));
  // Further pages leave the heading's row empty.
  ASSERT_EQ(target.pages[1].size(), 9u);
  EXPECT_EQ(target.pages[1][0], (Drawn{0, 50, "linha 61"}));
  EXPECT_EQ(target.pages[1][8], (Drawn{0, 450, "linha 69"}));
}

TEST(PrintPages, EmptyLinesAreEmptyRowsButEndNothing) {
  RecordingTarget target;
  std::vector<std::string> lines = {"um", "", "", "dois", "", ""};
  PrintPages(target, lines);

  ASSERT_EQ(target.pages.size(), 1u);
  EXPECT_EQ(target.pages[0],
            (std::vector<Drawn>{{0, 0, "um"}, {0, 150, "dois"}}));

  // Trailing empty lines that would fall onto a second page add none.
  RecordingTarget trailing;
  std::vector<std::string> full_page = NumberedLines(61);
  full_page.resize(70);
  PrintPages(trailing, full_page);
  EXPECT_EQ(trailing.pages.size(), 1u);
}

TEST(PrintPages, EmptyTextStartsNoJobUnlessThereIsAHeading) {
  RecordingTarget nothing;
  PrintPages(nothing, {});
  EXPECT_FALSE(nothing.started());

  RecordingTarget blank_lines;
  PrintPages(blank_lines, {"", ""});
  EXPECT_FALSE(blank_lines.started());

  RecordingTarget heading_only;
  PrintPages(heading_only, {},
             "Cabe\xE7"
             "alho");
  ASSERT_TRUE(heading_only.ended());
  ASSERT_EQ(heading_only.pages.size(), 1u);
  EXPECT_EQ(heading_only.pages[0], (std::vector<Drawn>{{0, 0,
                                                        "Cabe\xE7"
                                                        "alho"}}));
}

}  // namespace
}  // namespace orvalia
