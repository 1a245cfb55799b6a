// The search engine on small testament files written by the tests: hits,
// headings, records, limits and continuation.
#include "search/search_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "scripture/fold_for_search.h"
#include "scripture/latin1.h"
#include "search/results_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using ::orvalia::testing::TempDir;

struct FixtureChapter {
  std::string heading;
  std::vector<std::string> lines;
};

class RecordingObserver : public SearchObserver {
 public:
  void OnScanStart() override { events.push_back("start"); }
  void OnBusyFrame(int cursor) override {
    events.push_back("frame " + std::to_string(cursor));
  }
  void OnHit(std::string_view heading) override {
    events.push_back("hit");
    headings.emplace_back(heading);
  }

  std::vector<std::string> events;
  std::vector<std::string> headings;
};

// A testament file of numbered chapters "Livro <n>" whose lines are given.
std::vector<FixtureChapter> Chapters(
    const std::vector<std::vector<std::string>>& lines) {
  std::vector<FixtureChapter> chapters;
  for (const auto& chapter_lines : lines) {
    chapters.push_back(
        {"Livro " + std::to_string(chapters.size() + 1), chapter_lines});
  }
  return chapters;
}

class SearchEngineTest : public ::testing::Test {
 protected:
  // Writes the testament's file with CR LF line ends and keeps its chapter
  // table: the chapter starts, then the file size as the end sentinel. The
  // position limit stays past the end unless given. Returns the start of the
  // last chapter.
  std::uint32_t WriteTestament(Testament t,
                               const std::vector<FixtureChapter>& chapters,
                               std::uint32_t position_limit = UINT32_MAX) {
    std::string contents;
    std::vector<std::uint32_t>& table = tables_[t == Testament::kOld ? 0 : 1];
    table.clear();
    for (const FixtureChapter& chapter : chapters) {
      table.push_back(static_cast<std::uint32_t>(contents.size()));
      contents += chapter.heading + "\r\n";
      for (const std::string& line : chapter.lines) contents += line + "\r\n";
    }
    table.push_back(static_cast<std::uint32_t>(contents.size()));
    dir_.Write(TextFileName(t), contents);
    SearchTestamentData& data =
        t == Testament::kOld ? config_.old_testament : config_.new_testament;
    data.chapters = table;
    data.position_limit = position_limit;
    return table[table.size() - 2];
  }

  void SetPositionLimit(Testament t, std::uint32_t position_limit) {
    (t == Testament::kOld ? config_.old_testament : config_.new_testament)
        .position_limit = position_limit;
  }

  // The engine as the dialog holds it, with its files just opened.
  SearchEngine& OpenEngine() {
    config_.directory = config_.data_directory = dir_.path();
    if (engine_ == nullptr) engine_ = std::make_unique<SearchEngine>(config_);
    engine_->OpenSearchFiles();
    return *engine_;
  }

  SearchOutcome Search(Testament t, std::string_view term, bool exact = true) {
    observer_ = RecordingObserver();
    return engine_->RunSearch(t, term, exact, observer_);
  }

  // The records of busca.dat, each checked to end in CR LF.
  std::vector<std::string> Records() const {
    std::string contents = dir_.Read(kResultsFileName);
    std::vector<std::string> records;
    std::size_t at;
    while ((at = contents.find("\r\n")) != std::string::npos) {
      records.push_back(contents.substr(0, at));
      contents.erase(0, at + 2);
    }
    EXPECT_EQ(contents, "") << "a record without its CR LF";
    return records;
  }

  TempDir dir_;
  SearchConfig config_;
  std::vector<std::uint32_t> tables_[2];
  std::unique_ptr<SearchEngine> engine_;
  RecordingObserver observer_;
};

