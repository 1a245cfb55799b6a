// The box "Importar tradução" shows before it imports: the name and the
// abbreviation the translation will have, filled in from the file, a line
// that says why what was typed cannot be used, OK and Cancelar.
#ifndef ORVALIA_APP_IMPORTAR_TEMPLATE_H_
#define ORVALIA_APP_IMPORTAR_TEMPLATE_H_

#include "platform/dialog.h"

namespace orvalia::importar {

inline constexpr int kOk = platform::kIdOk;
inline constexpr int kCancel = platform::kIdCancel;
inline constexpr int kFileLine = 100;
inline constexpr int kNameField = 101;
inline constexpr int kAbbreviationField = 102;
inline constexpr int kRefusalLine = 103;

extern const platform::DialogTemplate kTemplate;

}  // namespace orvalia::importar

#endif  // ORVALIA_APP_IMPORTAR_TEMPLATE_H_
