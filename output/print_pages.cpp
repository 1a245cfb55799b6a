/*
 * Draws display lines on a PrintTarget, page by page, and returns the page count: StartJob, then
 * the lines, an EndPage for each page, and EndJob once.
 */
#include "output/print_pages.h"

#include <algorithm>
#include <cstddef>

namespace orvalia {

int PrintPages(PrintTarget& target, const std::vector<std::string>& lines,
               std::optional<std::string_view> heading) {
  // Trailing empty lines would only add empty rows, or an empty page.
  auto last_drawn =
      std::find_if(lines.rbegin(), lines.rend(),
                   [](const std::string& s) { return !s.empty(); });
  const std::size_t line_count = lines.rend() - last_drawn;
  // A heading with no lines still makes one page; with neither, no job starts and the result is 0.
  if (line_count == 0 && !heading) return 0;

  target.StartJob();
  if (heading) target.DrawText(kPrintLeft, 0, *heading);
  const int first_row = heading ? 1 : 0;
  int row = 0;
  int pages = 1;
  for (std::size_t i = 0; i < line_count; ++i) {
    // The page breaks before a line, so with 61 rows a page, the 62nd line begins page 2.
    if (row == kRowsPerPage) {
      target.EndPage();
      row = 0;
      ++pages;
    }
    // An empty line draws nothing but still takes its row.
    if (!lines[i].empty()) {
      target.DrawText(kPrintLeft, (first_row + row) * kRowPitch, lines[i]);
    }
    ++row;
  }
  target.EndPage();
  target.EndJob();
  return pages;
}

}  // namespace orvalia
