// The program's Latin-1 text as Qt strings and back, and the outside's
// UTF-8 (file names) the same way. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_TEXT_H_
#define ORVALIA_PLATFORM_QT_TEXT_H_

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

#include "scripture/encoded_text.h"

namespace orvalia::platform {

QString ToQString(Latin1View latin1);
// A character outside Latin-1 becomes '?'.
Latin1Text FromQString(const QString& text);

QString QStringFromUtf8(Utf8View utf8);
Utf8Text Utf8FromQString(const QString& text);

// A multi-line edit holds its text with "\n"; the program's is CR LF.
QString ToEditText(Latin1View latin1);
QString FromEditText(QString text);

// At most `max_chars` characters of `text`, in Latin-1.
std::string Truncated(const QString& text, std::size_t max_chars);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_TEXT_H_
