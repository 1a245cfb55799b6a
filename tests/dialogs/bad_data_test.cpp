// Every dialog opened and used on damaged data files: nothing crashes or
// hangs, what is intact still shows, and nothing outside the working folder
// is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/qt_dialog.h"
#include "prophecies/dialog/profecias_template.h"
#include "prophecies/dialog/prophecies_dialog.h"
#include "reader/dialog/biblia_template.h"
#include "reader/dialog/reader_dialog.h"
#include "scripture/book_index.h"
#include "scripture/chapter_list.h"
#include "scripture/latin1.h"
#include "search/dialog/busca_template.h"
#include "search/dialog/search_dialog.h"
#include "selfhelp/dialog/ajuda_template.h"
#include "selfhelp/dialog/selfhelp_dialog.h"
#include "tests/support/dialog_text.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/open_dialog.h"
#include "tests/support/real_translation.h"
#include "tests/support/recording_print_target.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_printer.h"
#include "tests/support/watchdog.h"

namespace orvalia {
namespace {

namespace fs = std::filesystem;
using platform::Notification;
using platform::QtDialog;

using testing::kWholeText;
const fs::path kDataDir = ORVALIA_DATA_DIR;
const char* const kDataFiles[] = {"NOVO.DAT", "VELHO.DAT", "NOVO.IDX",
                                  "VELHO.IDX"};

// What a chapter shows in place of its text when the file holds less of it
// than the chapter table says.
const std::string kUnreadableNotice =
    "O texto deste capítulo não pôde ser lido."_latin1;

// Where a testament's text ends short of its chapter table: every chapter
// that reaches past `at` shows its caption and kUnreadableNotice instead.
struct Cut {
  Testament testament;
  std::uint32_t at;
};

// One way of damaging the data: what it does to a copy of the good files.
struct Damage {
  const char* name;
  std::function<void(const fs::path& work)> apply;
  // The testament whose text stays intact, if any, to check it still shows.
  const char* intact_file;
  std::optional<Cut> cut = std::nullopt;
  // Done to the files once each dialog is open.
  std::function<void(const fs::path& work)> while_open = nullptr;
};

void Truncate(const fs::path& file, std::uintmax_t size) {
  fs::resize_file(file, size);
}

void Overwrite(const fs::path& file, std::uintmax_t at, std::string bytes) {
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(at));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Puts something else where the data file `name` was.
void MakeFifo(const fs::path& work, const char* name) {
  fs::remove(work / name);
  ASSERT_EQ(::mkfifo((work / name).c_str(), 0600), 0);
}
void LinkToDevZero(const fs::path& work, const char* name) {
  fs::remove(work / name);
  fs::create_symlink("/dev/zero", work / name);
}

const Damage kDamages[] = {
    {"MissingNewTestament",
     [](const fs::path& w) { fs::remove(w / "NOVO.DAT"); }, "VELHO.DAT"},
    {"EmptyOldTestament",
     [](const fs::path& w) { Truncate(w / "VELHO.DAT", 0); }, "NOVO.DAT",
     Cut{Testament::kOld, 0}},
    {"NewTestamentShorterThanItsTable",
     [](const fs::path& w) { Truncate(w / "NOVO.DAT", 400000); }, "VELHO.DAT",
     Cut{Testament::kNew, 400000}},
    {"CaptionFileWithFewerLines",
     [](const fs::path& w) { Truncate(w / "VELHO.IDX", 1000); }, "NOVO.DAT"},
    {"ZeroBytesInsideAChapter",
     [](const fs::path& w) {
       Overwrite(w / "NOVO.DAT", 100, std::string(50, '\0'));
     },
     "VELHO.DAT"},
    {"OneMegabyteLineWithoutALineEnd",
     [](const fs::path& w) {
       std::ofstream(w / "VELHO.DAT", std::ios::binary | std::ios::trunc)
           << std::string(1 << 20, 'x');
     },
     "NOVO.DAT", Cut{Testament::kOld, 1 << 20}},
    {"NoDataAtAll",
     [](const fs::path& w) {
       for (const char* name : kDataFiles) fs::remove(w / name);
     },
     nullptr},
    {"NewTestamentIsAFifo", [](const fs::path& w) { MakeFifo(w, "NOVO.DAT"); },
     "VELHO.DAT"},
    {"OldCaptionFileIsAFifo",
     [](const fs::path& w) { MakeFifo(w, "VELHO.IDX"); }, "VELHO.DAT"},
    {"OldTestamentLinksToDevZero",
     [](const fs::path& w) { LinkToDevZero(w, "VELHO.DAT"); }, "NOVO.DAT"},
    {"NewCaptionFileLinksToDevZero",
     [](const fs::path& w) { LinkToDevZero(w, "NOVO.IDX"); }, "NOVO.DAT"},
    {"NewTestamentIsAFolder",
     [](const fs::path& w) {
       fs::remove(w / "NOVO.DAT");
       fs::create_directories(w / "NOVO.DAT" / "x");
     },
     "VELHO.DAT"},
    {"OldTestamentShrinksWhileOpen", [](const fs::path&) {}, "NOVO.DAT",
     Cut{Testament::kOld, 1000000},
     [](const fs::path& w) { Truncate(w / "VELHO.DAT", 1000000); }},
};

// Whether a reading of `start` and `length` runs into the cut.
bool ReachesPast(const std::optional<Cut>& cut, Testament t,
                 std::uint32_t start, std::uint32_t length) {
  return cut && cut->testament == t && start + length > cut->at;
}

// A text shown for a chapter: the notice comes as the second line, after
// the chapter's caption, and nothing else comes with it.
void ExpectNoticeIffCut(const std::string& text, bool cut,
                        const std::string& caption) {
  if (cut) {
    EXPECT_EQ(text, caption + "\r\n" + kUnreadableNotice + "\r\n");
  } else {
    EXPECT_EQ(text.find(kUnreadableNotice), std::string::npos) << caption;
  }
}

void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

class BadDataTest : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    work_ = root_.path() / "work";
    fs::create_directories(work_);
    for (const char* name : kDataFiles)
      fs::copy_file(kDataDir / name, work_ / name);
    GetParam().apply(work_);
    cwd_ = std::make_unique<testing::ScopedWorkingDirectory>(work_);
    watchdog_ = std::make_unique<testing::Watchdog>(
        std::chrono::seconds(60),
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    watchdog_.reset();
    cwd_.reset();
    // Only the working folder is there, and in it only the data files and
    // the search's results file.
    std::set<std::string> outside;
    for (const auto& entry : fs::directory_iterator(root_.path())) {
      outside.insert(entry.path().filename().string());
    }
    EXPECT_EQ(outside, std::set<std::string>{"work"});
    for (const auto& entry : fs::directory_iterator(work_)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "busca.dat" ||
                  std::ranges::count(kDataFiles, name) == 1)
          << name;
    }
  }

