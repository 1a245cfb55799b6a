// The font a dialog template names, and the pixel size of its dialog units
// in that font. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_DIALOG_FONT_H_
#define ORVALIA_PLATFORM_QT_DIALOG_FONT_H_

#include <QFont>

namespace orvalia::platform {

QFont DialogFont(const char* name, int points);

struct DialogUnits {
  int base_x = 0;  // average character width in pixels
  int base_y = 0;  // character height in pixels
  int X(int units) const { return (units * base_x + 2) / 4; }
  int Y(int units) const { return (units * base_y + 4) / 8; }
};
DialogUnits DialogUnitsOf(const QFont& font);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_DIALOG_FONT_H_
