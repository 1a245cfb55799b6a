#include "search/hit_chapter.h"

#include <algorithm>

namespace orvalia {

ChapterIndex HitChapter(ChapterTable table, std::int64_t end_of_line) {
  if (table.size() < 2) return 0;
  const ChapterIndex last = static_cast<ChapterIndex>(table.size()) - 2;
  if (end_of_line > table[last]) return last;
  // The first chapter end (table[c + 1], c from 0) at or after the offset.
  const auto ends = table.subspan(1, static_cast<std::size_t>(last));
  const auto end =
      std::lower_bound(ends.begin(), ends.end(), end_of_line,
                       [](std::uint32_t start, std::int64_t offset) {
                         return static_cast<std::int64_t>(start) < offset;
                       });
  return static_cast<ChapterIndex>(end - ends.begin());
}

}  // namespace orvalia
