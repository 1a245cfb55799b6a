#include "platform/qt_single_line.h"

#include <algorithm>

namespace orvalia::platform {
namespace {

bool IsLineEnd(QChar c) {
  switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:  // next line
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator, as rich-text copies end lines
      return true;
    default:
      return false;
  }
}

}  // namespace

QValidator::State SingleLineValidator::validate(QString& input,
                                                int& pos) const {
  const auto first = std::find_if(input.cbegin(), input.cend(), IsLineEnd);
  if (first == input.cend()) return Acceptable;
  // The field never holds a line end, so every one came in with the text
  // just inserted, which ends at the cursor: from its first line end to its
  // end, it goes.
  const auto last =
      std::find_if(input.crbegin(), input.crend(), IsLineEnd).base();
  const qsizetype cut_from = first - input.cbegin();
  const qsizetype cut_to = std::max<qsizetype>(
      std::min<qsizetype>(pos, input.size()), last - input.cbegin());
  input.remove(cut_from, cut_to - cut_from);
  pos = static_cast<int>(cut_from);
  return Acceptable;
}

PlainText TypedText(const QLineEdit* field) {
  return PlainLatin1FromUtf8(Utf8View(field->text().toStdString()));
}

}  // namespace orvalia::platform