TEST_F(SearchEngineTest, ExactModeMatchesBytesFoldedModeIgnoresAccentAndCase) {
  WriteTestament(Testament::kNew,
                 Chapters({{"1 o Deus da casa", "2 um deus de pedra",
                            "3 nenhum DEUS aqui", "4 sem nada"}}));
  OpenEngine();

  SearchOutcome outcome = Search(Testament::kNew, "deus", true);
  EXPECT_TRUE(outcome.started);
  EXPECT_EQ(outcome.hit_count, 1);
  EXPECT_TRUE(outcome.reached_end);
  EXPECT_EQ(Records(), std::vector<std::string>{"2 um [deus] de pedra"});

  engine_->ClearResumeTerms();
  outcome = Search(Testament::kNew, "deus", false);
  EXPECT_EQ(outcome.hit_count, 3);
  // Only the literal occurrence is bracketed.
  EXPECT_EQ(Records(), (std::vector<std::string>{"1 o Deus da casa",
                                                 "2 um [deus] de pedra",
                                                 "3 nenhum DEUS aqui"}));
}

TEST_F(SearchEngineTest, FoldedModeFoldsOnlyThePortugueseAccents) {
  const std::vector<std::string> lines = {
      "CORAÇÃO"_latin1, "coracao", "Coração"_latin1, "NIÑO"_latin1,
      "niño"_latin1,    "nino",    "café"_latin1,    "cafè"_latin1};
  WriteTestament(Testament::kOld, Chapters({lines}));
  OpenEngine();
  const struct {
    const char* term;
    std::vector<std::string> hits;
  } cases[] = {
      // Brackets only where the term occurs as typed.
      {"coracao", {lines[0], "[coracao]", lines[2]}},
      {"CORAÇÃO"_latin1, {"[CORAÇÃO]"_latin1, lines[1], lines[2]}},
      {"ção"_latin1, {lines[0], lines[1], "Cora[ção]"_latin1}},
      {"niño"_latin1, {"[niño]"_latin1}},  // ñ matches only itself
      {"nino", {"[nino]"}},
      {"CAFE", {lines[6]}},  // è is not folded
  };
  for (const auto& c : cases) {
    engine_->ClearResumeTerms();
    const SearchOutcome outcome = Search(Testament::kOld, c.term, false);
    std::vector<std::string> expected;
    for (const std::string& hit : c.hits) expected.push_back(hit);
    EXPECT_EQ(outcome.hit_count, static_cast<int>(c.hits.size())) << c.term;
    EXPECT_EQ(Records(), expected) << c.term;
  }
}

TEST_F(SearchEngineTest, RecordsMarkEveryOccurrenceAndLoseControlCharacters) {
  WriteTestament(Testament::kNew,
                 Chapters({{"1 pao e pao e\tpao", "2 o pão"_latin1, "3 pa o",
                            "4 paopao"}}));
  OpenEngine();
  const SearchOutcome outcome = Search(Testament::kNew, "pao");
  EXPECT_EQ(outcome.hit_count, 2);
  EXPECT_EQ(observer_.headings,
            (std::vector<std::string>{"Livro 1", "Livro 1"}));
  EXPECT_EQ(Records(), (std::vector<std::string>{"1 [pao] e [pao] e[pao]",
                                                 "4 [pao][pao]"}));

  // A term with a space matches within one line only.
  engine_->ClearResumeTerms();
  EXPECT_EQ(Search(Testament::kNew, "pa o").hit_count, 1);
  EXPECT_EQ(Search(Testament::kNew, "pao 2").hit_count, 0);
}

TEST_F(SearchEngineTest, EachHitIsHeadedByTheChapterThatHoldsItsLine) {
  std::vector<FixtureChapter> chapters = {
      {"Livro 1", {"1 alvo no fim"}},
      {"Livro 2 alvo", {"1 nada", "2 alvo"}},
      {"Li\tvro 3", {"1 alvo"}},
      {"Livro 4", {"1 nada", "2 alvo"}},
      {std::string(200, 'H'), {"1 alvo"}},
  };
  WriteTestament(Testament::kNew, chapters);
  OpenEngine();
  EXPECT_EQ(Search(Testament::kNew, "alvo").hit_count, 6);
  EXPECT_EQ(observer_.headings,
            (std::vector<std::string>{
                "Livro 1",       // last line: its end is the next start
                "Livro 2 alvo",  // the heading line itself
                "Livro 2 alvo",
                "Livro 3",                         // without its tab
                "Livro 4", std::string(127, 'H'),  // last chapter, cut to 127
            }));
}

