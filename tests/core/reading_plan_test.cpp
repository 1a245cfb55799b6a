// Reading plans: each day's chapters, the whole of each plan read once,
// progress against the calendar, and the plan kept in its file.
#include "reading/reading_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <vector>

#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using std::chrono::December;
using std::chrono::January;
using std::chrono::November;
using std::chrono::year;

// Indexes of Psalm 1 and Proverbs 1 among the Old Testament's chapters, counted from 0; the 150
// psalms lie between them.
constexpr int kPsalm1 = 478;
constexpr int kProverbs1 = 628;

Date On(int y, std::chrono::month m, unsigned d) {
  return Date(year(y) / m / std::chrono::day(d));
}

// Every chapter key from first to last inclusive in one testament; Old(928, 928) is the single
// last Old chapter.
std::vector<ChapterKey> Old(int first, int last) {
  std::vector<ChapterKey> keys;
  for (int c = first; c <= last; ++c) keys.push_back({Testament::kOld, c});
  return keys;
}
std::vector<ChapterKey> New(int first, int last) {
  std::vector<ChapterKey> keys;
  for (int c = first; c <= last; ++c) keys.push_back({Testament::kNew, c});
  return keys;
}
// a is taken by value, so the caller's vector is left as it was.
std::vector<ChapterKey> Join(std::vector<ChapterKey> a,
                             const std::vector<ChapterKey>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// With the plans starting 13 December 2026, day 0 is the first day, and a day past the last or
// before the first gives no chapters. Day 285 of the whole-Bible plan runs from the last Old
// chapter into the first two New ones.
TEST(ReadingPlanTest, EachDayReadsItsShareOfChapters) {
  const Date start = On(2026, December, 13);
  const struct {
    PlanKind kind;
    int day;
    std::vector<ChapterKey> chapters;
  } cases[] = {
      {PlanKind::kWholeBibleInAYear, 0, Old(0, 2)},
      {PlanKind::kWholeBibleInAYear, 285, Join(Old(928, 928), New(0, 1))},
      {PlanKind::kWholeBibleInAYear, 364, New(256, 259)},
      {PlanKind::kWholeBibleInAYear, 365, {}},
      {PlanKind::kWholeBibleInAYear, -1, {}},
      {PlanKind::kNewTestamentIn90Days, 0, New(0, 1)},
      {PlanKind::kNewTestamentIn90Days, 89, New(257, 259)},
      // Proverbs by the day of the month: the 13th, then 12 January.
      {PlanKind::kPsalmsAndProverbsInAMonth, 0,
       Join(Old(kPsalm1, kPsalm1 + 3), Old(kProverbs1 + 12, kProverbs1 + 12))},
      {PlanKind::kPsalmsAndProverbsInAMonth, 30,
       Join(Old(kPsalm1 + 145, kPsalm1 + 149),
            Old(kProverbs1 + 11, kProverbs1 + 11))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlanDay(c.kind, start, c.day), c.chapters)
        << InfoOf(c.kind).key << " day " << c.day;
  }
}

// Over all of a plan's days, every chapter must appear exactly once: 929 + 260 = 1189 for the
// whole Bible, 260 for the New Testament, and 150 psalms plus 31 proverbs for the month plan. A
// day with no chapters fails.
TEST(ReadingPlanTest, EveryPlanReadsItsChaptersOnceInOrder) {
  const Date start = On(2026, January, 1);
  const struct {
    PlanKind kind;
    std::size_t chapters;
  } plans[] = {{PlanKind::kWholeBibleInAYear, 1189},
               {PlanKind::kNewTestamentIn90Days, 260},
               {PlanKind::kPsalmsAndProverbsInAMonth, 150 + 31}};
  for (const auto& plan : plans) {
    std::vector<ChapterKey> all;
    for (int day = 0; day < InfoOf(plan.kind).days; ++day) {
      const auto chapters = PlanDay(plan.kind, start, day);
      EXPECT_FALSE(chapters.empty()) << InfoOf(plan.kind).key << day;
      all.insert(all.end(), chapters.begin(), chapters.end());
    }
    EXPECT_EQ(all.size(), plan.chapters) << InfoOf(plan.kind).key;
    EXPECT_EQ(std::set<ChapterKey>(all.begin(), all.end()).size(),
              plan.chapters);
    // The month plan reads Proverbs by day of the month alongside the psalms, so its keys do not
    // run in one rising order.
    if (plan.kind != PlanKind::kPsalmsAndProverbsInAMonth) {
      EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    }
  }
}

// Progress on the 90-day New Testament plan started 1 December 2026, checked against four whole
// days read or against just the first chapter of day 0.
TEST(ReadingPlanTest, ProgressCountsDaysAheadAndBehind) {
  const Date start = On(2026, December, 1);
  const PlanKind kind = PlanKind::kNewTestamentIn90Days;
  std::set<ChapterKey> four_days;
  for (int day = 0; day < 4; ++day) {
    for (const ChapterKey& c : PlanDay(kind, start, day)) four_days.insert(c);
  }
  const std::set<ChapterKey> part_of_first = {PlanDay(kind, start, 0).front()};
  const int four = static_cast<int>(four_days.size());
  // On 3 December three days are due. With only part of day 0 read, no day is done and DaysAhead
  // is -2, so today's day is not yet counted against it. A year later all 90 days are due, and
  // four done gives -86. Before the start nothing is due.
  const struct {
    Date today;
    const std::set<ChapterKey>* read;
    int due, done, ahead, chapters_read;
  } cases[] = {
      {On(2026, December, 3), &four_days, 3, 4, 1, four},
      {On(2026, December, 3), &part_of_first, 3, 0, -2, 1},
      {On(2026, December, 1), &part_of_first, 1, 0, 0, 1},  // today's to read
      {On(2026, December, 4), &four_days, 4, 4, 0, four},
      {On(2026, November, 30), &part_of_first, 0, 0, 0, 1},
      {On(2027, December, 3), &four_days, 90, 4, -86, four},
  };
  for (const auto& c : cases) {
    const PlanProgress progress = ProgressOf(kind, start, c.today, *c.read);
    EXPECT_EQ(progress.days_through_today, c.due) << FormatDate(c.today);
    EXPECT_EQ(progress.days_done, c.done) << FormatDate(c.today);
    EXPECT_EQ(progress.DaysAhead(), c.ahead) << FormatDate(c.today);
    EXPECT_EQ(progress.chapters_read, c.chapters_read);
    EXPECT_EQ(progress.chapters_total, 260);
  }
}

// The plan goes into a "sub" directory the test never creates, so WritePlanFile must make it; the
// leap-day start and both testaments' keys must come back unchanged.
TEST(ReadingPlanTest, IsKeptInItsFileAndOddFilesAreRefused) {
  testing::TempDir dir;
  const auto file = dir.path() / "sub" / "plano.txt";
  PlanRecord plan;
  plan.kind = PlanKind::kPsalmsAndProverbsInAMonth;
  plan.start = On(2024, std::chrono::February, 29);
  plan.read = {{Testament::kOld, 478}, {Testament::kNew, 259}};
  ASSERT_TRUE(WritePlanFile(file, plan));
  const auto again = ReadPlanFile(file);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->kind, plan.kind);
  EXPECT_EQ(again->start, plan.start);
  EXPECT_EQ(again->read, plan.read);
  // A file missing plano= or inicio=, naming an unknown plan, or giving an impossible or
  // short-form date is refused as a whole.
  for (const char* odd : {"", "plano=biblia-ano\n", "inicio=2026-01-01\n",
                          "plano=outro\ninicio=2026-01-01\n",
                          "plano=novo-90\ninicio=2026-02-30\n",
                          "plano=novo-90\ninicio=26-1-1\n"}) {
    // The temporary stream truncates the file and closes at the end of the statement, so
    // ReadPlanFile sees only the new content.
    std::ofstream(file) << odd;
    EXPECT_FALSE(ReadPlanFile(file)) << odd;
  }
  // Keys in lidos with an unknown testament letter or a chapter out of range are skipped, and the
  // rest of the file is still read.
  std::ofstream(file)
      << "plano=novo-90\ninicio=2026-01-01\nlidos=N 1,X 2,N 999,N 3\n";
  EXPECT_EQ(ReadPlanFile(file)->read,
            (std::set<ChapterKey>{{Testament::kNew, 1}, {Testament::kNew, 3}}));
  // A file that does not exist reads as no plan.
  EXPECT_FALSE(ReadPlanFile(dir.path() / "none"));
}

}  // namespace
}  // namespace orvalia
