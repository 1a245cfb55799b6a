// A chapter's text as its lines: the heading ("João 3"), then one line per
// verse, "<number> <text>", each ending in CR LF.
#ifndef ORVALIA_SCRIPTURE_CHAPTER_VERSES_H_
#define ORVALIA_SCRIPTURE_CHAPTER_VERSES_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace orvalia {

struct VerseLine {
  int number = 0;
  std::string_view line;   // the whole line, number included, no line end
  std::string_view text;   // after the number and its space
  std::size_t offset = 0;  // of the line's first byte in the chapter
  int line_index = 0;      // the heading is line 0
};

struct ChapterVerses {
  std::string_view heading;
  // Lines that begin with a number, in the order of the text.
  std::vector<VerseLine> verses;

  // The verse numbered `number`, or nullptr.
  const VerseLine* Find(int number) const;
  // The highest verse number; 0 for a chapter without verses.
  int LastNumber() const;
};

// Splits `chapter` (the bytes a chapter read gives) into its lines. A line
// end is CR LF or LF alone; lines that do not begin with a number after the
// heading are not verses and are left out.
ChapterVerses SplitChapter(std::string_view chapter);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_CHAPTER_VERSES_H_