  std::unique_ptr<QtDialog> Open(const platform::DialogTemplate& t,
                                 platform::DialogProc proc) {
    auto dialog = testing::OpenDialog(t, std::move(proc), nullptr, &printer_);
    if (GetParam().while_open) GetParam().while_open(work_);
    return dialog;
  }

 public:
  // Chooses entry `index` of a list as the user would: selection, then the
  // notification.
  static void Choose(QtDialog& dialog, int id, int index) {
    dialog.SetSelection(id, index);
    dialog.Notify(id, Notification::kSelChange);
  }
  // Prints and copies a view: both must go through whatever it shows.
  void PrintAndCopy(QtDialog& dialog, int print_id, int copy_id) {
    RecordingPrintTarget printer;
    testing::TestPrinter::Sending sending(printer_, &printer);
    dialog.Notify(print_id, Notification::kClicked);
    EXPECT_EQ(printer.jobs_started(), printer.jobs_ended());
    dialog.Notify(copy_id, Notification::kClicked);
  }

  testing::TempDir root_;
  fs::path work_;
  std::unique_ptr<testing::ScopedWorkingDirectory> cwd_;
  std::unique_ptr<testing::Watchdog> watchdog_;
  testing::TestPrinter printer_;
  // Loaded from the good data; the files, read from the working folder,
  // are damaged afterwards.
  const LoadedTranslation translation_ = testing::RealTranslationIn({});
  TestamentFiles files_;
  ChapterTextBuffer chapter_text_{};
  ChapterTextBuffer fulfilment_text_{};
};