TEST_F(SearchEngineTest, LinesLongerThanTheLimitAreSearchedAndStoredInPieces) {
  std::string line(600, '.');
  line.replace(10, 4, "alvo");   // in the first piece
  line.replace(537, 4, "alvo");  // across the cut at 539: not found
  line.replace(590, 4, "alvo");  // in the second piece
  WriteTestament(Testament::kNew, Chapters({{line}}));
  OpenEngine();
  EXPECT_EQ(Search(Testament::kNew, "alvo").hit_count, 2);
  const std::vector<std::string> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].size(), 539u + 2);
  EXPECT_EQ(records[1], line.substr(539, 51) + "[alvo]" + line.substr(594));

  // Read back: a record longer than 510 characters comes back cut.
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_EQ(std::string(engine_->HitTextBuffer()), records[0].substr(0, 510));
  ASSERT_TRUE(engine_->ReadHitText(1));
  EXPECT_EQ(std::string(engine_->HitTextBuffer()), records[1]);
}

TEST_F(SearchEngineTest, ACtrlZEndsTheTestament) {
  WriteTestament(Testament::kNew,
                 Chapters({{"1 alvo", "2 nada\x1A", "3 alvo"}, {"1 alvo"}}));
  OpenEngine();
  const SearchOutcome outcome = Search(Testament::kNew, "alvo");
  EXPECT_EQ(outcome.hit_count, 1);
  EXPECT_TRUE(outcome.reached_end);
  EXPECT_EQ(Records(), std::vector<std::string>{"1 [alvo]"});
}

TEST_F(SearchEngineTest, AMarkedLineLongerThanALineIsStoredWhole) {
  WriteTestament(Testament::kNew, Chapters({{std::string(539, 'a')}}));
  OpenEngine();
  EXPECT_EQ(Search(Testament::kNew, "a").hit_count, 1);
  std::string expected;
  for (int i = 0; i < 539; ++i) expected += "[a]";
  EXPECT_EQ(Records(), std::vector<std::string>{expected});
}

TEST_F(SearchEngineTest, ReadHitTextReadsBackThroughTheSearchsOwnFile) {
  WriteTestament(Testament::kOld,
                 Chapters({{"1 um alvo", "2 nada"}, {"1 dois alvo alvo"}}));
  OpenEngine();
  ASSERT_EQ(Search(Testament::kOld, "alvo").hit_count, 2);
  EXPECT_EQ(engine_->HitOffset(0), 0);
  EXPECT_EQ(engine_->HitOffset(1), 13);
  ASSERT_TRUE(engine_->ReadHitText(1));
  EXPECT_STREQ(engine_->HitTextBuffer(), "1 dois [alvo] [alvo]");
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_STREQ(engine_->HitTextBuffer(), "1 um [alvo]");
  EXPECT_FALSE(engine_->ReadHitText(2));
  EXPECT_FALSE(engine_->ReadHitText(-1));

  // Deleted, or replaced by a file that is not this search's: the hits
  // still show their own lines.
  DeleteResultsFile(dir_.path());
  ASSERT_TRUE(engine_->ReadHitText(1));
  EXPECT_STREQ(engine_->HitTextBuffer(), "1 dois [alvo] [alvo]");
  dir_.Write(kResultsFileName, "outra coisa\r\noutra ainda\r\n");
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_STREQ(engine_->HitTextBuffer(), "1 um [alvo]");

  // Once the dialog is gone, so is the file.
  engine_->CloseSearchFiles();
  EXPECT_FALSE(engine_->ReadHitText(0));
  EXPECT_STREQ(engine_->HitTextBuffer(), "1 um [alvo]");
}

