// The hits of a scan on their way to the dialog's list. busca.dat is written
// in batches, and a hit is listed only once its record is in the file: so
// the list never shows a hit that a full disk kept out of it. Hits wait
// here until their batch is written, at the latest before the next busy
// cursor frame and at the end of the scan, so that the dialog hears of hits
// and frames in the order the scan met them.
#ifndef ORVALIA_SEARCH_PENDING_HITS_H_
#define ORVALIA_SEARCH_PENDING_HITS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/results_file.h"
#include "search/search_observer.h"

namespace orvalia {

class PendingHits : public SearchObserver {
 public:
  PendingHits(SearchObserver& dialog, ResultsFile& results)
      : dialog_(dialog), results_(results) {}

  // A hit whose line starts at `line_start` in the testament file, with its
  // record just appended to the results file.
  void Add(std::string_view heading, std::int64_t line_start,
           std::int64_t record_start);
  // Writes the gathered records and lists the hits whose records reached
  // the file whole. After a failed write nothing more is written or listed.
  void Deliver();

  // A write failed: the file was cut back to the whole records before it.
  bool Failed() const { return failed_; }
  // Hits listed so far.
  int Delivered() const { return delivered_; }
  // After a failure: where the line of the first hit not stored starts.
  std::int64_t FirstLostLine() const { return first_lost_line_; }

  // SearchObserver: the scan's reports, passed on; a frame comes after the
  // hits found before it.
  void OnScanStart() override { dialog_.OnScanStart(); }
  void OnBusyFrame(int cursor) override {
    Deliver();
    dialog_.OnBusyFrame(cursor);
  }
  void OnHit(std::string_view heading) override { dialog_.OnHit(heading); }

 private:
  struct Hit {
    std::string heading;
    std::int64_t line_start;
    std::int64_t record_start;
  };

  SearchObserver& dialog_;
  ResultsFile& results_;
  std::vector<Hit> waiting_;
  int delivered_ = 0;
  bool failed_ = false;
  std::int64_t first_lost_line_ = 0;
};

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_PENDING_HITS_H_
