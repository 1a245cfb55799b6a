// The 22 Old Testament prophecies set beside the New Testament chapters that
// record their fulfilment, as the prophecies browser lists them.
#ifndef ORVALIA_PROPHECIES_PROPHECY_TABLE_H_
#define ORVALIA_PROPHECIES_PROPHECY_TABLE_H_

#include <array>
#include <cstddef>
#include <span>

#include "scripture/reading_ref.h"
#include "scripture/testament.h"

namespace orvalia {

inline constexpr int kProphecyCount = 22;

// A verse label fits a slot of this size with its terminating zero byte.
inline constexpr std::size_t kVerseLabelSlotSize = 10;

// Each column keeps to one testament, so no entry stores its own.
inline constexpr Testament kProphecyTestament = Testament::kOld;
inline constexpr Testament kFulfilmentTestament = Testament::kNew;

// One side of a pair as the program carries it: the caption its list shows,
// the chapter it names and the verses of that chapter that are meant. Texts
// are Latin-1.
struct ProphecyPassage {
  const char* caption;
  ChapterIndex chapter;
  const char* label;
};

struct ProphecyPair {
  ProphecyPassage prophecy;    // Old Testament
  ProphecyPassage fulfilment;  // New Testament
};

// The fixed pairs, in list order.
std::span<const ProphecyPair, kProphecyCount> GetProphecyPairs();

// A pair resolved against the chapter tables: each side reads its whole
// chapter, and its reference carries its verse label.
struct ProphecyEntry {
  const char* prophecy_caption = "";
  ReadingRef prophecy;
  const char* fulfilment_caption = "";
  ReadingRef fulfilment;
};

using ProphecyTable = std::array<ProphecyEntry, kProphecyCount>;

// Makes both references of every entry, in entry order, from the given
// chapter tables (each must cover the chapters the pairs name).
ProphecyTable BuildProphecyTable(ChapterTable old_table,
                                 ChapterTable new_table);

}  // namespace orvalia

#endif  // ORVALIA_PROPHECIES_PROPHECY_TABLE_H_
