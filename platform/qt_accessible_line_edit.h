// What a screen reader is told of a single-line field. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_ACCESSIBLE_LINE_EDIT_H_
#define ORVALIA_PLATFORM_QT_ACCESSIBLE_LINE_EDIT_H_

class QAccessibleInterface;
class QLineEdit;

namespace orvalia::platform {

QAccessibleInterface* MakeLineEditAccessible(QLineEdit* field);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_ACCESSIBLE_LINE_EDIT_H_
