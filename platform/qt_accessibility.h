// What a screen reader learns about a dialog: the names, descriptions,
// checked buttons and announcements its template asks for, and text
// interfaces that answer every question a screen reader asks of a field.
#ifndef ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_
#define ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_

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

// Called when a drop-down list's list opened or closed: a screen reader
// says "expanded" or "collapsed" as it is, not as it was.
void ComboListShownOrHidden(QComboBox& combo);

// Has a screen reader say `words` (announcement.h).
void AnnounceText(TemplateDialog& dialog, const QString& words);

// Whether `object` is a dialog's announcer (announcement.h), which a screen
// reader finds under the application, not in the dialog.
bool IsAnnouncer(const QObject* object);

// The interface of a dialog's announcer; nullptr for any other object.
QAccessibleInterface* MakeAnnouncerAccessible(QObject* object);

// Sends `event` to a screen reader, through the sink of the dialog of its
// object (qt_accessible_events.h).
void TellAccessible(QAccessibleEvent& event);

// Shows `widget` if hidden; Qt tells a screen reader, and the dialog's sink
// learns of it too.
void ShowTellingSink(QWidget& widget);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_ACCESSIBILITY_H_
