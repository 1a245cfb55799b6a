// The prophecies browser's dialog template and its control ids.
#ifndef ORVALIA_PROPHECIES_DIALOG_PROFECIAS_TEMPLATE_H_
#define ORVALIA_PROPHECIES_DIALOG_PROFECIAS_TEMPLATE_H_

#include "platform/dialog.h"

namespace orvalia::profecias {

inline constexpr int kClose = 2;
// These ids only need to differ from one another within this dialog. kTemplate's controls and
// ProphecyDialogProc's switch both name controls through them.
inline constexpr int kProphecyList = 1000;
inline constexpr int kProphecyText = 1001;
// A hidden, read-only edit in the template that no command of the dialog's procedure refers to.
inline constexpr int kPrintLayout = 1002;
inline constexpr int kFulfilmentList = 1010;
inline constexpr int kFulfilmentText = 1011;
inline constexpr int kPrintFulfilment = 1023;
inline constexpr int kCopyFulfilment = 1032;
inline constexpr int kProphecyLabel = 1048;
inline constexpr int kFulfilmentLabel = 1049;
inline constexpr int kCopyProphecy = 1050;
inline constexpr int kPrintProphecy = 1051;

// Defined beside its control list, whose order is the Tab order.
extern const platform::DialogTemplate kTemplate;

}  // namespace orvalia::profecias

#endif  // ORVALIA_PROPHECIES_DIALOG_PROFECIAS_TEMPLATE_H_
