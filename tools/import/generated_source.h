// Writes the C++ source that carries the chapter tables into the program.
#ifndef ORVALIA_TOOLS_IMPORT_GENERATED_SOURCE_H_
#define ORVALIA_TOOLS_IMPORT_GENERATED_SOURCE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tools/import/bible_text.h"

namespace orvalia {

struct GeneratedTables {
  std::vector<std::uint32_t> old_table;  // with its end sentinel
  std::vector<std::uint32_t> new_table;
  std::uint32_t old_position_limit;
  std::uint32_t new_position_limit;
};

std::string GenerateSource(const GeneratedTables& tables,
                           const std::vector<Book>& books);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_GENERATED_SOURCE_H_
