// Every verse of a testament that holds a term, found in the testament
// file's bytes: the plain listing of the command line, with no hit limit and
// no position limit, and no results file.
#ifndef ORVALIA_SEARCH_VERSE_LISTING_H_
#define ORVALIA_SEARCH_VERSE_LISTING_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "scripture/canonical_books.h"
#include "scripture/testament.h"
#include "search/term_finder.h"

namespace orvalia {

struct VerseHit {
  const CanonicalBook* book = nullptr;
  int chapter = 0;  // within the book, from 1
  int verse = 0;
  std::string_view text;  // the verse after its number, without line end
};

// Calls `on_hit` for every verse line of `lines` whose text holds a match of
// `finder`, in order, and returns how many there were. `lines` are whole
// lines of a testament file (chapters at the offsets of `table`) starting at
// byte `offset` of the file: the whole file, or one piece of it after
// another, each cut after a line end. The chapters' heading lines and the
// verse numbers are not searched.
long ListVerses(std::string_view lines, std::int64_t offset, Testament t,
                ChapterTable table, const TermFinder& finder,
                const std::function<void(const VerseHit&)>& on_hit);

// ListVerses over a testament file handed over in runs of bytes that may
// end anywhere, as a walk passes them (see WalkTestament): the whole lines
// of each run are listed at once, a line cut between runs once its end has
// come, the last line once the file has ended.
class VerseListingInRuns {
 public:
  VerseListingInRuns(Testament t, const TermFinder& finder,
                     std::function<void(const VerseHit&)> on_hit)
      : t_(t), finder_(finder), on_hit_(std::move(on_hit)) {}

  // Bytes [offset, offset + size) of the file, right after those taken
  // before, placed in their chapters by `known` (see TestamentBytes).
  void Take(std::string_view bytes, std::int64_t offset, ChapterTable known);
  // After the last bytes, with the whole table.
  void Finish(ChapterTable table);
  // Verses listed so far.
  long Count() const { return count_; }

 private:
  const Testament t_;
  const TermFinder& finder_;
  const std::function<void(const VerseHit&)> on_hit_;
  std::string carried_;  // the start of a line the next run ends
  std::int64_t carried_offset_ = 0;
  long count_ = 0;
};

// Calls `on_match` with the offset and length of each match of `finder` in
// `text`, left to right, matches not overlapping.
void ForEachMatch(
    std::string_view text, const TermFinder& finder, std::size_t term_length,
    const std::function<void(std::size_t, std::size_t)>& on_match);

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_VERSE_LISTING_H_
