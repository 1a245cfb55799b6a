// Breaking a text into the display lines the print routine prints, one row
// each. The lines are those of the dialogs' hidden print layout control
// (id 1002): a read-only multi-line edit 253 dialog units wide in the dialog
// font, which wraps words to its width and starts a new line at each line end.
#ifndef ORVALIA_OUTPUT_PRINT_LAYOUT_H_
#define ORVALIA_OUTPUT_PRINT_LAYOUT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvalia {

// The layout control is 253 dialog units wide, 63 1/4 average character
// widths; every character counts as one average width, so 63 fit on a line.
inline constexpr std::size_t kPrintLineWidth = 63;

// The print line buffer holds 128 bytes: at most 127 characters of a display
// line and the terminating zero. The rest of a longer display line is lost.
inline constexpr std::size_t kPrintLineBufferSize = 128;
inline constexpr std::size_t kMaxPrintLineLength = kPrintLineBufferSize - 1;

// The display lines of a Latin-1 text, without line-end characters.
//
// - A CR LF pair ends a line (a lone LF or CR does too, so a text taken from
//   a view with bare line feeds breaks the same way). A line end at the very
//   end of the text ends the last line and starts no empty one; an empty line
//   inside the text is an empty display line. An empty text has no lines.
// - A line longer than kPrintLineWidth wraps after the last space that lets
//   its words fit. As in the edit control, the spaces at a wrap stay at the
//   end of the upper line (they take no room there), so the next line begins
//   with the next word. A word longer than the width is broken at the width.
// - A display line longer than kMaxPrintLineLength (possible only through a
//   long run of spaces at a wrap) is cut to that length.
std::vector<std::string> BreakIntoDisplayLines(std::string_view latin1_text);

}  // namespace orvalia

#endif  // ORVALIA_OUTPUT_PRINT_LAYOUT_H_
