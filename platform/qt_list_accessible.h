// A dialog's list box as a screen reader meets it: a window of its rows
// around the current one, never all of them. A screen reader asks each row
// it is shown for its name and state at every focus change, one request at
// a time: a list of 3000 hits would cost it seconds each time, a window of
// rows the same however long the list.
#ifndef ORVALIA_PLATFORM_QT_LIST_ACCESSIBLE_H_
#define ORVALIA_PLATFORM_QT_LIST_ACCESSIBLE_H_

#include <functional>

class QAccessibleInterface;
class QListWidget;
class QString;

namespace orvalia::platform {

// How many rows a screen reader sees of a list at most.
inline constexpr int kAccessibleRowWindow = 40;

// The interface of `list`, a list box of a dialog.
QAccessibleInterface* MakeListAccessible(QListWidget* list);

// The index among the list's accessible children of `row`; -1 when the row
// is outside the window a screen reader sees.
int AccessibleChildOfRow(const QListWidget& list, int row);

// Tells a screen reader that `row` became current (while the list has the
// focus) or was selected or unselected. Qt's own events count rows from the
// top of the list, not of the window.
void TellRowCurrent(QListWidget& list, int row);
void TellRowSelected(QListWidget& list, int row, bool selected);

// What a screen reader hears for a row in place of its text.
void SetRowSpeech(QListWidget& list, std::function<QString(int row)> speech);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_LIST_ACCESSIBLE_H_
