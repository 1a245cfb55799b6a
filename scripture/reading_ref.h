// A catalogue entry naming one whole chapter to show, with a label that
// tells which verses matter.
#ifndef ORVALIA_SCRIPTURE_READING_REF_H_
#define ORVALIA_SCRIPTURE_READING_REF_H_

#include <cstdint>
#include <string>

#include "scripture/testament.h"

namespace orvalia {

struct ReadingRef {
  std::string label;  // e.g. "Todos", "19 a 34"
  Testament testament = Testament::kNew;
  std::uint32_t start = 0;
  std::uint32_t length = 0;
};

// Start is table[i], length table[i + 1] - table[i]. `chapter` must be a
// valid index of the table.
ReadingRef MakeReadingRef(std::string label, Testament t, ChapterIndex chapter,
                          ChapterTable table);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_READING_REF_H_
