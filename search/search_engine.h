// The keyword search: scans one testament's text file line by line for a
// term, exactly or with accents and letter case folded, lists each hit by
// its chapter's heading and stores the hit lines in busca.dat. A search that
// stopped at the position limit or after kMaxHits hits goes on, when the
// same term is searched again in the same testament, from the line after
// its last hit.
//
// All of the search's state lives in one SearchEngine, which the search
// dialog keeps for the whole run of the program: the remembered terms and
// the positions of the open streams are what make continuation work across
// searches.
#ifndef ORVALIA_SEARCH_SEARCH_ENGINE_H_
#define ORVALIA_SEARCH_SEARCH_ENGINE_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "scripture/testament.h"
#include "search/pending_hits.h"
#include "search/results_file.h"
#include "search/search_config.h"
#include "search/search_limits.h"
#include "search/search_observer.h"
#include "search/text_stream.h"

namespace orvalia {

class SearchEngine {
 public:
  explicit SearchEngine(SearchConfig config);

  SearchEngine(const SearchEngine&) = delete;
  SearchEngine& operator=(const SearchEngine&) = delete;

  // When the search dialog opens: deletes busca.dat, then opens NOVO.DAT and
  // VELHO.DAT as text streams at their start. A file that cannot be opened
  // makes every search of its testament come back not started.
  void OpenSearchFiles();
  // When the search dialog is dismissed: closes both streams and the
  // latest search's busca.dat.
  void CloseSearchFiles();
  // Searches another data folder's files with its tables from now on; no
  // search continues from before.
  void SetConfig(SearchConfig config);
  // Forgets the terms that continue a search, so that the next search of
  // either testament starts at the beginning of its file.
  void ClearResumeTerms();

  // Creates busca.dat anew, empty, and forgets the latest search's hits, as
  // a search does first; false when it could not be created.
  bool StartResultsAfresh();

  // Runs one search of testament `t` for `term` (cut to kMaxTermLength),
  // exactly when `exact`, else folded. busca.dat is created anew for it. A
  // record that cannot be stored ends the search before its hit is listed,
  // so the hits listed are the whole records stored; the same search again
  // goes on at that hit's line.
  SearchOutcome RunSearch(Testament t, std::string_view term, bool exact,
                          SearchObserver& observer);

  // Reads the stored record of hit `index` of the latest search back into
  // the hit text, without its line end and cut to 510 characters, from the
  // file that search created, even when busca.dat has since been deleted or
  // made anew by someone else. False, with the hit text unchanged, when
  // `index` is not a hit of the latest search or its file is closed.
  bool ReadHitText(int index);

  // The line just read by the scan, or the record last read back.
  const char* HitTextBuffer() const { return hit_text_.data(); }
  // The latest hit's heading.
  const char* HitHeadingBuffer() const { return hit_heading_.data(); }
  // Hits recorded by the latest search.
  int HitCount() const { return hit_count_; }
  // Offset in busca.dat at which the record of hit `index` begins.
  std::int32_t HitOffset(int index) const { return hit_offsets_[index]; }

 private:
  static int Slot(Testament t) { return t == Testament::kOld ? 0 : 1; }

  // Records the line of `hit_text_` (`length` characters), which starts at
  // `start_of_line` and ends at `end_of_line`, as a hit of `t`: its record
  // goes to busca.dat, and the hit to the list once the record is there.
  void RecordHit(Testament t, std::size_t length, StreamOffset start_of_line,
                 StreamOffset end_of_line, PendingHits& hits);
  // Reads the first line of `chapter` into the heading, leaving the stream
  // where it was.
  void ReadHeading(Testament t, ChapterIndex chapter);

  SearchConfig config_;
  std::array<TextReadStream, 2> streams_;
  ResultsFile results_;  // the latest search's busca.dat

  std::string search_term_;  // as typed
  std::string mark_text_;    // the term between square brackets
  // Per testament, the term a new search with an equal term continues, and
  // whether the scan it continues has found it yet.
  std::array<std::string, 2> resume_terms_;
  std::array<bool, 2> scan_found_term_{};

  std::array<char, kHitTextBufferSize> hit_text_{};
  std::array<char, kHeadingReadLimit> hit_heading_{};
  ChapterIndex heading_chapter_ = -1;  // whose heading hit_heading_ holds
  std::string marked_line_;            // ReplaceAll's result area

  std::array<std::int32_t, kMaxHits> hit_offsets_{};
  int hit_count_ = 0;
};

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_SEARCH_ENGINE_H_
