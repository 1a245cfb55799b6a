// More of a multi-line edit (a text view) than reading and setting its text:
// its lines, its selection, commands of its own in its context menu and on
// keys, and copying through the dialog procedure. Lines are the text's lines
// (CR LF apart), counted from 0; strings are Latin-1.
#ifndef ORVALIA_PLATFORM_TEXT_VIEW_H_
#define ORVALIA_PLATFORM_TEXT_VIEW_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/dialog.h"

namespace orvalia::platform {

// Selects lines first_line to last_line of edit `id` whole (up to the last
// one's line end) and scrolls the view so that first_line is the first
// visible line, or as near as the end of the text allows.
void SelectLines(Dialog& dialog, int id, int first_line, int last_line);

// Scrolls so that `line` is the first visible line (as near as the end of
// the text allows) and clears the selection.
void ScrollToLine(Dialog& dialog, int id, int line);

// The line shown at the top of edit `id`; -1 when `id` is no text view.
int FirstVisibleLine(const Dialog& dialog, int id);

struct TextSelection {
  std::string text;  // lines apart by CR LF
  int first_line = 0;
  int last_line = 0;
};

// What is selected in edit `id`; nullopt when nothing is.
std::optional<TextSelection> GetTextSelection(const Dialog& dialog, int id);

// Whether the caret of edit `id` stands at the start of its text with
// nothing selected: a new text then moves no caret a screen reader would
// follow. True when `id` is no text view.
bool CaretAtStart(const Dialog& dialog, int id);

// Puts the keyboard focus on control `id`.
void FocusControl(Dialog& dialog, int id);

// Adds `text` at the top of edit `id`'s context menu, with `shortcut`
// ("Ctrl+L") shown beside it; the item, and the shortcut anywhere in the
// dialog, send command `command_id` (clicked) to the procedure.
void AddTextViewCommand(Dialog& dialog, int id, Latin1View text,
                        Latin1View shortcut, int command_id);

// From now on a copy the user makes in edit `id` (Ctrl+C, the context
// menu's copy) sends command `command_id` (clicked) to the procedure
// instead of copying: the procedure puts what it wants on the clipboard.
void RouteCopyToCommand(Dialog& dialog, int id, int command_id);

// Puts `latin1` on the system clipboard as plain text, CR LF as line ends
// become the system's.
void SetClipboardText(Latin1View latin1);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_TEXT_VIEW_H_
