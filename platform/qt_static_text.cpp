/*
 * Fits a label's text to its width by shrinking the font in quarter-point steps, using font
 * metrics for both tests; a label two or more lines high wraps at words instead.
 */
#include "platform/qt_static_text.h"

#include <QFontMetricsF>
#include <QLabel>

namespace orvalia::platform {
namespace {

// Steps in which a font gives way, in points.
constexpr double kShrinkStep = 0.25;

bool Fits(const QString& text, const QFont& font, double width) {
  return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

}  // namespace

bool IsOneLineStatic(const QLabel& label, const QFont& font) {
  return label.height() < 2 * QFontMetricsF(font).lineSpacing();
}

void FitStaticText(QLabel& label, const QFont& font) {
  if (!IsOneLineStatic(label, font)) {
    label.setWordWrap(true);
    label.setFont(font);
    return;
  }
  label.setWordWrap(false);
  const QString text = label.text();
  const double width = label.contentsRect().width();
  QFont fitted = font;
  // From 9 points, three steps reach 8.25; the loop stops once the text fits or when one more step
  // would fall under kMinStaticTextPoints, leaving the text cut.
  while (!Fits(text, fitted, width) &&
         fitted.pointSizeF() - kShrinkStep >= kMinStaticTextPoints) {
    fitted.setPointSizeF(fitted.pointSizeF() - kShrinkStep);
  }
  if (label.font() != fitted) label.setFont(fitted);
}

}  // namespace orvalia::platform
