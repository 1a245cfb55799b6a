// A dialog's list box as a screen reader meets it: every row, each a light
// interface made when first asked for, that reads its text (or the speech
// set for it) only when asked.
#ifndef ORVALIA_PLATFORM_QT_LIST_ACCESSIBLE_H_
#define ORVALIA_PLATFORM_QT_LIST_ACCESSIBLE_H_

#include <functional>

class QAccessibleInterface;
class QListWidget;
class QString;

namespace orvalia::platform {

// The interface of `list`, a list box of a dialog.
QAccessibleInterface* MakeListAccessible(QListWidget* list);

// The index among the list's accessible children of `row`; -1 for no row.
int AccessibleChildOfRow(const QListWidget& list, int row);

// Tells a screen reader that `row` became current (while the list has the
// focus) or was selected or unselected.
void TellRowCurrent(QListWidget& list, int row);
void TellRowSelected(QListWidget& list, int row, bool selected);

// What a screen reader hears for a row in place of its text.
void SetRowSpeech(QListWidget& list, std::function<QString(int row)> speech);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_LIST_ACCESSIBLE_H_
