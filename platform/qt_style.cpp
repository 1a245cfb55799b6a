#include "platform/qt_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace orvalia::platform {
namespace {

// Side of the arrows in pixels, as the style's own.
constexpr int kArrowSize = 16;
// A menu separator's row, in pixels, and the margin of its rule.
constexpr int kSeparatorHeight = 9;
constexpr int kSeparatorMargin = 1;

bool IsMenuSeparator(const QStyleOption* option) {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  return item != nullptr &&
         item->menuItemType == QStyleOptionMenuItem::Separator;
}

// A double chevron pointing right (or down): more items than fit. Drawn in
// the palette's button text colour, so that it shows on dark themes too.
QIcon ExtensionArrow(bool down, const QColor& color) {
  QPixmap pixmap(kArrowSize, kArrowSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 1.5));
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
  const QPalette palette = option != nullptr   ? option->palette
                           : widget != nullptr ? widget->palette()
                                               : QApplication::palette();
  const QColor color = palette.color(QPalette::ButtonText);
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
      return ExtensionArrow(/*down=*/false, color);
    case SP_ToolBarVerticalExtensionButton:
      return ExtensionArrow(/*down=*/true, color);
    default:
      return QProxyStyle::standardIcon(icon, option, widget);
  }
}

QSize ProgramStyle::sizeFromContents(ContentsType type,
                                     const QStyleOption* option,
                                     const QSize& size,
                                     const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type == CT_MenuItem && IsMenuSeparator(option)) {
    result.setHeight(kSeparatorHeight);
  }
  return result;
}

void ProgramStyle::drawControl(ControlElement element,
                               const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (element != CE_MenuItem || !IsMenuSeparator(option)) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // An etched rule: dark over light, across the menu.
  const QRect row = option->rect;
  const int y = row.center().y();
  painter->save();
  painter->fillRect(row, option->palette.window());
  painter->setPen(option->palette.color(QPalette::Dark));
  painter->drawLine(row.left() + kSeparatorMargin, y,
                    row.right() - kSeparatorMargin, y);
  painter->setPen(option->palette.color(QPalette::Light));
  painter->drawLine(row.left() + kSeparatorMargin, y + 1,
                    row.right() - kSeparatorMargin, y + 1);
  painter->restore();
}

}  // namespace orvalia::platform
