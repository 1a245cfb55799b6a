/*
 * Converts the program's Latin-1 and outside UTF-8 bytes to QString and back, and turns CR LF into
 * the single newlines a Qt edit holds, and back.
 */
#include "platform/qt_text.h"

#include <algorithm>

namespace orvalia::platform {

QString ToQString(Latin1View latin1) {
  return QString::fromLatin1(latin1.data(),
                             static_cast<qsizetype>(latin1.size()));
}

Latin1Text FromQString(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return Latin1Text(
      std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString QStringFromUtf8(Utf8View utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Utf8Text Utf8FromQString(const QString& text) {
  return Utf8Text(text.toStdString());
}

QString ToEditText(Latin1View latin1) {
  QString text = ToQString(latin1);
  // Only CR LF pairs become "\n"; a lone CR stays as it is.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

QString FromEditText(QString text) {
  text.replace(QChar('\n'), QStringLiteral("\r\n"));
  return text;
}

// The min keeps a very large max_chars from turning negative when it is cast to qsizetype; the cut
// counts QString units before the Latin-1 conversion.
std::string Truncated(const QString& text, std::size_t max_chars) {
  return FromQString(text.left(static_cast<qsizetype>(std::min<std::size_t>(
                         max_chars, static_cast<std::size_t>(text.size())))))
      .str();
}

}  // namespace orvalia::platform
