#include "scripture/chapter_verses.h"

#include <algorithm>

namespace orvalia {

const VerseLine* ChapterVerses::Find(int number) const {
  for (const VerseLine& verse : verses) {
    if (verse.number == number) return &verse;
  }
  return nullptr;
}

int ChapterVerses::LastNumber() const {
  int last = 0;
  // Returns 0 when there are no verses; it gives the largest number, not the last line's.
  for (const VerseLine& verse : verses) last = std::max(last, verse.number);
  return last;
}

ChapterVerses SplitChapter(std::string_view chapter) {
  // Verse numbers past this are not verse numbers.
  constexpr int kLargestVerse = 9999;
  ChapterVerses result;
  std::size_t offset = 0;
  int line_index = 0;
  while (offset < chapter.size()) {
    std::size_t end = chapter.find('\n', offset);
    const std::size_t next =
        end == std::string_view::npos ? chapter.size() : end + 1;
    if (end == std::string_view::npos) end = chapter.size();
    std::string_view line = chapter.substr(offset, end - offset);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line_index == 0) {
      result.heading = line;
    } else {
      std::size_t digits = 0;
      int number = 0;
      // Stops once number passes 9999, so a long digit run cannot overflow. For example, "10000 a"
      // reaches 10000, leaves the loop and is rejected below.
      while (digits < line.size() && line[digits] >= '0' &&
             line[digits] <= '9' && number <= kLargestVerse) {
        number = number * 10 + (line[digits] - '0');
        ++digits;
      }
      if (digits > 0 && number <= kLargestVerse) {
        std::string_view text = line.substr(digits);
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        result.verses.push_back({number, line, text, offset, line_index});
      }
    }
    ++line_index;
    offset = next;
  }
  return result;
}

}  // namespace orvalia
