// How the search engine reports to the search dialog while it runs, and what
// a search comes back with.
#ifndef ORVALIA_SEARCH_SEARCH_OBSERVER_H_
#define ORVALIA_SEARCH_SEARCH_OBSERVER_H_

#include <string>
#include <string_view>

namespace orvalia {

class SearchObserver {
 public:
  virtual ~SearchObserver() = default;

  // The scan is about to begin: the term is not empty.
  virtual void OnScanStart() = 0;
  // Show frame `frame` of the busy animation, 0 to kLastBusyFrame.
  virtual void OnBusyFrame(int frame) = 0;
  // Append a new hit's heading at the end of the hit list; the i-th call of
  // a search (from 0) is hit i.
  virtual void OnHit(std::string_view heading) = 0;
};

struct SearchOutcome {
  // False when nothing was searched: the term was empty, or a file the
  // search needs could not be opened (then named by unopened_file).
  bool started = false;
  // Hits recorded, 0 to kMaxHits.
  int hit_count = 0;
  // True when the scan ended because the testament file was exhausted;
  // false when the position limit or the hit limit ended it.
  bool reached_end = false;
  // True when the scan started past the beginning of the file, going on
  // from a previous search of the same term that found it: finding nothing
  // then means nothing more, not nothing at all.
  bool continued = false;
  // True when a hit's record could not be written to busca.dat (the disk
  // may be full): the scan stopped there, and only the hits stored whole
  // were listed and counted.
  bool results_write_failed = false;
  // The name of the file that could not be opened, so that the dialog can
  // say why nothing was searched; empty when every file was there.
  std::string unopened_file;
};

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_SEARCH_OBSERVER_H_
