// The keyword search's dialog template and its control ids.
#ifndef ORVALIA_SEARCH_DIALOG_BUSCA_TEMPLATE_H_
#define ORVALIA_SEARCH_DIALOG_BUSCA_TEMPLATE_H_

#include "platform/dialog.h"

namespace orvalia::busca {

inline constexpr int kClose = 2;
inline constexpr int kHitList = 1000;
inline constexpr int kHitView = 1001;
inline constexpr int kPrintLayout = 1002;
inline constexpr int kTermField = 1011;
inline constexpr int kCountLine = 1013;  // "AGUARDE ..." or the hit count
inline constexpr int kPrint = 1022;
inline constexpr int kSearchNew = 1025;
inline constexpr int kSearchOld = 1026;
inline constexpr int kExactMode = 1029;
inline constexpr int kModeExplanation = 1030;
inline constexpr int kCopy = 1031;

extern const platform::DialogTemplate kTemplate;

}  // namespace orvalia::busca

#endif  // ORVALIA_SEARCH_DIALOG_BUSCA_TEMPLATE_H_
