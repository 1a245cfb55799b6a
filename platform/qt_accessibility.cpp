// The accessible side of the dialogs: the factory that gives Qt our
// interfaces (qt_accessible_controls.h, qt_accessible_line_edit.h,
// qt_list_accessible.h), the relations and names a template asks for, and
// what the dialogs tell a screen reader of their own accord.
#include "platform/qt_accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <mutex>

#include "platform/qt_accessible_controls.h"
#include "platform/qt_accessible_line_edit.h"
#include "platform/qt_accessible_template.h"
#include "platform/qt_list_accessible.h"
#include "platform/qt_text.h"

namespace orvalia::platform {
namespace {

// Qt asks the factories it was given, newest first, before its own, for
// every class of an object from the most derived up.
QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QLineEdit")) {
    return MakeLineEditAccessible(static_cast<QLineEdit*>(object));
  }
  if (class_name == QLatin1String("QDialog")) {
    if (TemplateDialog* dialog = AsTemplateDialog(object)) {
      return MakeDialogAccessible(*dialog);
    }
    return nullptr;
  }
  // An announcer speaks the same way in a window of our own as in a
  // dialog: as a notification, whatever window it stands in.
  if (class_name == QLatin1String("QLabel")) {
    if (QAccessibleInterface* announcer = MakeAnnouncerAccessible(object)) {
      return announcer;
    }
  }
  if (DialogOfControl(object) == nullptr) return nullptr;
  if (class_name == QLatin1String("QPushButton")) {
    return MakeButtonAccessible(static_cast<QPushButton*>(object));
  }
  if (class_name == QLatin1String("QComboBox") &&
      !static_cast<QComboBox*>(object)->isEditable()) {
    return MakeComboBoxAccessible(static_cast<QComboBox*>(object));
  }
  if (class_name == QLatin1String("QLabel")) {
    return MakeStaticAccessible(static_cast<QLabel*>(object));
  }
  if (class_name == QLatin1String("QListWidget")) {
    return MakeListAccessible(static_cast<QListWidget*>(object));
  }
  return nullptr;
}

// --------------------------------------------------------------------------
// What follows from a static's text.

// Qt's accessibility: a screen reader hears what is sent; what Qt sent
// itself has gone already.
class QtSink : public AccessibleEventSink {
 public:
  void Send(QAccessibleEvent& event) override {
    QAccessible::updateAccessibility(&event);
  }
  void SentByQt(QAccessibleEvent&) override {}
};

// The sink of the dialog `object` is or is a control of.
AccessibleEventSink& SinkOf(QObject* object) {
  if (TemplateDialog* dialog = AsTemplateDialog(object)) {
    return dialog->AccessibleEvents();
  }
  if (TemplateDialog* dialog = DialogOfControl(object)) {
    return dialog->AccessibleEvents();
  }
  return QtAccessibleEvents();
}

void Tell(QAccessibleEvent& event) { SinkOf(event.object()).Send(event); }

void Describe(const TemplateDialog& dialog, const ControlTemplate& label) {
  QWidget* described = dialog.Control(label.link_id);
  const auto* static_text =
      qobject_cast<const QLabel*>(dialog.Control(label.id));
  if (described == nullptr || static_text == nullptr) return;
  QString description;
  if (!IsBlank(static_text->text())) {
    description = static_text->text().trimmed();
    if (label.accessible_name != nullptr) {
      description =
          ToQString(label.accessible_name) + QStringLiteral(": ") + description;
    }
  }
  if (described->accessibleDescription() == description) return;
  described->setAccessibleDescription(description);
  QAccessibleEvent changed(described, QAccessible::DescriptionChanged);
  Tell(changed);
}

// How long a status line stands before it is read out. A screen reader
// reads the line's text when it comes to the event, not the text it was
// told about: "AGUARDE ..." told while a short search turns the event loop
// would be heard as the count, and then the count again.
constexpr int kStatusSettleMs = 250;

// Read out once the line has stood a moment: a search that shows
// "AGUARDE ..." and then the count within it is heard with the count. A
// blank status line is hidden (a screen reader would find an empty line)
// and shows again with its text.
void Announce(QLabel* label) {
  static constexpr char kPending[] = "orvalia_announcement_pending";
  if (label->property(kPending).toBool()) return;
  label->setProperty(kPending, true);
  QTimer::singleShot(kStatusSettleMs, label, [label] {
    label->setProperty(kPending, false);
    if (IsBlank(label->text())) return;
    ShowTellingSink(*label);
    if (TemplateDialog* dialog = DialogOfControl(label)) {
      AnnounceText(*dialog, label->text().trimmed());
    }
  });
}

}  // namespace

