// The text rules every source goes through: a verse becomes one Latin-1 line.
#ifndef ORVALIA_TOOLS_IMPORT_VERSE_TEXT_H_
#define ORVALIA_TOOLS_IMPORT_VERSE_TEXT_H_

#include <string>
#include <string_view>

namespace orvalia {

// One verse as the data files hold it: Latin-1 on one line, no-break spaces
// and line breaks as spaces, runs of spaces collapsed, none at either end,
// typographic quotes as their ASCII forms and every dash as a hyphen. Any
// other character outside Latin-1, or a control character, throws an
// ImportError that begins with `where`.
std::string ConvertVerse(std::string_view utf8, const std::string& where);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_VERSE_TEXT_H_
