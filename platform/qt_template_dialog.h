// A dialog made from a template, as the code around the dialog sees it: its
// template, its control of each id, and its own widget. The dialog
// implements it and the accessibility code uses it, so that the includes
// run one way: the dialog knows the accessibility code, not the reverse.
// Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_TEMPLATE_DIALOG_H_
#define ORVALIA_PLATFORM_QT_TEMPLATE_DIALOG_H_

#include <QWidget>

#include "platform/dialog.h"
#include "platform/qt_accessible_events.h"

namespace orvalia::platform {

class TemplateDialog {
 public:
  virtual const DialogTemplate& Template() const = 0;
  // The control's widget, lists with every row the program has added;
  // nullptr for an id the template does not hold.
  virtual QWidget* Control(int id) const = 0;
  // The dialog's own widget.
  virtual QWidget* Widget() = 0;
  const QWidget* Widget() const {
    return const_cast<TemplateDialog*>(this)->Widget();
  }
  // Where its accessibility events go.
  virtual AccessibleEventSink& AccessibleEvents() = 0;

 protected:
  ~TemplateDialog() = default;
};

// The dialog `object` is, or nullptr.
inline TemplateDialog* AsTemplateDialog(QObject* object) {
  return dynamic_cast<TemplateDialog*>(object);
}

// The dialog whose control `object` is, or nullptr.
inline TemplateDialog* DialogOfControl(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget != nullptr ? AsTemplateDialog(widget->parentWidget()) : nullptr;
}

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_TEMPLATE_DIALOG_H_
