// Which chapter holds a hit line.
#ifndef ORVALIA_SEARCH_HIT_CHAPTER_H_
#define ORVALIA_SEARCH_HIT_CHAPTER_H_

#include <cstdint>

#include "scripture/testament.h"

namespace orvalia {

// `end_of_line` is the byte offset just past the hit line. A line lies inside
// one chapter, so that offset is greater than its chapter's start and at
// most the next chapter's start: the chapter is the c with
// table[c] < end_of_line <= table[c + 1], and every offset past the start of
// the last chapter belongs to the last chapter. The table is the chapter
// starts plus the end sentinel; 0 for a table with no chapter.
ChapterIndex HitChapter(ChapterTable table, std::int64_t end_of_line);

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_HIT_CHAPTER_H_
