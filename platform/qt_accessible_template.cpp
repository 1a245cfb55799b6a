#include "platform/qt_accessible_template.h"

#include <QFrame>
#include <QLabel>

namespace orvalia::platform {

const ControlTemplate* TemplateOf(const QWidget* widget) {
  const TemplateDialog* dialog = DialogOfControl(widget);
  if (dialog == nullptr) return nullptr;
  for (const ControlTemplate& control : dialog->Template().controls) {
    if (control.id != -1 && dialog->Control(control.id) == widget) {
      return &control;
    }
  }
  return nullptr;
}

const ControlTemplate* TemplateOf(const TemplateDialog& dialog, int id) {
  for (const ControlTemplate& control : dialog.Template().controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

// A control the program never shows (the print layout edit) is no part of
// the dialog a screen reader walks through.
bool IsOffstage(const QWidget* widget) {
  const ControlTemplate* control = TemplateOf(widget);
  return control != nullptr && (control->style & kHidden) != 0;
}

// Marks a static that labels a control for the eye alone (most such statics
// have no id to find their template by).
// What the eye alone needs: a black rule or frame, a marker beside a button
// (its checked state tells a screen reader the same), a static whose text
// is the description of a control, and a blank static. A screen reader
// reads out every static of a dialog no label relation ties to a control
// before each announcement in it.
bool IsDecoration(const QWidget* widget) {
  if (widget->metaObject() == &QFrame::staticMetaObject) return true;
  if (const auto* label = qobject_cast<const QLabel*>(widget);
      label != nullptr && IsBlank(label->text())) {
    return true;
  }
  const ControlTemplate* control = TemplateOf(widget);
  if (widget->property(kEyeLabel).toBool()) return true;
  return control != nullptr &&
         (control->link == AccessibleLink::kMarksChecked ||
          control->link == AccessibleLink::kDescribes);
}

// Whether a category button is the checked one, as the ">" marker beside it
// shows; nullopt for a button no marker stands beside.
std::optional<bool> CheckedByMarker(const QWidget* button) {
  const TemplateDialog* dialog = DialogOfControl(button);
  const ControlTemplate* control = TemplateOf(button);
  if (dialog == nullptr || control == nullptr) return std::nullopt;
  for (const ControlTemplate& marker : dialog->Template().controls) {
    if (marker.link == AccessibleLink::kMarksChecked &&
        marker.link_id == control->id) {
      const auto* label =
          qobject_cast<const QLabel*>(dialog->Control(marker.id));
      return label != nullptr && !IsBlank(label->text());
    }
  }
  return std::nullopt;
}

bool IsLiveStatus(const QWidget* label) {
  const ControlTemplate* control = TemplateOf(label);
  return control != nullptr && control->link == AccessibleLink::kLiveStatus;
}

QString WithoutMnemonic(QString text) {
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size();
       at = text.indexOf(u'&', at + 1)) {
    text.remove(at, 1);  // "&&" leaves one "&", skipped by the next search
  }
  return text;
}

}  // namespace orvalia::platform
