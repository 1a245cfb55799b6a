// orvalia-export-icon SIZE FILE.png: writes the program's icon, scaled to
// SIZE x SIZE pixels, for the desktop's icon theme.
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "resources/pictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: orvalia-export-icon SIZE FILE.png\n", stderr);
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size <= 0 || size > 1024) {
    std::fputs("orvalia-export-icon: SIZE must be 1 to 1024\n", stderr);
    return 2;
  }
  const orvalia::platform::Picture& icon = orvalia::resources::GetProgramIcon();
  QImage image(icon.width, icon.height, QImage::Format_ARGB32);
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      image.setPixel(x, y, icon.palette[icon.At(x, y)]);
    }
  }
  // Whole-pixel scaling keeps the drawing's crisp edges where it can.
  const QImage scaled =
      image.scaled(size, size, Qt::IgnoreAspectRatio,
                   size % icon.width == 0 ? Qt::FastTransformation
                                          : Qt::SmoothTransformation);
  if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "orvalia-export-icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
