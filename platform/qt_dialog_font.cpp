#include "platform/qt_dialog_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace orvalia::platform {

double DialogFontScale(int screen_width, double pixel_ratio) {
  // Counted in the screen's own pixels: at a higher resolution Qt scales
  // every size by the pixel ratio and reports the screen that much
  // narrower, which must not take the large fonts away (text at 144 dots an
  // inch would then be smaller than at 120).
  const double device_width = screen_width * std::max(pixel_ratio, 1.0);
  return device_width >= kLargeFontScreenWidth ? kLargeFontScale : 1.0;
}

QFont DialogFont(const char* name, int points) {
  // The fonts the templates name do not exist here; one sans-serif family
  // stands in for all of them at the size the template asks for. Screens
  // 1000 pixels wide or more get large fonts (120 instead of 96 dots an
  // inch), as such screens were set up: the wide splash layout and its
  // picture are made for them.
  (void)name;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double scale = screen == nullptr
                           ? 1.0
                           : DialogFontScale(screen->geometry().width(),
                                             screen->devicePixelRatio());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF((points > 0 ? points : 8) * scale);
  return font;
}

DialogUnits DialogUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabet = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  DialogUnits units;
  units.base_x = std::max(1, (alphabet / 26 + 1) / 2);
  units.base_y = std::max(1, metrics.height());
  return units;
}

}  // namespace orvalia::platform
