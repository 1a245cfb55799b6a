// Text from outside the program (typed, pasted, given on the command line or
// read from a downloaded Bible) read as the program's Latin-1, one rule for
// all of them: accents given as separate marks are composed, characters
// nobody sees are dropped, spaces of every width are a space, and the
// typographic forms that have a plain reading take it.
#ifndef ORVALIA_SCRIPTURE_PLAIN_TEXT_H_
#define ORVALIA_SCRIPTURE_PLAIN_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "scripture/encoded_text.h"

namespace orvalia {

struct PlainText {
  static constexpr std::size_t kAllRead = std::string_view::npos;
  // The text read; '?' for each character that has no Latin-1 reading.
  std::string latin1;
  // The byte offset, in the UTF-8 given, of the first character without a
  // Latin-1 reading (or of the first byte that is not UTF-8); kAllRead when
  // every character has one.
  std::size_t unreadable_at = kAllRead;
  // Whether what stopped the reading at unreadable_at is bytes that are not
  // UTF-8 at all.
  bool not_utf8 = false;

  bool whole() const { return unreadable_at == kAllRead; }
};

// Reads `utf8` as Latin-1 by the rules above. Tabs and line ends stay as
// they are: what a line is, is each caller's own rule.
PlainText PlainLatin1FromUtf8(Utf8View utf8);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_PLAIN_TEXT_H_
