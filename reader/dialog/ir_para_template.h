// The reader's "Ir para" box: one field for a reference, a line under it
// that says why a reference was refused, OK and Cancelar.
#ifndef ORVALIA_READER_DIALOG_IR_PARA_TEMPLATE_H_
#define ORVALIA_READER_DIALOG_IR_PARA_TEMPLATE_H_

#include "platform/dialog.h"

namespace orvalia::ir_para {

inline constexpr int kOk = platform::kIdOk;
inline constexpr int kCancel = platform::kIdCancel;
inline constexpr int kReferenceField = 100;
inline constexpr int kRefusalLine = 101;

// A reference is short; the field takes no more than this.
inline constexpr int kMaxReferenceLength = 60;

extern const platform::DialogTemplate kTemplate;

}  // namespace orvalia::ir_para

#endif  // ORVALIA_READER_DIALOG_IR_PARA_TEMPLATE_H_
