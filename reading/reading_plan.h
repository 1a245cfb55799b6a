// Reading plans: which chapters each day of a plan reads, how far the
// reader is against the calendar, and the plan kept as a small file.
#ifndef ORVALIA_READING_READING_PLAN_H_
#define ORVALIA_READING_READING_PLAN_H_

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/scripture_tables.h"

namespace orvalia {

enum class PlanKind {
  kWholeBibleInAYear,         // canonical order, 365 days
  kNewTestamentIn90Days,      // 90 days
  kPsalmsAndProverbsInAMonth  // 31 days; Proverbs by the day of the month
};

struct PlanInfo {
  PlanKind kind;
  const char* key;   // as kept in the file
  const char* name;  // Latin-1, as shown
  int days;
};

std::span<const PlanInfo> Plans();
const PlanInfo& InfoOf(PlanKind kind);
std::optional<PlanKind> PlanByKey(std::string_view key);

using Date = std::chrono::sys_days;

// The chapters of day `day` (0 for the start date) of a plan begun on
// `start`, in reading order; none outside the plan's days. Chapters are
// spread as evenly as whole chapters allow: day d of a plan of C chapters
// in D days reads those from d*C/D up to (d+1)*C/D.
std::vector<ChapterKey> PlanDay(PlanKind kind, Date start, int day);

// Day `today` - `start` of a plan: negative before it begins.
int PlanDayOf(Date start, Date today);

struct PlanProgress {
  int chapters_read = 0;   // of the plan's chapters, marked read
  int chapters_total = 0;  // in the whole plan
  int days_done = 0;       // days whose every chapter is read
  int days_before_today = 0;
  int days_through_today = 0;  // today's included
  // Days read beyond today's (above 0), or days before today still unread
  // (below 0); 0 while today's is all that is left to read.
  int DaysAhead() const {
    if (days_done >= days_through_today) return days_done - days_through_today;
    return days_done >= days_before_today ? 0 : days_done - days_before_today;
  }
};

PlanProgress ProgressOf(PlanKind kind, Date start, Date today,
                        const std::set<ChapterKey>& read);

// What the reader chose and did: kept in the user's data folder.
struct PlanRecord {
  PlanKind kind = PlanKind::kWholeBibleInAYear;
  Date start{};
  std::set<ChapterKey> read;
};

// "plano=..", "inicio=AAAA-MM-DD", "lidos=V 0,V 1,N 3"; nullopt for a
// missing file or one that is not a plan.
std::optional<PlanRecord> ReadPlanFile(const std::filesystem::path& file);
// Replaces the file whole (a new one renamed over it), making its folder.
bool WritePlanFile(const std::filesystem::path& file, const PlanRecord& plan);

std::string FormatDate(Date date);
std::optional<Date> ParseDate(std::string_view text);

}  // namespace orvalia

#endif  // ORVALIA_READING_READING_PLAN_H_
