#include "platform/qt_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>

namespace orvalia::platform {
namespace {

// Side of the arrows in pixels, as the style's own.
constexpr int kArrowSize = 16;

// A double chevron pointing right (or down): more items than fit.
QIcon ExtensionArrow(bool down) {
  QPixmap pixmap(kArrowSize, kArrowSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
  if (down) {
    painter.translate(kArrowSize, 0);
    painter.rotate(90);
  }
  for (const int x : {4, 9}) {
    QPainterPath chevron;
    chevron.moveTo(x, 4);
    chevron.lineTo(x + 3.5, 8);
    chevron.lineTo(x, 12);
    painter.drawPath(chevron);
  }
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

// The style Qt picked for the application, by name: QProxyStyle takes
// ownership of the one it wraps.
ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon,
                                 const QStyleOption* option,
                                 const QWidget* widget) const {
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
      return ExtensionArrow(/*down=*/false);
    case SP_ToolBarVerticalExtensionButton:
      return ExtensionArrow(/*down=*/true);
    default:
      return QProxyStyle::standardIcon(icon, option, widget);
  }
}

}  // namespace orvalia::platform
