// The fixed limits of the keyword search.
#ifndef ORVALIA_SEARCH_SEARCH_LIMITS_H_
#define ORVALIA_SEARCH_SEARCH_LIMITS_H_

#include <cstddef>

#include "scripture/testament.h"

namespace orvalia {

// A term holds at most 127 characters (the term field's limit).
inline constexpr std::size_t kMaxTermLength = 127;

// One line read of the scan: 539 characters and the terminator. A longer
// line arrives in pieces of 539 characters, each searched and stored as a
// line of its own.
inline constexpr std::size_t kLineReadLimit = 540;
inline constexpr std::size_t kMaxLineLength = kLineReadLimit - 1;

// The line just read, plus the newline appended before it is stored, plus
// the terminator.
inline constexpr std::size_t kHitTextBufferSize = kMaxLineLength + 2;

// A hit's heading is its chapter's first line cut to 127 characters.
inline constexpr std::size_t kHeadingReadLimit = 128;

// A stored hit line is read back with room for 511 characters; the last
// one, normally the newline, is dropped, so at most 510 come back.
inline constexpr std::size_t kHitReadLimit = 512;

// A search stops after this many hits; continuing it lists the next ones.
inline constexpr int kMaxHits = 3000;

// A scan's progress as the frames of a busy animation: frame 0 from its
// start, one frame more every BusyFrameInterval lines read, up to the last,
// which stays until the scan ends. The dialog shows each as a cursor.
inline constexpr int kLastBusyFrame = 10;

// Lines read between two busy cursor frames.
constexpr int BusyFrameInterval(Testament t) {
  return t == Testament::kOld ? 2000 : 710;
}

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_SEARCH_LIMITS_H_
