/*
 * Makes a Qt image of a Picture, the low four bits of each pixel choosing one of its palette's
 * colours.
 */
#include "platform/qt_picture.h"

namespace orvalia::platform {

QImage ToQImage(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      row[x] = picture.palette[picture.At(x, y) & 0x0F];
    }
  }
  return image;
}

}  // namespace orvalia::platform
