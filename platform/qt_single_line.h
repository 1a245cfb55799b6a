// What a single-line field does with the text that enters it and with the
// text the program takes from it. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_SINGLE_LINE_H_
#define ORVALIA_PLATFORM_QT_SINGLE_LINE_H_

#include <QLineEdit>
#include <QValidator>

#include "scripture/plain_text.h"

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

// What the field holds, read as the program's Latin-1 by the rule every
// text from outside follows (accents composed, pasted typographic forms
// and odd spaces made plain, as the import makes them in the Bible text).
PlainText TypedText(const QLineEdit* field);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_SINGLE_LINE_H_
