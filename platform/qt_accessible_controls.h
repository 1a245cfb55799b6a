// What a screen reader is told of a dialog and of its buttons, drop-down
// lists and statics. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_ACCESSIBLE_CONTROLS_H_
#define ORVALIA_PLATFORM_QT_ACCESSIBLE_CONTROLS_H_

#include "platform/qt_template_dialog.h"

class QAccessibleInterface;
class QComboBox;
class QLabel;
class QPushButton;

namespace orvalia::platform {

QAccessibleInterface* MakeDialogAccessible(TemplateDialog& dialog);
QAccessibleInterface* MakeButtonAccessible(QPushButton* button);
QAccessibleInterface* MakeComboBoxAccessible(QComboBox* combo);
QAccessibleInterface* MakeStaticAccessible(QLabel* label);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_ACCESSIBLE_CONTROLS_H_
