// The widget style of the program (platform sources only).
#ifndef ORVALIA_PLATFORM_QT_STYLE_H_
#define ORVALIA_PLATFORM_QT_STYLE_H_

#include <QProxyStyle>

namespace orvalia::platform {

// The style Qt would use, with two changes. The menu bar's extension arrows
// are drawn by the program: Qt's own are image files, and the first image
// file read loads every image format plugin (GIF, JPEG, ...), which start-up
// can do without. A menu's separator is a plain rule in the middle of its
// own row, where some styles draw a faint line two pixels high.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option,
                         const QSize& size,
                         const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option,
                   QPainter* painter, const QWidget* widget) const override;
};

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_STYLE_H_
