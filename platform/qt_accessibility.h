// What a screen reader learns about a dialog: the names, descriptions,
// checked buttons and announcements its template asks for, and text
// interfaces that answer every question a screen reader asks of a field.
#ifndef ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_
#define ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_

#include <functional>

class QAccessibleEvent;
class QListWidget;
class QString;

namespace orvalia::platform {

class QtDialog;

// Called before a dialog makes its first control: Qt keeps the interface it
// first made for a widget, and makes one as soon as a widget reports a change.
void InstallAccessibleInterfaces();

// Called once the dialog's controls exist, before it is shown.
void SetUpAccessibility(QtDialog& dialog);

// Called after the program set the text of static `id`, which read `before`.
void StaticTextSet(QtDialog& dialog, int id, const QString& before);

// Called when a list box of a dialog took the focus: a screen reader hears
// its current row, not only the list.
void ListFocused(QListWidget& list);

// What the dialogs tell a screen reader of their own accord (a status line
// to read out, a button checked, a description changed) also goes to the
// observer, if one is set: Qt delivers such events only while a screen
// reader listens, so a test that checks them watches here. An empty
// function stops the watching.
void ObserveAccessibleEvents(std::function<void(QAccessibleEvent&)> observer);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_
