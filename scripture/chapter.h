// A chapter as a value: its whole text, whatever its length, and where each
// verse lies in it. Whoever reads one owns it; no view shares its bytes.
#ifndef ORVALIA_SCRIPTURE_CHAPTER_H_
#define ORVALIA_SCRIPTURE_CHAPTER_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/chapter_text.h"
#include "scripture/testament.h"

namespace orvalia {

// Where a verse's line lies in its chapter's text.
struct VersePosition {
  int number = 0;
  std::size_t offset = 0;  // of the line's first byte (its number)
  std::size_t length = 0;  // of the line, without its line end
  int line_index = 0;      // the heading is line 0
};

struct Chapter {
  Testament testament = Testament::kNew;
  ChapterIndex index = 0;
  ChapterRead read = ChapterRead::kNoFile;
  // The heading line, then one line per verse, each ending as in the file.
  std::string text;
  std::vector<VersePosition> verses;

  // The chapter's first line, without its line end.
  std::string_view Heading() const;
  // The verse's whole line ("16 Porque ..."); empty for a verse it lacks.
  std::string_view VerseLine(int number) const;
  // The verse's text without its number; empty for a verse it lacks.
  std::string_view VerseText(int number) const;
  // The position of verse `number`, or nullptr.
  const VersePosition* Find(int number) const;
};

// Reads chapter `chapter` of `t` whole through the files' own table: the
// bytes from its start to the next chapter's (the last one to the end of
// the file as it was when opened). A chapter that arrives short is its
// caption and kUnreadableChapterNotice, as ReadChapter gives it; a file not
// open, or a chapter the table lacks, is an empty chapter read as kNoFile.
Chapter ReadWholeChapter(const TestamentFiles& files, Testament t,
                         ChapterIndex chapter);

// The verse positions of a chapter's text.
std::vector<VersePosition> FindVersePositions(std::string_view text);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_CHAPTER_H_
