/*
 * Defines the reading plans and works out which chapters each day of a plan covers, how far a
 * reader has got, and how a plan's state is kept in a small key=value file. EvenRun lays a plan's
 * chapters out as one run. PlanDay cuts that run into near-equal slices by day and, for the
 * month's plan, adds a chapter of Proverbs chosen from the calendar date. ProgressOf walks every
 * day through PlanDay to count chapters and finished days. ReadPlanFile and WritePlanFile share
 * the keys "plano", "inicio" and "lidos" and the "V 12" chapter form, so a written file reads
 * back.
 */
#include "reading/reading_plan.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "scripture/canonical_books.h"
#include "scripture/latin1.h"

namespace orvalia {
namespace {

// Each entry's day count bounds PlanDay and ProgressOf, and its key is what a plan file stores
// after "plano=".
constexpr PlanInfo kPlans[] = {
    {PlanKind::kWholeBibleInAYear, "biblia-ano", "A Bíblia em um ano"_latin1,
     365},
    {PlanKind::kNewTestamentIn90Days, "novo-90", "O Novo Testamento em 90 dias",
     90},
    {PlanKind::kPsalmsAndProverbsInAMonth, "salmos-proverbios",
     "Salmos e Provérbios em um mês"_latin1, 31},
};

// The month's plan: every psalm, and a chapter of Proverbs a day.
constexpr int kPsalmsChapters = 150;
constexpr int kProverbsChapters = 31;

// An unknown source name falls back to the first canonical book instead of failing.
const CanonicalBook& BookNamed(const char* source_name) {
  for (const CanonicalBook& book : GetCanonicalBooks()) {
    if (std::string_view(book.source_name) == source_name) return book;
  }
  return GetCanonicalBooks().front();
}

// The plan's chapters, read evenly over its days, as one run; for the
// month's plan, the Psalms alone (Proverbs go by the calendar).
std::vector<ChapterKey> EvenRun(PlanKind kind) {
  std::vector<ChapterKey> run;
  switch (kind) {
    case PlanKind::kWholeBibleInAYear:
      for (int c = 0; c < kOldChapterCount; ++c) {
        run.push_back({Testament::kOld, c});
      }
      // The whole-Bible plan runs on into the new testament's loop, so its run is every old
      // chapter followed by every new one.
      [[fallthrough]];
    case PlanKind::kNewTestamentIn90Days:
      for (int c = 0; c < kNewChapterCount; ++c) {
        run.push_back({Testament::kNew, c});
      }
      break;
    case PlanKind::kPsalmsAndProverbsInAMonth: {
      const int first = BookNamed("psalms").first_chapter;
      for (int c = 0; c < kPsalmsChapters; ++c) {
        // Chapter indexes count through the whole testament, so the Psalms are the chapters from
        // the book's first_chapter on.
        run.push_back({Testament::kOld, first + c});
      }
      break;
    }
  }
  return run;
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number: "7x" or an empty text fails.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::span<const PlanInfo> Plans() { return kPlans; }

const PlanInfo& InfoOf(PlanKind kind) {
  for (const PlanInfo& info : kPlans) {
    if (info.kind == kind) return info;
  }
  // An unknown kind gets the first plan's info.
  return kPlans[0];
}

std::optional<PlanKind> PlanByKey(std::string_view key) {
  for (const PlanInfo& info : kPlans) {
    if (key == info.key) return info.kind;
  }
  return std::nullopt;
}

// Day 0 is the start date itself, and a date before the start gives a negative day.
int PlanDayOf(Date start, Date today) {
  return static_cast<int>((today - start).count());
}

std::vector<ChapterKey> PlanDay(PlanKind kind, Date start, int day) {
  const int days = InfoOf(kind).days;
  if (day < 0 || day >= days) return {};
  const std::vector<ChapterKey> run = EvenRun(kind);
  const auto count = static_cast<long>(run.size());
  // The slice ends are floored, so the slices cover the run with no gap or overlap. For 150 psalms
  // over 31 days, day 0 takes [0, 4) and day 30 takes [145, 150).
  const long from = day * count / days;
  const long to = (day + 1) * count / days;
  std::vector<ChapterKey> chapters(run.begin() + from, run.begin() + to);
  if (kind == PlanKind::kPsalmsAndProverbsInAMonth) {
    // The chapter of Proverbs numbered as the day of the month.
    const std::chrono::year_month_day date{start + std::chrono::days(day)};
    const int proverb =
        std::min(static_cast<int>(unsigned(date.day())), kProverbsChapters);
    chapters.push_back(
        {Testament::kOld, BookNamed("proverbs").first_chapter + proverb - 1});
  }
  return chapters;
}

PlanProgress ProgressOf(PlanKind kind, Date start, Date today,
                        const std::set<ChapterKey>& read) {
  PlanProgress progress;
  const int days = InfoOf(kind).days;
  // Clamping gives 0 before the plan starts and the plan's length after it ends.
  progress.days_before_today = std::clamp(PlanDayOf(start, today), 0, days);
  progress.days_through_today =
      std::clamp(PlanDayOf(start, today) + 1, 0, days);
  std::set<ChapterKey> counted;
  for (int day = 0; day < days; ++day) {
    // A day counts as done only when every one of its chapters is in `read`.
    bool all = true;
    for (const ChapterKey& chapter : PlanDay(kind, start, day)) {
      const bool done = read.contains(chapter);
      all = all && done;
      // A chapter of Proverbs may come twice in a month.
      if (counted.insert(chapter).second) {
        ++progress.chapters_total;
        if (done) ++progress.chapters_read;
      }
    }
    if (all) ++progress.days_done;
  }
  return progress;
}

std::string FormatDate(Date date) {
  const std::chrono::year_month_day ymd{date};
  char text[16];
  // The year is not padded, but the month and day get two digits each, which matches ParseDate's
  // fixed positions for four-digit years.
  const int year = static_cast<int>(ymd.year());
  const unsigned month = unsigned(ymd.month());
  const unsigned day = unsigned(ymd.day());
  std::string out = std::to_string(year) + "-";
  std::snprintf(text, sizeof text, "%02u-%02u", month, day);
  return out + text;
}

std::optional<Date> ParseDate(std::string_view text) {
  // Only the form YYYY-MM-DD is accepted, with its dashes at positions 4 and 7.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  const auto year = WholeNumber(text.substr(0, 4));
  const auto month = WholeNumber(text.substr(5, 2));
  const auto day = WholeNumber(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(*year),
                                        std::chrono::month(unsigned(*month)),
                                        std::chrono::day(unsigned(*day))};
  // Rejects a month above 12 or a day beyond its month's length.
  if (!ymd.ok()) return std::nullopt;
  return Date(ymd);
}

std::optional<PlanRecord> ReadPlanFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  PlanRecord plan;
  bool kind = false, start = false;
  while (in && std::getline(in, line)) {
    // Removing the '\r' lets files with CRLF line ends parse.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t equals = line.find('=');
    // Lines without '=' and lines with unknown keys are ignored, and a repeated key overrides an
    // earlier one.
    if (equals == std::string::npos) continue;
    const std::string_view key = std::string_view(line).substr(0, equals);
    std::string_view value = std::string_view(line).substr(equals + 1);
    if (key == "plano") {
      const auto found = PlanByKey(value);
      // A bad plan key or start date rejects the whole file, whereas a bad item in the read list
      // is only skipped.
      if (!found) return std::nullopt;
      plan.kind = *found;
      kind = true;
    } else if (key == "inicio") {
      const auto date = ParseDate(value);
      if (!date) return std::nullopt;
      plan.start = *date;
      start = true;
    } else if (key == "lidos") {
      while (!value.empty()) {
        const std::size_t comma = value.find(',');
        const std::string_view item = value.substr(0, comma);
        value = comma == std::string_view::npos ? std::string_view()
                                                : value.substr(comma + 1);
        // Each item must be a testament letter, a space and a chapter index within that testament;
        // anything else is dropped.
        if (item.size() < 3 || item[1] != ' ') continue;
        const auto chapter = WholeNumber(item.substr(2));
        const Testament t = item[0] == 'V' ? Testament::kOld : Testament::kNew;
        if (!chapter || (item[0] != 'V' && item[0] != 'N') || *chapter < 0 ||
            *chapter >= ChapterCount(t)) {
          continue;
        }
        plan.read.insert({t, *chapter});
      }
    }
  }
  // The read list may be absent and is then empty, but the plan and its start are required.
  if (!kind || !start) return std::nullopt;
  return plan;
}

bool WritePlanFile(const std::filesystem::path& file, const PlanRecord& plan) {
  if (file.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return false;
  std::filesystem::path temporary = file;
  // The temporary file sits beside the target, with the process id in its name.
  temporary += ".tmp" + std::to_string(::getpid());
  {
    // This block closes the stream before the rename, so the rename moves a file that is fully
    // written.
    std::ofstream out(temporary, std::ios::trunc);
    out << "plano=" << InfoOf(plan.kind).key << '\n'
        << "inicio=" << FormatDate(plan.start) << '\n'
        << "lidos=";
    bool first = true;
    for (const ChapterKey& chapter : plan.read) {
      out << (first ? "" : ",")
          << (chapter.testament == Testament::kOld ? 'V' : 'N') << ' '
          << chapter.chapter;
      first = false;
    }
    out << '\n';
    out.flush();
    // On a failed write the temporary file is removed and the existing plan file is left as it
    // was.
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  // The target is replaced only after the complete text has been written.
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace orvalia