AccessibleEventSink& QtAccessibleEvents() {
  static QtSink qt;  // holds nothing
  return qt;
}

void ShowTellingSink(QWidget& widget) {
  if (!widget.isHidden()) return;
  widget.show();
  QAccessibleEvent shown(&widget, QAccessible::ObjectShow);
  SinkOf(&widget).SentByQt(shown);
}

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&Factory); });
}

void SetUpAccessibility(TemplateDialog& dialog,
                        const std::vector<QWidget*>& made) {
  const DialogTemplate& t = dialog.Template();
  for (std::size_t i = 0; i < t.controls.size() && i < made.size(); ++i) {
    const ControlTemplate& control = t.controls[i];
    auto* label = qobject_cast<QLabel*>(made[i]);
    if (label == nullptr) continue;
    if (control.link == AccessibleLink::kLabels) {
      // Qt relates a label and its buddy both ways.
      label->setBuddy(dialog.Control(control.link_id));
    } else if (control.link == AccessibleLink::kLabelsByEye) {
      label->setProperty(kEyeLabel, true);
    }
  }
  if (t.accessible_name != nullptr) {
    dialog.Widget()->setAccessibleName(ToQString(t.accessible_name));
  }
  if (t.accessible_description != nullptr) {
    dialog.Widget()->setAccessibleDescription(
        ToQString(t.accessible_description));
  }
  for (const ControlTemplate& control : t.controls) {
    QWidget* widget = dialog.Control(control.id);
    if (widget == nullptr) continue;
    if (control.accessible_name != nullptr &&
        qobject_cast<QLabel*>(widget) == nullptr) {
      widget->setAccessibleName(ToQString(control.accessible_name));
    }
    if (control.link == AccessibleLink::kDescribes) Describe(dialog, control);
    if (control.link == AccessibleLink::kLiveStatus) {
      if (auto* label = qobject_cast<QLabel*>(widget);
          label != nullptr && IsBlank(label->text())) {
        label->hide();
      }
    }
  }
}

void StaticTextSet(TemplateDialog& dialog, int id, const QString& before) {
  const ControlTemplate* control = TemplateOf(dialog, id);
  auto* label = qobject_cast<QLabel*>(dialog.Control(id));
  if (control == nullptr || label == nullptr) return;
  switch (control->link) {
    case AccessibleLink::kNone:
    case AccessibleLink::kLabels:
    case AccessibleLink::kLabelsByEye:
      break;
    case AccessibleLink::kDescribes:
      if (label->text() != before) Describe(dialog, *control);
      break;
    case AccessibleLink::kMarksChecked:
      if (QWidget* button = dialog.Control(control->link_id);
          button != nullptr && IsBlank(label->text()) != IsBlank(before)) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(button, checked);
        Tell(event);
      }
      break;
    case AccessibleLink::kLiveStatus:
      if (IsBlank(label->text())) {
        label->hide();
        break;
      }
      // Every setting is news, even of the same text: a search that stops
      // again shows "AGUARDE ..." again.
      Announce(label);
      break;
  }
}

void ListFocused(QListWidget& list) {
  // The focus event Qt sends for an item when the current row changes;
  // coming into the list changes no row, so Qt sends none. After Qt's own
  // for the list, or the list's would be the last word.
  QTimer::singleShot(0, &list, [&list] {
    if (list.currentItem() == nullptr) return;
    TellRowCurrent(list, list.currentRow());
  });
}

void TellAccessible(QAccessibleEvent& event) { Tell(event); }

void ComboListShownOrHidden(QComboBox& combo) {
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(&combo, changed);
  Tell(event);
}

void ComboChoiceChanged(QComboBox& combo) {
  // Its name and value say the item. A screen reader that ignores both for
  // a drop-down list (it looks for a selection interface Qt does not give
  // one) hears the item as an announcement.
  QAccessibleEvent named(&combo, QAccessible::NameChanged);
  Tell(named);
  QAccessibleValueChangeEvent value(&combo, combo.currentText());
  Tell(value);
  if (TemplateDialog* dialog = DialogOfControl(&combo)) {
    AnnounceText(*dialog, combo.currentText());
  }
}

}  // namespace orvalia::platform
