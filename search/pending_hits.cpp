/*
 * Holds each hit until the batch with its record is flushed, then lists only the hits whose
 * records reached the file whole. Add queues a hit and flushes once the batch is full; Deliver
 * flushes and walks the queue in order.
 */
#include "search/pending_hits.h"

#include <cstddef>

namespace orvalia {

void PendingHits::Add(std::string_view heading, std::int64_t line_start,
                      std::int64_t record_start) {
  if (failed_) return;
  waiting_.push_back({std::string(heading), line_start, record_start});
  if (results_.BatchFull()) Deliver();
}

void PendingHits::Deliver() {
  if (failed_ || waiting_.empty()) return;
  const std::int64_t batch_end = results_.Size();
  const bool written = results_.Flush();
  // A record is whole when it ends within what was stored.
  std::size_t whole = 0;
  while (whole < waiting_.size()) {
    // The last waiting record ends at the size taken before the flush. For example, with records
    // at 100 and 140, a size of 180 and 150 bytes stored, only the first record is listed.
    const std::int64_t record_end = whole + 1 < waiting_.size()
                                        ? waiting_[whole + 1].record_start
                                        : batch_end;
    if (record_end > results_.Stored()) break;
    dialog_.OnHit(waiting_[whole].heading);
    ++delivered_;
    ++whole;
  }
  if (!written && whole < waiting_.size()) {
    failed_ = true;
    first_lost_line_ = waiting_[whole].line_start;
    // Cutting at the first unlisted record drops its partial bytes, so the file keeps only listed
    // hits.
    results_.CutTo(waiting_[whole].record_start);
  }
  waiting_.clear();
}

}  // namespace orvalia
