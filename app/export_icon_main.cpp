// orvalia-export-icon SIZE FILE.png [ICON.svg]: writes the program's icon at
// SIZE x SIZE pixels for the desktop's icon theme. Up to the picture's own
// 32 pixels it is the picture the program shows; larger sizes are drawn
// from the vector drawing, so they stay sharp instead of growing blocks.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

#include "resources/pictures.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: orvalia-export-icon SIZE FILE.png [ICON.svg]\n", stderr);
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size <= 0 || size > 1024) {
    std::fputs("orvalia-export-icon: SIZE must be 1 to 1024\n", stderr);
    return 2;
  }
  const orvalia::platform::Picture& icon = orvalia::resources::GetProgramIcon();
  if (argc == 4 && size > icon.width) {
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[3]));
    if (!drawing.isValid()) {
      std::fprintf(stderr, "orvalia-export-icon: cannot read %s\n", argv[3]);
      return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
      std::fprintf(stderr, "orvalia-export-icon: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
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
