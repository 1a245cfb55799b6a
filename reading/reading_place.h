// Where the daily reading stands: the chapter shown, how far down it the
// reader had scrolled, and the chapters visited before and after it. Kept
// between openings as short lines of text.
#ifndef ORVALIA_READING_READING_PLACE_H_
#define ORVALIA_READING_READING_PLACE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/testament.h"

namespace orvalia {

struct ReadingPlace {
  Testament testament = Testament::kOld;
  ChapterIndex chapter = 0;  // Gênesis 1 by default
  int top_verse = 0;         // the verse shown at the top; 0: the heading
  bool operator==(const ReadingPlace&) const = default;
};

// "V 18 4" / "N 3 0": testament, chapter index, top verse.
std::string FormatPlace(const ReadingPlace& place);
// nullopt for anything FormatPlace does not write, or a chapter outside
// its testament.
std::optional<ReadingPlace> ParsePlace(std::string_view text);

// The chapter `step` chapters away from `place` in canonical order, across
// books and from one testament into the other; nullopt past either end of
// the Bible. Its top verse is 0.
std::optional<ReadingPlace> StepChapter(const ReadingPlace& place, int step);

// The chapters visited, as a browser's history: a new one ends it after the
// current place; Back and Forward walk it. At most kMaxHistory are kept,
// the oldest dropped first.
class ReadingHistory {
 public:
  static constexpr std::size_t kMaxHistory = 50;

  // Goes to `place`: the same chapter as the current one only updates its
  // top verse.
  void Visit(const ReadingPlace& place);
  // Records the verse at the top of the current chapter.
  void SetTopVerse(int verse);
  // The place one step back or forward, made current; nullopt at an end.
  std::optional<ReadingPlace> Back();
  std::optional<ReadingPlace> Forward();
  std::optional<ReadingPlace> Current() const;
  bool Empty() const { return places_.empty(); }

  // One line: the current position, then the places, apart by ';'.
  std::string Format() const;
  // A history read back; an empty one for text it does not understand.
  static ReadingHistory Parse(std::string_view text);

 private:
  std::vector<ReadingPlace> places_;
  std::size_t at_ = 0;
};

}  // namespace orvalia

#endif  // ORVALIA_READING_READING_PLACE_H_
