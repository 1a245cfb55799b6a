// Static texts that keep their whole text on their one line (platform
// sources only).
#ifndef ORVALIA_PLATFORM_QT_STATIC_TEXT_H_
#define ORVALIA_PLATFORM_QT_STATIC_TEXT_H_

#include <QFont>

class QLabel;

namespace orvalia::platform {

// The smallest size a static's font gives way to; below it the text is cut.
inline constexpr double kMinStaticTextPoints = 5.0;

// True when the label is one line high in `font`: a static made for a single
// line, whose text must not wrap.
bool IsOneLineStatic(const QLabel& label, const QFont& font);

// Gives a one-line static `font`, or, where its text is wider than the
// static in that font, the largest smaller size of it in which the text
// fits; the text is never wrapped or shortened. A static of several lines
// keeps `font` and wraps at words. Call it again whenever the text changes.
void FitStaticText(QLabel& label, const QFont& font);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_STATIC_TEXT_H_
