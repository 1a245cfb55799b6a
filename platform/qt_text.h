// The program's Latin-1 text as Qt strings and back. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_TEXT_H_
#define ORVALIA_PLATFORM_QT_TEXT_H_

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace orvalia::platform {

QString ToQString(std::string_view latin1);
// A character outside Latin-1 becomes '?'.
std::string FromQString(const QString& text);

// A multi-line edit holds its text with "\n"; the program's is CR LF.
QString ToEditText(std::string_view latin1);
QString FromEditText(QString text);

// At most `max_chars` characters of `text`, in Latin-1.
std::string Truncated(const QString& text, std::size_t max_chars);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_TEXT_H_
