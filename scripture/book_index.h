// The alphabetical book index of each testament.
#ifndef ORVALIA_SCRIPTURE_BOOK_INDEX_H_
#define ORVALIA_SCRIPTURE_BOOK_INDEX_H_

#include <span>

#include "scripture/testament.h"

namespace orvalia {

struct BookEntry {
  const char* name;  // Latin-1, shown exactly as written
  ChapterIndex first_chapter;
};

inline constexpr int kNewBookCount = 27;
inline constexpr int kOldBookCount = 39;

// Rows in display order (alphabetical, fixed).
std::span<const BookEntry> GetBookIndex(Testament t);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_BOOK_INDEX_H_