TEST_F(SearchEngineTest, TwoEnginesInOneFolderEachShowTheirOwnHits) {
  // Two windows of the program started in the same working folder.
  WriteTestament(Testament::kNew,
                 Chapters({{"1 um alvo", "2 outro verso", "3 mais alvo"}}));
  OpenEngine();
  SearchEngine second(config_);
  second.OpenSearchFiles();

  ASSERT_EQ(Search(Testament::kNew, "alvo").hit_count, 2);
  RecordingObserver observer;
  ASSERT_EQ(
      second.RunSearch(Testament::kNew, "outro", true, observer).hit_count, 1);
  EXPECT_EQ(Records(), std::vector<std::string>{"2 [outro] verso"});

  ASSERT_TRUE(engine_->ReadHitText(1));
  EXPECT_STREQ(engine_->HitTextBuffer(), "3 mais [alvo]");
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_STREQ(engine_->HitTextBuffer(), "1 um [alvo]");
  ASSERT_TRUE(second.ReadHitText(0));
  EXPECT_STREQ(second.HitTextBuffer(), "2 [outro] verso");
}

// What another user may have left in a shared working folder under the
// results file's name.
struct PlantedResultsFile {
  const char* name;
  bool target_exists;  // the link points at a file that exists
};

void PrintTo(const PlantedResultsFile& planted, std::ostream* os) {
  *os << planted.name;
}

class PlantedResultsFileTest
    : public SearchEngineTest,
      public ::testing::WithParamInterface<PlantedResultsFile> {
 protected:
  static constexpr int kRacingSearches = 300;
};

