// The busy animation's frames during a scan: one more frame every
// BusyFrameInterval lines read, from 0 to kLastBusyFrame, where it stays.
#ifndef ORVALIA_SEARCH_BUSY_ANIMATION_H_
#define ORVALIA_SEARCH_BUSY_ANIMATION_H_

#include "search/search_limits.h"
#include "search/search_observer.h"

namespace orvalia {

class BusyAnimation {
 public:
  BusyAnimation(int interval, SearchObserver& observer)
      : interval_(interval), observer_(observer) {}

  // Counts `reads` line reads about to be made, one at a time as the scan
  // makes them, and shows a frame whenever the interval is reached. The
  // first frame shown is 0, the one already up since the scan started.
  void CountReads(long reads) {
    while (reads > 0 && Running()) {
      const long to_next = interval_ - counter_;
      if (reads < to_next) {
        counter_ += static_cast<int>(reads);
        return;
      }
      reads -= to_next;
      counter_ = 0;
      observer_.OnBusyFrame(next_frame_++);
    }
  }

  // False once the last frame is up: counting no longer matters.
  bool Running() const { return next_frame_ <= kLastBusyFrame; }

 private:
  const int interval_;
  SearchObserver& observer_;
  int counter_ = 0;
  int next_frame_ = 0;
};

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_BUSY_ANIMATION_H_
