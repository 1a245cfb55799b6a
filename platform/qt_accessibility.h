// What a screen reader learns about a dialog: the names, descriptions,
// checked buttons and announcements its template asks for, and text
// interfaces that answer every question a screen reader asks of a field.
#ifndef ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_
#define ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_

#include <functional>
#include <vector>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;
class QComboBox;
class QListWidget;
class QString;
class QWidget;

namespace orvalia::platform {

class TemplateDialog;

// Called before a dialog makes its first control: Qt keeps the interface it
// first made for a widget, and makes one as soon as a widget reports a change.
void InstallAccessibleInterfaces();

// Called once the dialog's controls exist, before it is shown; `made` are
// the widgets of the template's controls, in template order.
void SetUpAccessibility(TemplateDialog& dialog,
                        const std::vector<QWidget*>& made);

// Called after the program set the text of static `id`, which read `before`.
void StaticTextSet(TemplateDialog& dialog, int id, const QString& before);

// Called when a list box of a dialog took the focus: a screen reader hears
// its current row, not only the list.
void ListFocused(QListWidget& list);

// Called when the user changed the item of a closed drop-down list (Down,
// Up, the wheel): a screen reader says the new item.
void ComboChoiceChanged(QComboBox& combo);

// What the dialogs tell a screen reader of their own accord (a status line
// to read out, a button checked, a description changed) also goes to the
// observer, if one is set: Qt delivers such events only while a screen
// reader listens, so a test that checks them watches here. An empty
// function stops the watching.
void ObserveAccessibleEvents(std::function<void(QAccessibleEvent&)> observer);

// Has a screen reader say `words` (announcement.h).
void AnnounceText(TemplateDialog& dialog, const QString& words);

// The interface of a dialog's announcer (announcement.h); nullptr for any
// other object.
QAccessibleInterface* MakeAnnouncerAccessible(QObject* object);

// Sends `event` to a screen reader, and to the observer if one is set.
void TellAccessible(QAccessibleEvent& event);
// Sends `event` to the observer alone: for what Qt tells a screen reader
// itself (a widget shown).
void TellObserver(QAccessibleEvent& event);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_