TEST_P(PlantedResultsFileTest, ASearchNeverWritesThroughALink) {
  WriteTestament(Testament::kNew, Chapters({{"1 alvo", "2 nada"}}));
  TempDir elsewhere;
  const std::filesystem::path target = elsewhere.path() / "precioso";
  if (GetParam().target_exists) elsewhere.Write("precioso", "intacto\n");
  const std::filesystem::path planted = dir_.path() / kResultsFileName;
  OpenEngine();

  // Planted before the search, and planted again and again while searches
  // run, so that one lands between the removal of the old file and the
  // creation of the new one.
  std::filesystem::create_symlink(target, planted);
  ASSERT_EQ(Search(Testament::kNew, "alvo").hit_count, 1);
  std::atomic<bool> searching = true;
  std::thread planter([&] {
    while (searching) {
      std::error_code ignored;
      std::filesystem::create_symlink(target, planted, ignored);
    }
  });
  for (int i = 0; i < kRacingSearches; ++i) {
    engine_->ClearResumeTerms();
    Search(Testament::kNew, "alvo");
  }
  searching = false;
  planter.join();

  if (GetParam().target_exists) {
    EXPECT_EQ(elsewhere.Read("precioso"), "intacto\n");
  } else {
    EXPECT_FALSE(std::filesystem::exists(target));
  }
  engine_->ClearResumeTerms();
  ASSERT_EQ(Search(Testament::kNew, "alvo").hit_count, 1);
  const std::filesystem::file_status status =
      std::filesystem::symlink_status(planted);
  EXPECT_EQ(status.type(), std::filesystem::file_type::regular);
  EXPECT_EQ(
      status.permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Records(), std::vector<std::string>{"1 [alvo]"});
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_STREQ(engine_->HitTextBuffer(), "1 [alvo]");
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedResultsFileTest,
    ::testing::Values(PlantedResultsFile{"LinkToAnotherUsersFile", true},
                      PlantedResultsFile{"LinkToAFileNotYetThere", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The previous search's file is emptied in place only while busca.dat is
// that file under no other name and as it was made; else it is made anew,
// as it always was, and what another name or its owner made of it stays.
TEST_F(SearchEngineTest, TheResultsFileIsMadeAnewWhenTheOldOneIsNotOnlyOurs) {
  WriteTestament(Testament::kNew, Chapters({{"1 alvo", "2 outro"}}));
  OpenEngine();
  const std::filesystem::path results = dir_.path() / kResultsFileName;
  TempDir elsewhere;
  const std::filesystem::path kept = elsewhere.path() / "guardado";

  ASSERT_EQ(Search(Testament::kNew, "alvo").hit_count, 1);
  std::filesystem::create_hard_link(results, kept);
  ASSERT_EQ(Search(Testament::kNew, "outro").hit_count, 1);
  EXPECT_EQ(Records(), std::vector<std::string>{"2 [outro]"});
  EXPECT_EQ(elsewhere.Read("guardado"), "1 [alvo]\r\n");

  // Opened to all: the next search's file is its owner's only again.
  std::filesystem::permissions(results, std::filesystem::perms::all);
  ASSERT_EQ(Search(Testament::kNew, "alvo").hit_count, 1);
  EXPECT_EQ(
      std::filesystem::status(results).permissions() &
          std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Records(), std::vector<std::string>{"1 [alvo]"});

  // Emptied in place, the file still holds only the latest search.
  ASSERT_EQ(Search(Testament::kNew, "outro").hit_count, 1);
  EXPECT_EQ(Records(), std::vector<std::string>{"2 [outro]"});
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_STREQ(engine_->HitTextBuffer(), "2 [outro]");
}

TEST_F(SearchEngineTest, AFullDiskStopsTheSearchAtTheLastWholeRecord) {
  std::vector<std::string> lines;
  // More hits than one batch of records holds, and enough lines for busy
  // frames: the failed write comes in the middle of the scan.
  for (int i = 0; i < 2000; ++i) {
    lines.push_back(std::to_string(i + 1) + " alvo " + std::string(90, '.'));
  }
  WriteTestament(Testament::kNew, Chapters({lines}));
  OpenEngine();
  const std::size_t record_size = lines[0].size() + 2 + 2;  // [], CR LF

  SearchOutcome outcome;
  {
    // Room for two records and part of the third.
    testing::ScopedFileSizeLimit full_disk(2 * record_size + record_size / 2);
    outcome = Search(Testament::kNew, "alvo");
  }
  EXPECT_TRUE(outcome.started);
  EXPECT_TRUE(outcome.results_write_failed);
  EXPECT_FALSE(outcome.reached_end);
  EXPECT_EQ(outcome.hit_count, 2);
  EXPECT_EQ(observer_.headings.size(), 2u);
  // The cut third record is gone from the file.
  const std::vector<std::string> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1], "2 [alvo] " + std::string(90, '.'));
  ASSERT_TRUE(engine_->ReadHitText(1));
  EXPECT_EQ(std::string(engine_->HitTextBuffer()), records[1]);

  // With room again, the same search goes on with the hit that was lost.
  outcome = Search(Testament::kNew, "alvo");
  EXPECT_FALSE(outcome.results_write_failed);
  EXPECT_TRUE(outcome.reached_end);
  EXPECT_EQ(outcome.hit_count, 1998);
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_EQ(std::string(engine_->HitTextBuffer()),
            "3 [alvo] " + std::string(90, '.'));
}

TEST_F(SearchEngineTest, AHitPastThePositionLimitStopsTheScanUntilContinued) {
  std::vector<FixtureChapter> chapters = Chapters(
      {{"1 alvo", "2 nada"}, {"1 alvo", "2 alvo", "3 nada", "4 alvo"}});
  // Inside the last chapter, before the end of its first line.
  const std::uint32_t last_chapter_start =
      WriteTestament(Testament::kNew, chapters);
  SetPositionLimit(Testament::kNew, last_chapter_start + 12);
  OpenEngine();

  SearchOutcome outcome = Search(Testament::kNew, "alvo");
  EXPECT_EQ(outcome.hit_count, 2);
  EXPECT_FALSE(outcome.reached_end);
  EXPECT_FALSE(outcome.continued);
  // The same search again lists the next hit, numbered from 0, and so on.
  outcome = Search(Testament::kNew, "alvo");
  EXPECT_EQ(outcome.hit_count, 1);
  EXPECT_FALSE(outcome.reached_end);
  EXPECT_TRUE(outcome.continued);
  EXPECT_EQ(Records(), std::vector<std::string>{"2 [alvo]"});
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_STREQ(engine_->HitTextBuffer(), "2 [alvo]");
  outcome = Search(Testament::kNew, "alvo");
  EXPECT_EQ(outcome.hit_count, 1);
  EXPECT_FALSE(outcome.reached_end);
  outcome = Search(Testament::kNew, "alvo");
  EXPECT_EQ(outcome.hit_count, 0);
  EXPECT_TRUE(outcome.reached_end);
  // After the end, the same term finds nothing more.
  outcome = Search(Testament::kNew, "alvo");
  EXPECT_TRUE(outcome.started);
  EXPECT_EQ(outcome.hit_count, 0);
  EXPECT_TRUE(outcome.reached_end);
  EXPECT_TRUE(outcome.continued);  // nothing more, not nothing at all
  EXPECT_EQ(Records(), std::vector<std::string>{});

  // Any change of the term, or clearing the remembered terms, starts over.
  outcome = Search(Testament::kNew, "Alvo");
  EXPECT_EQ(outcome.hit_count, 0);
  EXPECT_FALSE(outcome.continued);
  // A term never found is not found again, never "no more" of it.
  for (int again = 0; again < 2; ++again) {
    outcome = Search(Testament::kNew, "Alvo");
    EXPECT_EQ(outcome.hit_count, 0);
    EXPECT_TRUE(outcome.reached_end);
    EXPECT_FALSE(outcome.continued);
  }
  EXPECT_EQ(Search(Testament::kNew, "alvo").hit_count, 2);
  engine_->ClearResumeTerms();
  EXPECT_EQ(Search(Testament::kNew, "alvo").hit_count, 2);
  EXPECT_EQ(Search(Testament::kNew, "alv").hit_count, 2);
}

TEST_F(SearchEngineTest, TheHitLimitStopsAtTheLimitAndContinuesFromZero) {
  std::vector<std::vector<std::string>> lines(4);
  for (int i = 0; i < 3500; ++i) {
    lines[i / 1000].push_back(std::to_string(i) + " alvo");
  }
  lines[3].push_back("fim");
  WriteTestament(Testament::kOld, Chapters(lines));
  OpenEngine();

  SearchOutcome outcome = Search(Testament::kOld, "alvo");
  EXPECT_EQ(outcome.hit_count, kMaxHits);
  EXPECT_FALSE(outcome.reached_end);
  EXPECT_EQ(observer_.headings.size(), 3000u);
  EXPECT_EQ(observer_.headings.back(), "Livro 3");
  ASSERT_TRUE(engine_->ReadHitText(2999));
  EXPECT_STREQ(engine_->HitTextBuffer(), "2999 [alvo]");

  outcome = Search(Testament::kOld, "alvo");
  EXPECT_EQ(outcome.hit_count, 500);
  EXPECT_TRUE(outcome.reached_end);
  EXPECT_EQ(engine_->HitOffset(0), 0);
  ASSERT_TRUE(engine_->ReadHitText(0));
  EXPECT_STREQ(engine_->HitTextBuffer(), "3000 [alvo]");
  EXPECT_EQ(Records().size(), 500u);
}

TEST_F(SearchEngineTest, OnlyAScanOfATestamentDecidesWhereItsNextSearchGoesOn) {
  WriteTestament(Testament::kOld,
                 Chapters({{"1 outro", "2 alvo"}, {"1 outro", "2 nada"}}),
                 0);  // every hit stops the Old Testament scan
  WriteTestament(Testament::kNew, Chapters({{"1 outro"}}));
  OpenEngine();

  // Old stops after its "alvo" line.
  EXPECT_EQ(Search(Testament::kOld, "alvo").hit_count, 1);
  // New runs to its end for "outro"; that says nothing about Old.
  EXPECT_TRUE(Search(Testament::kNew, "outro").reached_end);
  // So Old, searched for "outro", starts at its beginning.
  SearchOutcome outcome = Search(Testament::kOld, "outro");
  EXPECT_EQ(outcome.hit_count, 1);
  EXPECT_FALSE(outcome.continued);
  EXPECT_EQ(observer_.headings, std::vector<std::string>{"Livro 1"});
  // And goes on where it stopped when searched for it again.
  outcome = Search(Testament::kOld, "outro");
  EXPECT_TRUE(outcome.continued);
  EXPECT_EQ(observer_.headings, std::vector<std::string>{"Livro 2"});

  // Reopening the files starts both at the beginning whatever is resumed.
  OpenEngine();
  outcome = Search(Testament::kOld, "outro");
  EXPECT_FALSE(outcome.continued);
  EXPECT_EQ(observer_.headings, std::vector<std::string>{"Livro 1"});
  EXPECT_STREQ(engine_->HitTextBuffer(), "1 outro\n");
}

TEST_F(SearchEngineTest, AnEmptyTermSearchesNothingAndChangesNothing) {
  WriteTestament(Testament::kNew, Chapters({{"1 alvo", "2 alvo"}}), 0);
  OpenEngine();
  EXPECT_EQ(Search(Testament::kNew, "alvo").hit_count, 1);

  const SearchOutcome outcome = Search(Testament::kNew, "");
  EXPECT_FALSE(outcome.started);
  EXPECT_EQ(outcome.hit_count, 0);
  EXPECT_TRUE(observer_.events.empty());
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / kResultsFileName));
  EXPECT_EQ(dir_.Read(kResultsFileName), "");
  // The unfinished search still continues.
  EXPECT_EQ(Search(Testament::kNew, "alvo").hit_count, 1);
  EXPECT_EQ(Records(), std::vector<std::string>{"2 [alvo]"});
}

