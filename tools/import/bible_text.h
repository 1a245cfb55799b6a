// The Bible text as the import holds it in memory: Latin-1 verses by book,
// chapter and verse.
#ifndef ORVALIA_TOOLS_IMPORT_BIBLE_TEXT_H_
#define ORVALIA_TOOLS_IMPORT_BIBLE_TEXT_H_

#include <string>
#include <vector>

#include "scripture/canonical_books.h"

namespace orvalia {

struct Book {
  const CanonicalBook* canon;
  std::string file;  // where it was read, for messages
  // chapters[c][v] is verse v + 1 of chapter c + 1, converted to Latin-1;
  // an empty verse is one the source does not have.
  std::vector<std::vector<std::string>> chapters;
};

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_BIBLE_TEXT_H_
