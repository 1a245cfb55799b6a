/*
 * Turns reading places and the history of visited chapters into short lines of text and back, and
 * steps through chapters in canonical order. A place is written as "V 18 4". The history is
 * written as its current index, then each place after a ';', so "1;V 0 0;N 5 2" has the second
 * place current. ParsePlace, and ReadingHistory::Parse through it, both consume numbers and their
 * separators from a shared view with TakeNumber. ReadingHistory moves its list and its current
 * index together in Visit, Back, Forward and Parse, so the index stays inside the list whenever
 * the list is not empty.
 */
#include "reading/reading_place.h"

#include <charconv>

namespace orvalia {
namespace {

// Reads a whole non-negative number from `text`, moving past it and one
// separator after it.
std::optional<int> TakeNumber(std::string_view& text, char separator) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes no leading space or '+'. A '-' parses but is then rejected by the sign test,
  // and a number too large for int returns an error.
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end == first || value < 0) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - first));
  // A number at the very end of the text needs no separator; otherwise the character after it must
  // be the separator.
  if (!text.empty()) {
    if (text.front() != separator) return std::nullopt;
    text.remove_prefix(1);
  }
  return value;
}

}  // namespace

std::string FormatPlace(const ReadingPlace& place) {
  return std::string(place.testament == Testament::kOld ? "V " : "N ") +
         std::to_string(place.chapter) + " " + std::to_string(place.top_verse);
}

std::optional<ReadingPlace> ParsePlace(std::string_view text) {
  if (text.size() < 2 || text[1] != ' ') return std::nullopt;
  ReadingPlace place;
  if (text[0] == 'V') {
    place.testament = Testament::kOld;
  } else if (text[0] == 'N') {
    place.testament = Testament::kNew;
  } else {
    return std::nullopt;
  }
  text.remove_prefix(2);
  const std::optional<int> chapter = TakeNumber(text, ' ');
  // A chapter with nothing after it lacks the top verse.
  if (!chapter || text.empty()) return std::nullopt;
  const std::optional<int> top = TakeNumber(text, ' ');
  // Anything left after the top verse makes the whole text invalid.
  if (!top || !text.empty()) return std::nullopt;
  // Chapter indexes count from 0 within their testament, so one must stay below that testament's
  // count.
  if (*chapter >= ChapterCount(place.testament)) return std::nullopt;
  place.chapter = *chapter;
  place.top_verse = *top;
  return place;
}

std::optional<ReadingPlace> StepChapter(const ReadingPlace& place, int step) {
  // Canonical order as one run: the old testament's chapters, then the new.
  int position = place.chapter +
                 (place.testament == Testament::kNew ? kOldChapterCount : 0) +
                 step;
  if (position < 0 || position >= kOldChapterCount + kNewChapterCount) {
    return std::nullopt;
  }
  // Example: the new testament's chapter 0 with step -1 gives kOldChapterCount - 1, the old
  // testament's last chapter. The top verse keeps its default of 0.
  if (position < kOldChapterCount)
    return ReadingPlace{Testament::kOld, position};
  return ReadingPlace{Testament::kNew, position - kOldChapterCount};
}

void ReadingHistory::Visit(const ReadingPlace& place) {
  // Scrolling within the chapter shown adds no entry.
  if (!places_.empty() && places_[at_].testament == place.testament &&
      places_[at_].chapter == place.chapter) {
    places_[at_].top_verse = place.top_verse;
    return;
  }
  // Places after the current one are dropped before appending. From A, B, C with B current,
  // visiting D leaves A, B, D.
  if (!places_.empty()) places_.resize(at_ + 1);
  places_.push_back(place);
  // Dropping the oldest shifts every place down by one, so at_ is set from the size afterwards.
  if (places_.size() > kMaxHistory) places_.erase(places_.begin());
  at_ = places_.size() - 1;
}

void ReadingHistory::SetTopVerse(int verse) {
  if (!places_.empty()) places_[at_].top_verse = verse;
}

std::optional<ReadingPlace> ReadingHistory::Back() {
  if (places_.empty() || at_ == 0) return std::nullopt;
  // The index moves first, and the place it reaches is returned as the new current one.
  return places_[--at_];
}

std::optional<ReadingPlace> ReadingHistory::Forward() {
  if (at_ + 1 >= places_.size()) return std::nullopt;
  return places_[++at_];
}

std::optional<ReadingPlace> ReadingHistory::Current() const {
  if (places_.empty()) return std::nullopt;
  return places_[at_];
}

std::string ReadingHistory::Format() const {
  std::string text = std::to_string(at_);
  for (const ReadingPlace& place : places_) text += ";" + FormatPlace(place);
  return text;
}

ReadingHistory ReadingHistory::Parse(std::string_view text) {
  ReadingHistory history;
  const std::optional<int> at = TakeNumber(text, ';');
  if (!at) return {};
  while (!text.empty()) {
    const std::size_t end = text.find(';');
    const std::optional<ReadingPlace> place = ParsePlace(text.substr(0, end));
    if (!place) return {};
    history.places_.push_back(*place);
    // A text holding more than the cap is refused whole rather than trimmed.
    if (history.places_.size() > kMaxHistory) return {};
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // The stored index must name one of the places read back.
  if (history.places_.empty() ||
      static_cast<std::size_t>(*at) >= history.places_.size()) {
    return {};
  }
  history.at_ = static_cast<std::size_t>(*at);
  return history;
}

}  // namespace orvalia