TEST_F(SearchEngineTest, BusyFramesAdvanceEveryIntervalOfLinesUpToTheLast) {
  const int interval = BusyFrameInterval(Testament::kOld);
  std::vector<std::string> lines;
  for (int i = 1; i < 13 * interval; ++i) lines.push_back("linha");
  // Line numbers count the heading as line 1.
  lines[interval - 3] = "alvo antes";   // line interval - 1
  lines[interval - 2] = "alvo depois";  // line interval
  WriteTestament(Testament::kOld, {{"Livro 1", lines}});
  OpenEngine();
  EXPECT_EQ(Search(Testament::kOld, "alvo").hit_count, 2);
  std::vector<std::string> expected = {"start", "hit", "frame 0", "hit"};
  for (int frame = 1; frame <= 10; ++frame) {
    expected.push_back("frame " + std::to_string(frame));
  }
  EXPECT_EQ(observer_.events, expected);
}

TEST_F(SearchEngineTest, ALongLineCountsOneReadForEachPiece) {
  // Heading and 600-character lines: reads 1, then 2k and 2k + 1 for line
  // k's two pieces, so the frame interval ends on line 355's first piece.
  const int interval = BusyFrameInterval(Testament::kNew);
  std::vector<std::string> lines(400, std::string(600, 'x'));
  lines[353].replace(590, 4, "alvo");  // line 354's second piece
  lines[354].replace(0, 4, "alvo");    // line 355's first piece
  ASSERT_EQ(2 * 355, interval);
  WriteTestament(Testament::kNew, {{"Livro 1", lines}});
  OpenEngine();
  EXPECT_EQ(Search(Testament::kNew, "alvo").hit_count, 2);
  EXPECT_EQ(observer_.events,
            (std::vector<std::string>{"start", "hit", "frame 0", "hit"}));
}

