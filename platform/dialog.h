// The dialog manager in the program's own terms: dialog templates as
// constant data, dialog procedures, and the control operations the dialogs
// use. No Qt type appears here; strings are Latin-1 (scripture/encoded_text.h).
#ifndef ORVALIA_PLATFORM_DIALOG_H_
#define ORVALIA_PLATFORM_DIALOG_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/window.h"
#include "scripture/encoded_text.h"

namespace orvalia::platform {

// ---------------------------------------------------------------------------
// Templates

enum class ControlKind {
  kPushButton,
  kDefPushButton,  // the dialog's default push button (Enter)
  kCheckBox,       // automatic: a click toggles it, then it notifies
  kStatic,         // text; left-aligned unless kAlignCenter or kAlignRight
  kBlackRect,      // static filled black (a rule)
  kBlackFrame,     // static black outline
  kEdit,           // single-line unless kMultiLine
  kListBox,        // single selection, unsorted
  kComboBox,       // drop-down list without edit field, unsorted
};

// Style flags of a control or a dialog. Each stands for the window style of
// the same meaning.
using StyleFlags = unsigned;
inline constexpr StyleFlags kNoStyle = 0;
inline constexpr StyleFlags kTabStop = 1u << 0;      // Tab stops here
inline constexpr StyleFlags kGroup = 1u << 1;        // starts a group
inline constexpr StyleFlags kHidden = 1u << 2;       // never visible
inline constexpr StyleFlags kBorder = 1u << 3;       // edit or list border
inline constexpr StyleFlags kVScroll = 1u << 4;      // vertical scroll bar
inline constexpr StyleFlags kMultiLine = 1u << 5;    // edit: wraps at width
inline constexpr StyleFlags kReadOnly = 1u << 6;     // edit
inline constexpr StyleFlags kAutoHScroll = 1u << 7;  // single-line edit
inline constexpr StyleFlags kNotify = 1u << 8;       // list box notifies
inline constexpr StyleFlags kAlignCenter = 1u << 9;  // static
inline constexpr StyleFlags kAlignRight = 1u << 10;  // static
// Dialog styles.
inline constexpr StyleFlags kCaption = 1u << 16;     // caption bar
inline constexpr StyleFlags kSysMenu = 1u << 17;     // close box
inline constexpr StyleFlags kModalFrame = 1u << 18;  // thick border

// What a static tells a screen reader about the dialog beyond its own text.
enum class AccessibleLink {
  kNone,
  kDescribes,     // its text is the accessible description of `link_id`
  kMarksChecked,  // a non-blank text marks button `link_id` as the checked one
  kLiveStatus,    // a status line: each change is announced as it happens
  kLabels,        // it is the label of `link_id` (a label relation)
  kLabelsByEye,   // it labels `link_id` for the eye; the control's accessible
                  // name says more, and a screen reader hears that alone
};

// Rectangles are in dialog units: x / 4 and y / 8 of the dialog font's
// average character width and height.
struct ControlTemplate {
  int id;  // -1 for a static nobody addresses
  ControlKind kind;
  const char* text;  // Latin-1, zero-terminated; "" for none
  int x, y, width, height;
  StyleFlags style;
  // Latin-1. What a screen reader calls the control; nullptr: its own text.
  // A static is always called by its text; for a kDescribes static these
  // are the words put before its text in the description.
  const char* accessible_name = nullptr;
  AccessibleLink link = AccessibleLink::kNone;
  int link_id = 0;
};

struct DialogTemplate {
  const char* name;         // resource name ("BIBLIA"), nullptr when numbered
  int number;               // resource number (1024), 0 when named
  int x, y, width, height;  // relative to the owner's client area
  const char* caption;      // Latin-1; nullptr: no caption bar
  const char* font_name;    // "System", "MS Sans Serif"
  int font_points;
  StyleFlags style;
  // Template order, which is the Tab order unless tab_order says otherwise.
  std::span<const ControlTemplate> controls;
  // Latin-1. What a screen reader calls the dialog in place of its caption
  // (dialogs that share one caption each have their own name, and one
  // without a caption has a name all the same), and a description of it.
  const char* accessible_name = nullptr;
  const char* accessible_description = nullptr;
  // Ids of the controls in the order Tab walks them, where that differs from
  // the template's; controls it leaves out follow in template order. The
  // first tab stop of the template still takes the focus first.
  std::span<const int> tab_order = {};
};

// ---------------------------------------------------------------------------
// Messages

// What the user did to a control. Commands from keys (Enter, Escape) and
// from the close box come as kClicked of the id they stand for.
enum class Notification {
  kClicked,      // push button, check box (after its state changed), keys
  kSelChange,    // list box or combo box selection chosen by the user
  kDoubleClick,  // list box item
  kSetFocus,     // list, combo or edit gained the focus
  kKillFocus,    // ... and lost it
  kDropDown,     // the user opened a combo box's list
  kCloseUp,      // a combo box's list closed
};

enum class MessageKind {
  kInit,     // controls exist, dialog not yet shown
  kCommand,  // id and notification
  kPaint,    // the dialog's background is being painted: DrawPicture
  kDestroy,  // the dialog has ended and is about to go
};

struct Message {
  MessageKind kind;
  int id = 0;
  Notification notification = Notification::kClicked;
};

class Dialog;

// Returns TRUE or FALSE as dialog procedures always did. For kInit, TRUE
// asks the platform to put the focus on the first tab stop.
using DialogProc = std::function<bool(Dialog&, const Message&)>;

// The ids the keyboard sends.
inline constexpr int kIdOk = 1;      // Enter without a default push button
inline constexpr int kIdCancel = 2;  // Escape, close box

// Message box style flags (they can be combined).
using MessageBoxStyle = unsigned;
inline constexpr MessageBoxStyle kMbOk = 0x0000;
inline constexpr MessageBoxStyle kMbIconExclamation = 0x0030;
inline constexpr MessageBoxStyle kMbSystemModal = 0x1000;

// ---------------------------------------------------------------------------
// A dialog as its procedure sees it. Operations on an id the template does
// not have, or of the wrong kind, do nothing and return the empty answer.
// A change made through these operations never notifies the procedure.
class Dialog : public Window {
 public:
  // Text of a static, button, edit or check box; multi-line edits take and
  // give line ends as CR LF.
  virtual void SetText(int id, Latin1View latin1) = 0;
  // At most max_chars characters. The text of a single-line edit is
  // composed first, its typographic quotes and dashes made plain as in the
  // Bible text; a character that still has no Latin-1 form becomes '?'.
  virtual std::string GetText(int id, std::size_t max_chars) const = 0;
  // The same, but nullopt when the text holds a character that has no
  // Latin-1 form: a term the program's text cannot contain.
  virtual std::optional<std::string> GetTypedText(
      int id, std::size_t max_chars) const = 0;