TEST_P(BadDataTest, ReaderShowsWhatIsThereAndEveryListStillWorks) {
  ReaderState state{translation_, files_, chapter_text_};
  auto dialog =
      Open(biblia::kTemplate, testing::RunWith(ReaderDialogProc, state));
  ASSERT_EQ(dialog->ItemCount(biblia::kOldChapterList), kOldChapterCount);
  ASSERT_EQ(dialog->ItemCount(biblia::kNewChapterList), kNewChapterCount);
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    const bool old = t == Testament::kOld;
    const int chapters =
        old ? biblia::kOldChapterList : biblia::kNewChapterList;
    for (int i = 0; i < ChapterCount(t); i += 7) Choose(*dialog, chapters, i);
    Choose(*dialog, chapters, ChapterCount(t) - 1);
    const int books = old ? biblia::kOldBookList : biblia::kNewBookList;
    for (int row = 0; row < static_cast<int>(GetBookIndex(t).size()); ++row) {
      Choose(*dialog, books, row);
    }
    const std::string text = dialog->GetText(biblia::kChapterText, kWholeText);
    if (GetParam().intact_file != nullptr &&
        GetParam().intact_file == std::string_view(TextFileName(t))) {
      EXPECT_GT(text.size(), 100u) << "the intact testament still shows";
    }
    PrintAndCopy(*dialog, biblia::kPrint, biblia::kCopy);
    // The chapters on either side of a cut, and the one it falls in.
    const ChapterTable table = testing::RealTranslation().tables.Table(t);
    const std::optional<Cut>& cut = GetParam().cut;
    if (!cut || cut->testament != t) continue;
    const auto cut_chapter = static_cast<ChapterIndex>(
        std::ranges::upper_bound(table, cut->at) - table.begin() - 1);
    for (ChapterIndex c = std::max(0, cut_chapter - 1);
         c <= std::min(cut_chapter + 1, ChapterCount(t) - 1); ++c) {
      Choose(*dialog, chapters, c);
      ExpectNoticeIffCut(dialog->GetText(biblia::kChapterText, kWholeText),
                         ReachesPast(cut, t, table[c], table[c + 1] - table[c]),
                         FallbackCaption(t, c));
    }
  }
  dialog->Notify(biblia::kClose, Notification::kClicked);
  EXPECT_TRUE(dialog->Ended());
  EXPECT_FALSE(files_.IsOpen(Testament::kOld));
}

TEST_P(BadDataTest, SelfHelpGoesThroughEveryCategoryAndTopic) {
  SelfHelpState state{translation_, files_, chapter_text_};
  auto dialog =
      Open(ajuda::kTemplate, testing::RunWith(SelfHelpDialogProc, state));
  for (int button = ajuda::kWhatToReadButton;
       button <= ajuda::kInvitationButton; ++button) {
    dialog->Notify(button, Notification::kClicked);
    for (int topic = 0; topic < dialog->ItemCount(ajuda::kTopicBox); ++topic) {
      Choose(*dialog, ajuda::kTopicBox, topic);
      if (state.category == kSalvationCategory) continue;  // composed
      const ReadingRef& reading =
          GetReading(state.catalogue, state.category, topic);
      const ChapterTable table =
          testing::RealTranslation().tables.Table(reading.testament);
      const auto chapter = static_cast<ChapterIndex>(
          std::ranges::find(table, reading.start) - table.begin());
      ExpectNoticeIffCut(dialog->GetText(ajuda::kTextView, kWholeText),
                         ReachesPast(GetParam().cut, reading.testament,
                                     reading.start, reading.length),
                         FallbackCaption(reading.testament, chapter));
    }
    PrintAndCopy(*dialog, ajuda::kPrint, ajuda::kCopy);
  }
  dialog->Notify(ajuda::kClose, Notification::kClicked);
  EXPECT_TRUE(dialog->Ended());
}

TEST_P(BadDataTest, ProphecyBrowserShowsEveryPair) {
  ProphecyState state{translation_, files_, chapter_text_, fulfilment_text_};
  auto dialog =
      Open(profecias::kTemplate, testing::RunWith(ProphecyDialogProc, state));
  const int pairs = dialog->ItemCount(profecias::kProphecyList);
  EXPECT_EQ(pairs, 22);
  for (int pair = 0; pair < pairs; ++pair) {
    Choose(*dialog,
           pair % 2 ? profecias::kProphecyList : profecias::kFulfilmentList,
           pair);
    EXPECT_EQ(dialog->GetSelection(profecias::kProphecyList), pair);
    const ProphecyEntry& entry = state.table[pair];
    for (const auto& [reading, view] :
         {std::pair{&entry.prophecy, profecias::kProphecyText},
          std::pair{&entry.fulfilment, profecias::kFulfilmentText}}) {
      const ChapterTable table =
          testing::RealTranslation().tables.Table(reading->testament);
      const auto chapter = static_cast<ChapterIndex>(
          std::ranges::find(table, reading->start) - table.begin());
      ExpectNoticeIffCut(dialog->GetText(view, kWholeText),
                         ReachesPast(GetParam().cut, reading->testament,
                                     reading->start, reading->length),
                         FallbackCaption(reading->testament, chapter));
    }
  }
  PrintAndCopy(*dialog, profecias::kPrintProphecy, profecias::kCopyProphecy);
  PrintAndCopy(*dialog, profecias::kPrintFulfilment,
               profecias::kCopyFulfilment);
  dialog->Notify(profecias::kClose, Notification::kClicked);
  EXPECT_TRUE(dialog->Ended());
}