// What a search must give, worked out the plain way: every piece the
// stream delivers read one by one and compared whole, nothing passed over.
struct PlainScan {
  std::vector<std::string> records;
  std::vector<std::string> events;
};

PlainScan ScanPieceByPiece(const std::filesystem::path& file,
                           const std::string& term, bool folded,
                           int frame_interval) {
  PlainScan scan;
  scan.events.push_back("start");
  std::string compared_term = term;
  if (folded) FoldForSearch(compared_term.data());
  TextReadStream stream;
  EXPECT_TRUE(stream.Open(file));
  std::vector<char> buffer(kLineReadLimit);
  int frame = 0;
  for (long reads = 1;; ++reads) {
    if (reads % frame_interval == 0 && frame <= kLastBusyFrame) {
      scan.events.push_back("frame " + std::to_string(frame++));
    }
    const TextReadStream::LineRead read =
        stream.ReadLine(buffer.data(), kLineReadLimit);
    if (read.length == 0 && read.met_end) break;
    const std::string piece(buffer.data());  // up to a zero byte
    std::string compared = piece;
    if (folded) FoldForSearch(compared.data());
    if (compared.find(compared_term) != std::string::npos) {
      scan.events.push_back("hit");
      // Control characters go first; the term is marked in what is left.
      std::string kept;
      for (const char c : piece) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
      }
      std::string record;
      for (std::size_t at = 0; at < kept.size();) {
        if (kept.compare(at, term.size(), term) == 0) {
          record += "[" + term + "]";
          at += term.size();
        } else {
          record += kept[at++];
        }
      }
      scan.records.push_back(record);
    }
    if (read.met_end) break;
  }
  return scan;
}