  // List box and combo box. AddItem appends and returns the new index.
  virtual int AddItem(int id, Latin1View latin1) = 0;
  virtual void ResetItems(int id) = 0;
  virtual int ItemCount(int id) const = 0;
  // -1: nothing selected.
  virtual int GetSelection(int id) const = 0;
  // -1 clears the selection; a valid index is also scrolled into view.
  virtual void SetSelection(int id, int index) = 0;
  // nullopt when the index is not an item.
  virtual std::optional<std::string> ItemText(int id, int index) const = 0;
  // Combo box: open or close its list.
  virtual void ShowDropDown(int id, bool show) = 0;

  // Check box.
  virtual bool IsChecked(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;

  // Edit: select the whole text, copy the selection to the clipboard.
  virtual void SelectAll(int id) = 0;
  virtual void Copy(int id) = 0;
  // Ends the dialog once the procedure returns; nothing is notified after.
  virtual void End(int result) = 0;
  // Id of the control that has the keyboard focus; 0 when none of this
  // dialog's controls has it.
  virtual int FocusId() const = 0;
  // A modal message box over this dialog; returns the id of the button
  // pressed (kIdOk).
  virtual int ShowMessageBox(Latin1View text, Latin1View caption,
                             MessageBoxStyle style) = 0;
  // The same with the text of the edit `field_id` as its caption, exactly
  // as the user typed it, also where Latin-1 has no form for it.
  virtual int ShowMessageBoxTitledBy(Latin1View text, int field_id,
                                     MessageBoxStyle style) = 0;
  // During kPaint only: draws the picture at x, y (pixels of the client
  // area), cut to width x height. Where that would cross the client area's
  // edge, or come nearer its right edge than x, the picture is drawn
  // smaller, whole and in its proportions, so that it fits.
  virtual void DrawPicture(const Picture& picture, int x, int y, int width,
                           int height) = 0;
  // Where this dialog's prints go: the default printer unless the dialog
  // was made with another source.
  virtual PrinterSource& Printer() = 0;
};

// Runs the dialog modally, owned by `owner` (nullptr: no owner), and returns
// the result given to End.
int RunModalDialog(Window* owner, const DialogTemplate& dialog_template,
                   DialogProc proc);

// The same for a procedure that takes the program state it works on as a
// third argument.
template <typename State>
int RunModalDialog(Window* owner, const DialogTemplate& dialog_template,
                   bool (*proc)(Dialog&, const Message&, State&),
                   State& state) {
  return RunModalDialog(owner, dialog_template,
                        [proc, &state](Dialog& dialog, const Message& message) {
                          return proc(dialog, message, state);
                        });
}

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_DIALOG_H_
