// The text rules every source goes through: a verse becomes one Latin-1 line.
#ifndef ORVALIA_TOOLS_IMPORT_VERSE_TEXT_H_
#define ORVALIA_TOOLS_IMPORT_VERSE_TEXT_H_

#include <string>
#include <string_view>

#include "scripture/encoded_text.h"

namespace orvalia {

// One verse as the data files hold it: Latin-1 on one line, every kind of
// space and line break as a space, runs of spaces collapsed, none at either
// end, invisible characters (controls, zero-width spaces, the byte-order
// mark) dropped, typographic quotes, dashes and the ellipsis as their plain
// forms. Any other character outside Latin-1 throws an ImportError that
// begins with `where` and names the character and its word, or, for a
// letter of another writing system (Greek, Cyrillic, Hebrew ...), the
// writing system instead of the word.
std::string ConvertVerse(Utf8View source, const std::string& where);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_VERSE_TEXT_H_
