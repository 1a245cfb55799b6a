/*
 * Gives a chapter as an owned Chapter. ReadWholeChapter reads the chapter's bytes through the
 * testament file and its table, with no buffer cap, and replaces a short read with the caption and
 * notice. It then records each verse's offset, length and line with FindVersePositions, which
 * relies on SplitChapter. The accessors return views into `text`, valid only while that Chapter's
 * text is unchanged and still matches its `verses`.
 */
#include "scripture/chapter.h"

#include <algorithm>

#include "scripture/chapter_list.h"
#include "scripture/chapter_verses.h"

namespace orvalia {

std::string_view Chapter::Heading() const {
  const std::string_view all = text;
  std::string_view heading = all.substr(0, all.find('\n'));
  // Drops the CR of a CR LF line end; a text with no line end is all heading.
  if (!heading.empty() && heading.back() == '\r') heading.remove_suffix(1);
  return heading;
}

const VersePosition* Chapter::Find(int number) const {
  const auto found = std::ranges::find(verses, number, &VersePosition::number);
  return found == verses.end() ? nullptr : &*found;
}

std::string_view Chapter::VerseLine(int number) const {
  const VersePosition* verse = Find(number);
  if (verse == nullptr) return {};
  // The offsets were taken from this same text, so `text` and `verses` must always be replaced
  // together.
  return std::string_view(text).substr(verse->offset, verse->length);
}

std::string_view Chapter::VerseText(int number) const {
  const std::string_view line = VerseLine(number);
  // Returns the text after the first space; a line holding only its number gives an empty view.
  const std::size_t space = line.find(' ');
  return space == std::string_view::npos ? std::string_view()
                                         : line.substr(space + 1);
}

std::vector<VersePosition> FindVersePositions(std::string_view text) {
  std::vector<VersePosition> positions;
  for (const orvalia::VerseLine& verse : SplitChapter(text).verses) {
    positions.push_back(
        {verse.number, verse.offset, verse.line.size(), verse.line_index});
  }
  return positions;
}

Chapter ReadWholeChapter(const TestamentFiles& files, Testament t,
                         ChapterIndex chapter) {
  Chapter result;
  result.testament = t;
  result.index = chapter;
  const ChapterTable table = files.Table(t);
  const DataFile& file = files.File(t);
  // A chapter needs its own table entry and the next one as its end. The early return leaves read
  // at its default kNoFile and the text empty.
  if (chapter < 0 || static_cast<std::size_t>(chapter) + 1 >= table.size() ||
      !file.IsOpen()) {
    return result;
  }
  const std::uint32_t start = table[chapter];
  std::uint64_t expected = table[chapter + 1] - start;
  // The last chapter's end lies past the file's end: it runs to the end.
  if (static_cast<std::size_t>(chapter) + 2 == table.size() &&
      start < file.Size()) {
    expected = std::min<std::uint64_t>(expected, file.Size() - start);
  }
  result.text.resize(static_cast<std::size_t>(expected));
  const std::size_t got = file.ReadAt(start, result.text.data(),
                                      static_cast<std::size_t>(expected));
  if (got < expected) {
    // Part of a chapter shown as if it were all of it would mislead.
    result.read = ChapterRead::kUnreadable;
    // The bytes already read are thrown away rather than kept as a partial chapter.
    result.text = FallbackCaption(t, chapter);
    if (!result.text.empty()) result.text += "\r\n";
    result.text.append(kUnreadableChapterNotice).append("\r\n");
  } else {
    result.read = ChapterRead::kWhole;
  }
  result.verses = FindVersePositions(result.text);
  return result;
}

}  // namespace orvalia
