// The font a dialog template names, and the pixel size of its dialog units
// in that font. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_DIALOG_FONT_H_
#define ORVALIA_PLATFORM_QT_DIALOG_FONT_H_

#include <QFont>

namespace orvalia::platform {

// Screens this many pixels wide or more get large fonts.
inline constexpr int kLargeFontScreenWidth = 1000;
inline constexpr double kLargeFontScale = 1.25;

// How much larger than its points a dialog font is drawn on a screen
// `screen_width` pixels wide as Qt counts them, whose pixel ratio is
// `pixel_ratio` (1.5 at 144 dots an inch): never smaller on a screen of
// higher resolution.
double DialogFontScale(int screen_width, double pixel_ratio);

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
