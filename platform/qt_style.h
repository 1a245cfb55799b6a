// The widget style of the program (platform sources only).
#ifndef ORVALIA_PLATFORM_QT_STYLE_H_
#define ORVALIA_PLATFORM_QT_STYLE_H_

#include <QProxyStyle>

namespace orvalia::platform {

// The style Qt would use, with the menu bar's extension arrows drawn by the
// program: Qt's own are image files, and the first image file read loads
// every image format plugin (GIF, JPEG, ...), which start-up can do without.
class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_STYLE_H_
