// Where the daily reading stands: places written and read back, steps
// across books and testaments, and the history kept between openings.
#include "reading/reading_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvalia {
namespace {

// FormatPlace and ParsePlace must round-trip the first and last chapter of each testament. Strings
// with a missing or extra field, an unknown testament letter, a negative, non-numeric or
// trailing-junk number, or a chapter index equal to the testament's chapter count are refused with
// nullopt.
TEST(ReadingPlaceTest, PlacesRoundTripAndOddTextIsRefused) {
  for (const ReadingPlace& place :
       {ReadingPlace{Testament::kOld, 0, 0},
        ReadingPlace{Testament::kOld, kOldChapterCount - 1, 75},
        ReadingPlace{Testament::kNew, 42, 3},
        ReadingPlace{Testament::kNew, kNewChapterCount - 1, 0}}) {
    EXPECT_EQ(ParsePlace(FormatPlace(place)), place) << FormatPlace(place);
  }
  for (const char* odd : {"", "V", "V ", "X 1 0", "V 1", "V 1 ", "V -1 0",
                          "V 929 0", "N 260 0", "V 1 2 3", "V a 0", "V 1 0x"}) {
    EXPECT_EQ(ParsePlace(odd), std::nullopt) << odd;
  }
}

// StepChapter moves by whole chapters and resets the verse to 0 (Old 49 verse 9 plus one is Old 50
// verse 0). It passes from the last Old chapter to New 0 and back, and gives nullopt past either
// end of the Bible.
TEST(ReadingPlaceTest, StepsRunAcrossBooksAndTestaments) {
  const struct {
    ReadingPlace from;
    int step;
    std::optional<ReadingPlace> to;
  } cases[] = {
      {{Testament::kOld, 49, 9}, 1, ReadingPlace{Testament::kOld, 50, 0}},
      {{Testament::kOld, kOldChapterCount - 1, 0},
       1,
       ReadingPlace{Testament::kNew, 0, 0}},
      {{Testament::kNew, 0, 0},
       -1,
       ReadingPlace{Testament::kOld, kOldChapterCount - 1, 0}},
      {{Testament::kOld, 0, 0}, -1, std::nullopt},
      {{Testament::kNew, kNewChapterCount - 1, 0}, 1, std::nullopt},
      {{Testament::kNew, 5, 0}, -2, ReadingPlace{Testament::kNew, 3, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepChapter(c.from, c.step), c.to)
        << FormatPlace(c.from) << " " << c.step;
  }
}

// Back and Forward walk the visited places and give nullopt at either end; a visit after going
// back drops the places ahead of it, so Forward then has nothing.
TEST(ReadingHistoryTest, WalksBackAndForwardAndANewVisitEndsIt) {
  ReadingHistory history;
  EXPECT_EQ(history.Back(), std::nullopt);
  history.Visit({Testament::kOld, 0, 0});
  history.Visit({Testament::kOld, 1, 0});
  history.Visit({Testament::kOld, 2, 0});
  history.SetTopVerse(7);
  EXPECT_EQ(history.Back(), (ReadingPlace{Testament::kOld, 1, 0}));
  EXPECT_EQ(history.Back(), (ReadingPlace{Testament::kOld, 0, 0}));
  EXPECT_EQ(history.Back(), std::nullopt);
  EXPECT_EQ(history.Forward(), (ReadingPlace{Testament::kOld, 1, 0}));
  history.Visit({Testament::kNew, 3, 0});
  EXPECT_EQ(history.Forward(), std::nullopt);
  EXPECT_EQ(history.Back(), (ReadingPlace{Testament::kOld, 1, 0}));
  // The same chapter again only moves where it is read.
  history.Visit({Testament::kOld, 1, 12});
  EXPECT_EQ(history.Current(), (ReadingPlace{Testament::kOld, 1, 12}));
  EXPECT_EQ(history.Forward(), (ReadingPlace{Testament::kNew, 3, 0}));
}

TEST(ReadingHistoryTest, IsKeptAsOneLineAndBoundedInLength) {
  ReadingHistory history;
  // kMaxHistory + 5 visits, one a chapter, push the first five out, so the oldest kept is Old 5
  // verse 5.
  for (int i = 0; i < static_cast<int>(ReadingHistory::kMaxHistory) + 5; ++i) {
    history.Visit({Testament::kOld, i, i});
  }
  history.Back();
  // Written and parsed again, the history keeps its entries and its current place, which is one
  // back from the newest.
  ReadingHistory again = ReadingHistory::Parse(history.Format());
  EXPECT_EQ(again.Format(), history.Format());
  EXPECT_EQ(again.Current(), history.Current());
  int steps = 0;
  while (again.Back()) ++steps;
  // After the one Back, the current place is the second newest of kMaxHistory entries, so
  // kMaxHistory - 2 more steps reach the oldest.
  EXPECT_EQ(steps, static_cast<int>(ReadingHistory::kMaxHistory) - 2);
  EXPECT_EQ(again.Current(), (ReadingPlace{Testament::kOld, 5, 5}));
  for (const char* odd :
       {"", "0", "1;V 0 0", "0;V 0 0;;", "x;V 0 0", "0;V 0 0;Q 1 1"}) {
    // A malformed line yields an empty history, not a partial one.
    EXPECT_TRUE(ReadingHistory::Parse(odd).Empty()) << odd;
  }
}

}  // namespace
}  // namespace orvalia