TEST_F(SearchEngineTest, LinesOfAnyLengthGiveTheHitsOfAPlainScan) {
  // Lines from none to hundreds of thousands of characters (many times the
  // stream's buffer), with the term here and there: inside pieces, across
  // their cuts, right at a line's end.
  std::mt19937 random(5);
  const std::vector<std::string> words = {"x", "....", " ",  "alvo", "ALVO",
                                          "a", "lvo",  "\t", "\r"};
  std::uniform_int_distribution<std::size_t> word(0, words.size() - 1);
  std::uniform_int_distribution<int> kind(0, 5);
  for (int round = 0; round < 12; ++round) {
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) {
      const int k = kind(random);
      const std::size_t length = k == 0   ? 300000
                                 : k == 1 ? 539 * (1 + i % 3) - 1 + i % 3
                                          : 1 + static_cast<std::size_t>(i * 7);
      std::string line;
      // Sparse hits in the longest lines, so that many pieces hold none.
      const bool sparse = length > 100000;
      while (line.size() < length) {
        const std::string& w = words[word(random)];
        const bool filler = w == "x" || w == "...." || w == " ";
        line += (sparse && !filler &&
                 std::uniform_int_distribution<int>(0, 3000)(random) != 0)
                    ? "x"
                    : w;
      }
      lines.push_back(line);
    }
    // One line of all without a line end, as some files are made.
    if (round % 3 == 0) {
      std::string joined;
      for (const std::string& line : lines) joined += line;
      lines = {joined};
    }
    WriteTestament(Testament::kNew, {{"Livro 1", lines}});
    OpenEngine();
    for (const auto& [term, exact] :
         {std::pair{"alvo", true}, std::pair{"alvo", false},
          std::pair{"lvo a", true}}) {
      engine_->ClearResumeTerms();
      const PlainScan expected =
          ScanPieceByPiece(dir_.path() / "NOVO.DAT", term, !exact,
                           BusyFrameInterval(Testament::kNew));
      const SearchOutcome outcome = Search(Testament::kNew, term, exact);
      ASSERT_EQ(outcome.hit_count, static_cast<int>(expected.records.size()))
          << "round " << round << " term " << term;
      EXPECT_TRUE(outcome.reached_end);
      EXPECT_EQ(Records(), expected.records) << "round " << round;
      EXPECT_EQ(observer_.events, expected.events) << "round " << round;
    }
  }
}

TEST_F(SearchEngineTest, AFileThatCannotBeOpenedIsReportedNotSearched) {
  WriteTestament(Testament::kNew, Chapters({{"1 alvo"}}));
  OpenEngine();  // VELHO.DAT is missing
  SearchOutcome outcome = Search(Testament::kOld, "alvo");
  EXPECT_FALSE(outcome.started);
  EXPECT_EQ(outcome.unopened_file, "VELHO.DAT");
  EXPECT_TRUE(observer_.events.empty());
  EXPECT_TRUE(Search(Testament::kNew, "alvo").started);

  engine_->CloseSearchFiles();
  EXPECT_EQ(Search(Testament::kNew, "alvo").unopened_file, "NOVO.DAT");

  // busca.dat cannot be created where a folder of that name stands.
  OpenEngine();
  dir_.Write(std::string(kResultsFileName) + "/blocked", "");
  outcome = Search(Testament::kNew, "alvo");
  EXPECT_FALSE(outcome.started);
  EXPECT_EQ(outcome.unopened_file, kResultsFileName);
  EXPECT_FALSE(engine_->ReadHitText(0));
}

TEST_F(SearchEngineTest, OpeningTheSearchFilesDeletesTheResults) {
  WriteTestament(Testament::kNew, Chapters({{"1 alvo"}}));
  dir_.Write(kResultsFileName, "old\r\n");
  OpenEngine();
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / kResultsFileName));
}

}  // namespace
}  // namespace orvalia
