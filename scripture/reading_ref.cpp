/*
 * Turns a chapter index into a ReadingRef covering that chapter's bytes, from its table start to
 * the next start.
 */
#include "scripture/reading_ref.h"

#include <utility>

namespace orvalia {

ReadingRef MakeReadingRef(std::string label, Testament t, ChapterIndex chapter,
                          ChapterTable table) {
  const std::uint32_t start = table[chapter];
  return ReadingRef{std::move(label), t, start, table[chapter + 1] - start};
}

}  // namespace orvalia
