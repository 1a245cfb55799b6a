// How the source formats name the 66 books of the canon.
#ifndef ORVALIA_TOOLS_IMPORT_BOOK_CODES_H_
#define ORVALIA_TOOLS_IMPORT_BOOK_CODES_H_

#include <string_view>

#include "scripture/canonical_books.h"

namespace orvalia {

// The canon's book with this OSIS id ("Gen", "1Sam", "Rev"), or nullptr.
const CanonicalBook* FindOsisBook(std::string_view osis_id);

// The canon's book with this USFM code ("GEN", "1SA", "REV"), or nullptr.
const CanonicalBook* FindUsfmBook(std::string_view code);

// The canon's book with this "abbrev" of the Portuguese JSON Bibles ("gn",
// "1sm", "jó", "ap"), in any letter case, or nullptr.
const CanonicalBook* FindJsonBook(std::string_view abbrev);

// The codes of the canon's book at `index` (0 Genesis to 65 Revelation).
const char* OsisBookId(int index);
const char* UsfmBookCode(int index);
const char* JsonBookAbbreviation(int index);

// The canon's book with this Zefania number (1 Genesis to 66 Revelation),
// or nullptr.
const CanonicalBook* FindZefaniaBook(int number);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_BOOK_CODES_H_