// Runs the search for `term` in both testaments, both modes, and reads back
// the first hits; returns the message boxes shown.
std::vector<testing::MessageBoxAnswerer::Box> SearchEverywhere(
    QtDialog& dialog, const char* term) {
  testing::MessageBoxAnswerer answerer;
  dialog.SetText(busca::kTermField, term);
  for (bool exact : {true, false}) {
    dialog.SetChecked(busca::kExactMode, exact);
    dialog.Notify(busca::kExactMode, Notification::kClicked);
    for (int button : {busca::kSearchNew, busca::kSearchOld}) {
      dialog.Notify(button, Notification::kClicked);
      const int hits = dialog.ItemCount(busca::kHitList);
      for (int hit = 0; hit < std::min(hits, 20); ++hit) {
        dialog.SetSelection(busca::kHitList, hit);
        dialog.Notify(busca::kHitList, Notification::kSelChange);
      }
    }
  }
  return answerer.boxes();
}

TEST_P(BadDataTest, SearchRunsInBothTestamentsAndSaysWhatIsMissing) {
  SearchEngine engine(MakeSearchConfig(testing::RealTranslation().tables, {}));
  auto dialog =
      Open(busca::kTemplate, testing::RunWith(SearchDialogProc, engine));
  const auto boxes = SearchEverywhere(*dialog, "Deus");
  for (const auto& box : boxes) {
    // Every box either says nothing was found or names the missing file.
    EXPECT_TRUE(box.text == "Palavra n\xE3o encontrada" ||
                box.text.starts_with("N\xE3o foi poss\xEDvel abrir"))
        << box.text;
  }
  // A testament file that is missing, or no regular file (a folder, a FIFO,
  // a device), is named as a file that cannot be opened.
  for (const char* name : {"NOVO.DAT", "VELHO.DAT"}) {
    if (fs::is_regular_file(work_ / name)) continue;
    EXPECT_TRUE(std::ranges::any_of(boxes, [name](const auto& box) {
      return box.text == "N\xE3o foi poss\xEDvel abrir o arquivo " +
                             std::string(name) + ".";
    })) << name;
  }
  PrintAndCopy(*dialog, busca::kPrint, busca::kCopy);
  dialog->Notify(busca::kClose, Notification::kClicked);
  EXPECT_TRUE(dialog->Ended());
}

INSTANTIATE_TEST_SUITE_P(Damages, BadDataTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvalia

namespace orvalia {
namespace {

// The search's results file in a working folder where it cannot be made,
// or taken away while a hit is shown.
class ResultsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"NOVO.DAT", "VELHO.DAT"}) {
      std::filesystem::create_symlink(kDataDir / name, work_.path() / name);
    }
    cwd_ = std::make_unique<testing::ScopedWorkingDirectory>(work_.path());
    dialog_ = std::make_unique<QtDialog>(
        nullptr, busca::kTemplate,
        [this](platform::Dialog& d, const platform::Message& m) {
          return SearchDialogProc(d, m, engine_);
        });
  }
  void TearDown() override {
    dialog_.reset();
    cwd_.reset();
  }

  testing::TempDir work_;
  std::unique_ptr<testing::ScopedWorkingDirectory> cwd_;
  SearchEngine engine_{MakeSearchConfig(testing::RealTranslation().tables, {})};
  std::unique_ptr<QtDialog> dialog_;
};

TEST_F(ResultsFileTest, ResultsFileThatCannotBeCreatedIsNamedToTheUser) {
  // A folder in its place, not empty, so it can be neither removed nor
  // opened as a file (file permissions would not stop the superuser).
  std::filesystem::create_directories(work_.path() / "busca.dat" / "x");
  dialog_->Open();
  const auto boxes = SearchEverywhere(*dialog_, "Jesus");
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.front().text.find("busca.dat"), std::string::npos)
      << boxes.front().text;
  EXPECT_EQ(dialog_->ItemCount(busca::kHitList), 0);
}

TEST_F(ResultsFileTest, ResultsFileDeletedWhileAHitIsShown) {
  dialog_->Open();
  dialog_->SetText(busca::kTermField, "Jesus");
  dialog_->Notify(busca::kSearchNew, Notification::kClicked);
  ASSERT_GT(dialog_->ItemCount(busca::kHitList), 1);
  BadDataTest::Choose(*dialog_, busca::kHitList, 0);
  const std::string shown = dialog_->GetText(busca::kHitView, kWholeText);
  EXPECT_NE(shown.find("[Jesus]"), std::string::npos);
  std::filesystem::remove(work_.path() / "busca.dat");
  BadDataTest::Choose(*dialog_, busca::kHitList, 1);
  BadDataTest::Choose(*dialog_, busca::kHitList, 0);
  dialog_->Notify(busca::kCopy, Notification::kClicked);
  dialog_->Notify(busca::kClose, Notification::kClicked);
  EXPECT_TRUE(dialog_->Ended());
}

}  // namespace
}  // namespace orvalia
