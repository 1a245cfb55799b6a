// Laying display lines out on pages: one line a row, rows at a fixed pitch
// from the top of the page, no margin, header, footer or page number.
#ifndef ORVALIA_OUTPUT_PRINT_PAGES_H_
#define ORVALIA_OUTPUT_PRINT_PAGES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/print_target.h"

namespace orvalia {

// Row r of a page is drawn at y = r * kRowPitch, every row at x = 0. A
// 12-point font at 300 dots per inch is 50 dots high, so rows touch.
inline constexpr int kRowPitch = 50;
inline constexpr int kPrintLeft = 0;
// A page holds rows 0 to 60.
inline constexpr int kRowsPerPage = 61;

// Prints `lines` on `target` as one job.
//
// Without a heading, line i goes onto page i / kRowsPerPage at row
// i % kRowsPerPage. With a heading, the heading is drawn at row 0 of the first
// page and every text row moves one row down on every page (rows 1 to 61), so
// a page still takes kRowsPerPage lines.
//
// Every line is printed, empty ones as empty rows; empty lines at the end
// draw nothing and take no rows, so no page that holds nothing is ejected.
// With nothing to draw at all (no heading, no non-empty line) no job starts.
// Returns the number of pages the job has; 0 when none started.
int PrintPages(PrintTarget& target, const std::vector<std::string>& lines,
               std::optional<std::string_view> heading = std::nullopt);

}  // namespace orvalia

#endif  // ORVALIA_OUTPUT_PRINT_PAGES_H_
