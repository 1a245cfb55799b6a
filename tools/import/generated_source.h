// Writes a C++ source with the chapter tables and the composed texts'
// wording as the import computes them from the Bible text, in namespace
// orvalia::generated. The program builds its own from the data files at
// start-up; the tests compile this one to check that both agree.
#ifndef ORVALIA_TOOLS_IMPORT_GENERATED_SOURCE_H_
#define ORVALIA_TOOLS_IMPORT_GENERATED_SOURCE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "content/composed_texts.h"
#include "tools/import/bible_text.h"

namespace orvalia {

struct GeneratedTables {
  std::vector<std::uint32_t> old_table;  // with its end sentinel
  std::vector<std::uint32_t> new_table;
  std::uint32_t old_position_limit;
  std::uint32_t new_position_limit;
};

// `books` gives the passages their wording. A passage whose book is not
// among them gets none (a partial import, as in tests); a passage whose book
// is there but lacks a quoted verse, or a composed text too long for the
// chapter buffer, puts an #error in the source, so the build stops there
// with the reason.
std::string GenerateSource(const GeneratedTables& tables,
                           const std::vector<Book>& books);

// The wording of one passage: its quoted verses, in order, joined by single
// spaces; or why there is none.
struct PassageWording {
  bool book_found = false;
  std::string wording;  // Latin-1
  std::string error;    // empty when every verse was found
};
PassageWording FindPassageWording(const ComposedLine& passage,
                                  const std::vector<Book>& books);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_GENERATED_SOURCE_H_
