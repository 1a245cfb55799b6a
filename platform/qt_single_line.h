// What a single-line field does with the text that enters it and with the
// text the program takes from it. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_SINGLE_LINE_H_
#define ORVALIA_PLATFORM_QT_SINGLE_LINE_H_

#include <QString>
#include <QValidator>

namespace orvalia::platform {

// Keeps a single-line field on one line, as such a field does: of text
// pasted, dropped or set, only what comes before its first line end stays.
// A QLineEdit would keep the line ends it is given, and a search would
// then look for a term no line of the text can hold.
class SingleLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// `text` in the form the program's Latin-1 text uses: composed (a letter
// and a combining accent, as pastes often bring them, become the accented
// letter), typographic quotes and dashes and the no-break space made plain
// as the import makes them in the Bible text. Characters that still have
// no Latin-1 form are left as they are.
QString ProgramTextForm(const QString& text);

// True when every character of `text` has a Latin-1 form.
bool IsLatin1(const QString& text);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_SINGLE_LINE_H_
