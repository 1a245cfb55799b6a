#include "search/search_engine.h"

#include <cstring>
#include <utility>

#include "scripture/normalize_text.h"
#include "search/busy_animation.h"
#include "search/hit_chapter.h"
#include "search/line_skipper.h"
#include "search/replace_all.h"
#include "search/results_file.h"
#include "search/term_finder.h"

namespace orvalia {
namespace {

// The term as the term field holds it: a zero-terminated text of at most
// kMaxTermLength characters.
std::string TermAsTyped(std::string_view term) {
  term = term.substr(0, term.find('\0'));
  return std::string(term.substr(0, kMaxTermLength));
}

}  // namespace

SearchEngine::SearchEngine(SearchConfig config) : config_(std::move(config)) {
  marked_line_.reserve(2 * kHitTextBufferSize);
}

void SearchEngine::OpenSearchFiles() {
  results_.Close();
  hit_count_ = 0;
  DeleteResultsFile(config_.directory);
  for (Testament t : {Testament::kNew, Testament::kOld}) {
    streams_[Slot(t)].Open(config_.data_directory / TextFileName(t));
  }
}

void SearchEngine::CloseSearchFiles() {
  for (TextReadStream& stream : streams_) stream.Close();
  results_.Close();
}

void SearchEngine::SetConfig(SearchConfig config) {
  config_ = std::move(config);
  ClearResumeTerms();
}

void SearchEngine::ClearResumeTerms() {
  for (std::string& term : resume_terms_) term.clear();
}

bool SearchEngine::StartResultsAfresh() {
  hit_count_ = 0;
  return results_.Create(config_.directory);
}

SearchOutcome SearchEngine::RunSearch(Testament t, std::string_view term,
                                      bool exact, SearchObserver& observer) {
  SearchOutcome outcome;
  // busca.dat holds the latest search only, even one that finds nothing.
  const bool results_open = StartResultsAfresh();

  search_term_ = TermAsTyped(term);
  if (search_term_.empty()) return outcome;
  // Without its files the search would only pretend to have searched.
  TextReadStream& stream = streams_[Slot(t)];
  if (!results_open) {
    outcome.unopened_file = kResultsFileName;
    return outcome;
  }
  if (!stream.IsOpen()) {
    outcome.unopened_file = TextFileName(t);
    return outcome;
  }

  PendingHits hits(observer, results_);
  hits.OnScanStart();
  // An equal term goes on where the previous scan of t stopped.
  if (search_term_ != resume_terms_[Slot(t)]) stream.Seek(0);
  if (stream.Tell() == 0) scan_found_term_[Slot(t)] = false;
  outcome.continued = stream.Tell() != 0 && scan_found_term_[Slot(t)];

  mark_text_ = "[" + search_term_ + "]";
  heading_chapter_ = -1;

  const StreamOffset position_limit = config_.Of(t).position_limit;
  BusyAnimation busy(BusyFrameInterval(t), hits);
  // The term as compared: as typed, or folded in folded mode.
  const TermFinder finder(search_term_, !exact);
  // Lines without the term are passed over in the raw buffer; a term with a
  // newline could only match a line's translated end, so it goes line by
  // line throughout.
  const bool skip_lines = search_term_.find('\n') == std::string::npos;
  while (true) {
    if (skip_lines) SkipLinesWithoutTerm(stream, finder, busy);
    busy.CountReads(1);
    if (hits.Failed()) break;

    const StreamOffset start_of_line = stream.Tell();
    const TextReadStream::LineRead read =
        stream.ReadLine(hit_text_.data(), kLineReadLimit);
    if (read.length == 0 && read.met_end) {
      outcome.reached_end = true;
      break;
    }
    // The line is a zero-terminated text: a zero byte ends it. Looking for
    // the folded term in a folded copy of the line is looking for the term
    // comparing each byte folded, which the finder does in the line itself;
    // in exact mode it compares bytes as they are.
    const std::size_t length = std::strlen(hit_text_.data());
    const std::string_view line(hit_text_.data(), length);
    if (finder.Find(line) != std::string_view::npos) {
      const StreamOffset end_of_line = stream.Tell();
      RecordHit(t, length, start_of_line, end_of_line, hits);
      if (hits.Failed()) break;
      if (end_of_line > position_limit || hit_count_ >= kMaxHits) break;
    }
    if (read.met_end) {
      outcome.reached_end = true;
      break;
    }
  }

  hits.Deliver();
  if (hits.Failed()) {
    // Only the hits stored whole count; the same search again starts with
    // the line of the first one lost.
    stream.Seek(hits.FirstLostLine());
    hit_count_ = hits.Delivered();
    outcome.results_write_failed = true;
    outcome.reached_end = false;
  }

  // Only a scan of t says where a search of t goes on: the other
  // testament's stream may have stopped anywhere, for another term.
  if (outcome.reached_end) resume_terms_[Slot(t)] = search_term_;
  outcome.started = true;
  outcome.hit_count = hit_count_;
  return outcome;
}

void SearchEngine::RecordHit(Testament t, std::size_t length,
                             StreamOffset start_of_line,
                             StreamOffset end_of_line, PendingHits& hits) {
  resume_terms_[Slot(t)] = search_term_;
  scan_found_term_[Slot(t)] = true;

  // Hits come in file order, often several to a chapter, and the file does
  // not change during a search: a chapter's heading is read once a search.
  const ChapterIndex chapter = HitChapter(config_.Of(t).chapters, end_of_line);
  // Line ends, tabs and any other control character go from both.
  if (chapter != heading_chapter_) {
    ReadHeading(t, chapter);
    NormalizeText(hit_heading_.data(), TEXT_REMOVE_CONTROL);
    heading_chapter_ = chapter;
  }
  hit_text_[length] = '\0';
  NormalizeText(hit_text_.data(), TEXT_REMOVE_CONTROL);

  // The record: the line with every occurrence of the term as typed
  // bracketed, also in folded mode, then its line end.
  const std::int64_t record_offset = results_.Size();
  std::size_t stored = std::strlen(hit_text_.data());
  hit_text_[stored++] = '\n';
  hit_text_[stored] = '\0';
  results_.Append(ReplaceAll(std::string_view(hit_text_.data(), stored),
                             search_term_, mark_text_, marked_line_));
  hit_offsets_[hit_count_++] = static_cast<std::int32_t>(record_offset);
  hits.Add(hit_heading_.data(), start_of_line, record_offset);
}

void SearchEngine::ReadHeading(Testament t, ChapterIndex chapter) {
  hit_heading_[0] = '\0';
  const ChapterTable table = config_.Of(t).chapters;
  if (table.empty()) return;
  TextReadStream& stream = streams_[Slot(t)];
  const StreamOffset back = stream.Tell();
  stream.Seek(table[chapter]);
  stream.ReadLine(hit_heading_.data(), kHeadingReadLimit);
  stream.Seek(back);
}

bool SearchEngine::ReadHitText(int index) {
  if (index < 0 || index >= hit_count_ || !results_.IsOpen()) return false;
  std::array<char, kHitReadLimit> record{};
  const std::size_t length =
      results_.ReadLine(hit_offsets_[index], record.data(), kHitReadLimit);
  // Drops the newline of a whole record, or the 511th character of a longer
  // one.
  if (length > 0) record[length - 1] = '\0';
  std::memcpy(hit_text_.data(), record.data(), record.size());
  return true;
}

}  // namespace orvalia
