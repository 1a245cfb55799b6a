#include "platform/qt_text.h"

#include <algorithm>

namespace orvalia::platform {

QString ToQString(std::string_view latin1) {
  return QString::fromLatin1(latin1.data(),
                             static_cast<qsizetype>(latin1.size()));
}

std::string FromQString(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString ToEditText(std::string_view latin1) {
  QString text = ToQString(latin1);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

QString FromEditText(QString text) {
  text.replace(QChar('\n'), QStringLiteral("\r\n"));
  return text;
}

std::string Truncated(const QString& text, std::size_t max_chars) {
  return FromQString(text.left(static_cast<qsizetype>(std::min<std::size_t>(
      max_chars, static_cast<std::size_t>(text.size())))));
}

}  // namespace orvalia::platform
