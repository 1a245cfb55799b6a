// Finding a book by the name or abbreviation a reader types: "João", "Jo",
// "1 Co", "1Co.", "joao", "Cantares". Texts are Latin-1.
#ifndef ORVALIA_SCRIPTURE_BOOK_NAMES_H_
#define ORVALIA_SCRIPTURE_BOOK_NAMES_H_

#include <string_view>

#include "scripture/canonical_books.h"

namespace orvalia {

struct BookLookup {
  // The book found, or nullptr.
  const CanonicalBook* book = nullptr;
  // With no book found: a second book the name fits as well as `ambiguous`
  // does, e.g. "Fil" fits Filipenses and Filemom. Both nullptr: unknown.
  const CanonicalBook* ambiguous = nullptr;
  const CanonicalBook* ambiguous_other = nullptr;
};

// Letter case, spaces, dots and a space after the book's number never
// matter. Accents are compared first as typed, so that "Jo" is João and
// "Jó" is Jó; only when no name matches that way are they ignored. Last, the
// start of a full name of at least kMinNamePrefix letters is enough when it
// fits one book only ("Gên", "Apoc").
BookLookup FindBook(std::string_view typed_name);

inline constexpr int kMinNamePrefix = 3;

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_BOOK_NAMES_H_
