/*
 * Lists verse hits by searching a testament's raw bytes with TermFinder rather than line by line.
 * Each match is widened to its line, and the chapter's heading line and lines without a leading
 * number are passed over. A match outside the text after the verse number is checked again against
 * that text alone before the hit is handed on. VerseListingInRuns feeds ListVerses whole lines and
 * carries a line cut between runs in carried_ until its newline, or Finish, arrives.
 */
#include "search/verse_listing.h"

#include "search/hit_chapter.h"

namespace orvalia {
namespace {

// The line around `offset`: from after the previous newline to before the
// next one (its CR left out).
struct Line {
  std::size_t start;
  std::size_t end;   // before the line end
  std::size_t next;  // the next line's start
};

// For "1 a CR LF 2 b CR LF" with offset 7 (the b), the newlines at 4 and 9 give start 5, next 10
// and, with the CR dropped, end 8.
Line LineAround(std::string_view file, std::size_t offset) {
  const std::size_t newline_before = file.rfind('\n', offset);
  const std::size_t start =
      newline_before == std::string_view::npos ? 0 : newline_before + 1;
  std::size_t end = file.find('\n', offset);
  const std::size_t next =
      end == std::string_view::npos ? file.size() : end + 1;
  if (end == std::string_view::npos) end = file.size();
  if (end > start && file[end - 1] == '\r') --end;
  return {start, end, next};
}

}  // namespace

long ListVerses(std::string_view file, std::int64_t offset, Testament t,
                ChapterTable table, const TermFinder& finder,
                const std::function<void(const VerseHit&)>& on_hit) {
  long count = 0;
  std::size_t from = 0;
  while (from < file.size()) {
    const std::size_t found = finder.Find(file.substr(from));
    if (found == std::string_view::npos) break;
    const std::size_t match = from + found;
    const Line line = LineAround(file, match);
    // Searching on from the next line lists a line once, however many matches it holds.
    from = line.next;
    const std::int64_t start = offset + static_cast<std::int64_t>(line.start);
    const ChapterIndex chapter =
        HitChapter(table, offset + static_cast<std::int64_t>(line.next));
    if (chapter + 1 < static_cast<ChapterIndex>(table.size()) &&
        start <= static_cast<std::int64_t>(table[chapter])) {
      continue;  // the chapter's heading
    }
    std::string_view text = file.substr(line.start, line.end - line.start);
    int verse = 0;
    std::size_t digits = 0;
    // The loop stops before the number could pass 100000. A line "12 text" gives verse 12, and the
    // one space after the number is dropped.
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' &&
           verse < 100000) {
      verse = verse * 10 + (text[digits++] - '0');
    }
    if (digits == 0) continue;  // not a verse line
    text.remove_prefix(digits);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // The match found lies in the text, or the text is searched by itself.
    const std::size_t text_start = line.end - text.size();
    // A match in the verse number, such as term 3 in line "23 Porque", lies outside the text, so
    // the text is searched by itself.
    const bool match_in_text =
        match >= text_start && match + finder.Length() <= line.end;
    if (!match_in_text && finder.Find(text) == std::string_view::npos) {
      continue;
    }
    const CanonicalBook* book = FindBookOfChapter(t, chapter);
    if (book == nullptr) continue;
    ++count;
    on_hit({book, chapter - book->first_chapter + 1, verse, text});
  }
  return count;
}

void VerseListingInRuns::Take(std::string_view bytes, std::int64_t offset,
                              ChapterTable known) {
  std::size_t from = 0;
  // With carried "xy" and a 100-byte run with newlines at 10 and 70, "xy" plus bytes 0 to 10 are
  // listed first. Bytes 11 to 70 are then listed at offset + 11, and bytes 71 to 99 are carried at
  // offset + 71.
  if (!carried_.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      carried_.append(bytes);
      return;
    }
    carried_.append(bytes.substr(0, end + 1));
    count_ +=
        ListVerses(carried_, carried_offset_, t_, known, finder_, on_hit_);
    carried_.clear();
    from = end + 1;
  }
  const std::size_t last_end = bytes.rfind('\n');
  // whole stays at from when the only newline in the run ended the carried line.
  const std::size_t whole =
      last_end == std::string_view::npos || last_end < from ? from
                                                            : last_end + 1;
  if (whole > from) {
    count_ += ListVerses(bytes.substr(from, whole - from),
                         offset + static_cast<std::int64_t>(from), t_, known,
                         finder_, on_hit_);
  }
  if (whole < bytes.size()) {
    carried_.assign(bytes.substr(whole));
    carried_offset_ = offset + static_cast<std::int64_t>(whole);
  }
}

void VerseListingInRuns::Finish(ChapterTable table) {
  if (carried_.empty()) return;
  count_ += ListVerses(carried_, carried_offset_, t_, table, finder_, on_hit_);
  carried_.clear();
}

void ForEachMatch(
    std::string_view text, const TermFinder& finder, std::size_t term_length,
    const std::function<void(std::size_t, std::size_t)>& on_match) {
  // A zero length would leave from in place and find the same match forever.
  if (term_length == 0) return;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t found = finder.Find(text.substr(from));
    if (found == std::string_view::npos) return;
    on_match(from + found, term_length);
    from += found + term_length;
  }
}

}  // namespace orvalia
