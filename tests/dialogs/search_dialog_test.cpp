// The keyword search dialog on the real data, with real widgets: what a
// search lists and counts, what a selected hit shows, how the mode and the
// continuation of a stopped search behave, and what the user is told.
#include "search/dialog/search_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_dialog.h"
#include "platform/qt_picture.h"
#include "resources/pictures.h"
#include "scripture/fold_for_search.h"
#include "scripture/latin1.h"
#include "search/dialog/busca_template.h"
#include "search/results_file.h"
#include "search/search_config.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/open_dialog.h"
#include "tests/support/real_translation.h"
#include "tests/support/recording_print_target.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_printer.h"

namespace orvalia {
namespace {

using namespace busca;  // control ids

constexpr std::size_t kWholeText = 4000;

// A hit line of a testament file as the dialog should list and show it.
struct HitLine {
  std::string heading;
  std::string line;       // without its line end
  std::uint32_t end = 0;  // offset just past the line
};

// Every line of the testament's generated file that holds `term`, found
// here by reading the file whole and split at its line ends.
std::vector<HitLine> HitLinesOf(Testament t, std::string term, bool folded) {
  const std::string text = testing::TempDir::ReadFile(
      std::filesystem::path(ORVALIA_DATA_DIR) / TextFileName(t));
  const ChapterTable chapters = testing::RealTranslation().tables.Table(t);
  if (folded) FoldForSearch(term.data());
  std::vector<HitLine> hits;
  std::string heading;
  std::size_t chapter = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t line_end = text.find("\r\n", start);
    const std::size_t next =
        line_end == std::string::npos ? text.size() : line_end + 2;
    std::string line = text.substr(start, next - start - 2);
    while (chapter < chapters.size() - 1 && chapters[chapter] <= start) {
      if (chapters[chapter] == start) heading = line;
      ++chapter;
    }
    std::string compared = line;
    if (folded) FoldForSearch(compared.data());
    if (compared.find(term) != std::string::npos) {
      hits.push_back({heading, line, static_cast<std::uint32_t>(next)});
    }
    start = next;
  }
  return hits;
}

// How successive clicks of one search button split the hit lines: each scan
// stops after 3000 hits or after a hit past the testament's position limit.
std::vector<std::vector<HitLine>> Batches(Testament t,
                                          const std::vector<HitLine>& hits) {
  std::vector<std::vector<HitLine>> batches(1);
  for (const HitLine& hit : hits) {
    batches.back().push_back(hit);
    if (batches.back().size() == 3000 ||
        hit.end > testing::RealTranslation().tables.PositionLimit(t)) {
      batches.emplace_back();
    }
  }
  return batches;
}

std::vector<std::string> Headings(const std::vector<HitLine>& hits) {
  std::vector<std::string> headings;
  for (const HitLine& hit : hits) headings.push_back(hit.heading);
  return headings;
}

std::string Bracketed(std::string line, const std::string& term) {
  for (std::size_t at = 0; (at = line.find(term, at)) != std::string::npos;
       at += term.size() + 2) {
    line.insert(at + term.size(), "]");
    line.insert(at, "[");
  }
  return line;
}

using testing::MessageBoxAnswerer;

class SearchDialogTest : public ::testing::Test {
 protected:
  // The testament files of the build's data folder, seen from a folder of
  // the test's own, where busca.dat comes and goes.
  void SetUp() override { SetUpWith({"NOVO.DAT", "VELHO.DAT"}); }

  void SetUpWith(std::initializer_list<const char*> files) {
    for (const char* name : files) {
      std::filesystem::create_symlink(
          std::filesystem::path(ORVALIA_DATA_DIR) / name,
          folder_.path() / name);
    }
    cwd_ = std::make_unique<testing::ScopedWorkingDirectory>(folder_.path());
    engine_ = std::make_unique<SearchEngine>(
        MakeSearchConfig(testing::RealTranslation().tables, {}));
  }

  void OpenDialog() {
    dialog_ = testing::OpenDialog(kTemplate,
                                  testing::RunWith(SearchDialogProc, *engine_),
                                  nullptr, &printer_);
  }

  void TearDown() override {
    dialog_.reset();
    cwd_.reset();
  }

  QLineEdit* TermField() {
    return qobject_cast<QLineEdit*>(dialog_->Control(kTermField));
  }
  void TypeTerm(const char* utf8) {
    TermField()->setFocus(Qt::MouseFocusReason);
    TermField()->selectAll();
    QTest::keyClick(TermField(), Qt::Key_Delete);
    QTest::keyClicks(TermField(), QString::fromUtf8(utf8));
  }
  void Click(int id) {
    QTest::mouseClick(dialog_->Control(id), Qt::LeftButton);
  }
  void ClickHit(int row) {
    auto* list = qobject_cast<QListWidget*>(dialog_->Control(kHitList));
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  std::vector<std::string> Listed() {
    std::vector<std::string> entries;
    for (int i = 0; i < dialog_->ItemCount(kHitList); ++i) {
      entries.push_back(*dialog_->ItemText(kHitList, i));
    }
    return entries;
  }
  std::string View() { return dialog_->GetText(kHitView, kWholeText); }
  std::string CountLine() { return dialog_->GetText(kCountLine, 100); }
  std::string ModeText() { return dialog_->GetText(kModeExplanation, 100); }
  bool ResultsFileExists() {
    return std::filesystem::exists(ResultsFilePath({}));
  }

  testing::TempDir folder_;
  std::unique_ptr<testing::ScopedWorkingDirectory> cwd_;
  std::unique_ptr<SearchEngine> engine_;
  testing::TestPrinter printer_;
  std::unique_ptr<platform::QtDialog> dialog_;
};

const std::string kExactText =
    "Efetua busca precisa da(s) palavra(s) (bem mais rápido)"_latin1;
const std::string kFoldedText =
    "Efetua busca independente de acentos ou corpo (mais lento)"_latin1;
std::string Count(std::size_t hits) {
  return std::to_string(hits) + " Ocorrências"_latin1;
}
// The count of a search that waits for the user to go on.
std::string Stopped(std::size_t hits) {
  return std::to_string(hits) +
         " ocorrências até aqui - clique de novo para continuar"_latin1;
}

TEST_F(SearchDialogTest, OpensInExactModeWithNothingListedAndNoResultsFile) {
  folder_.Write("busca.dat", "left by the last run\r\n");
  OpenDialog();
  EXPECT_TRUE(dialog_->IsChecked(kExactMode));
  EXPECT_EQ(dialog_->FocusId(), kTermField);
  EXPECT_EQ(ModeText(), kExactText);
  EXPECT_EQ(dialog_->ItemCount(kHitList), 0);
  EXPECT_EQ(View(), "");
  EXPECT_EQ(CountLine(), "");
  EXPECT_FALSE(ResultsFileExists());
}

TEST_F(SearchDialogTest, SearchListsEachHitLineAndShowsTheSelectedOne) {
  const std::vector<HitLine> hits =
      HitLinesOf(Testament::kNew, "amor", /*folded=*/false);
  ASSERT_EQ(Batches(Testament::kNew, hits).size(), 1u);  // reaches the end
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("amor");
  Click(kSearchNew);
  EXPECT_EQ(Listed(), Headings(hits));
  EXPECT_EQ(CountLine(), Count(hits.size()));
  EXPECT_EQ(View(), " ");
  EXPECT_TRUE(answerer.boxes().empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  for (std::size_t row : {std::size_t{0}, hits.size() / 2, hits.size() - 1}) {
    ClickHit(static_cast<int>(row));
    EXPECT_EQ(View(), Bracketed(hits[row].line, "amor")) << row;
  }

  // The scan reached the end: the same button again finds nothing more,
  // and says so rather than that the word is not there.
  Click(kSearchNew);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(CountLine(), Count(0));
  EXPECT_EQ(View(), " ");
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_EQ(answerer.boxes()[0].text, "Não há mais ocorrências."_latin1);
  EXPECT_EQ(answerer.boxes()[0].caption, "amor");
  EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Warning);

  // A term that is nowhere, searched from the beginning.
  TypeTerm("amorx");
  Click(kSearchNew);
  ASSERT_EQ(answerer.boxes().size(), 2u);
  EXPECT_EQ(answerer.boxes()[1].text, "Palavra não encontrada"_latin1);
  EXPECT_EQ(answerer.boxes()[1].caption, "amorx");
}

TEST_F(SearchDialogTest, UncheckingExactShowsItsTextAndRestartsTheSameTerm) {
  const std::vector<HitLine> exact =
      HitLinesOf(Testament::kNew, "deus", /*folded=*/false);
  const std::vector<HitLine> folded =
      HitLinesOf(Testament::kNew, "deus", /*folded=*/true);
  ASSERT_EQ(Batches(Testament::kNew, folded).size(), 1u);
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("deus");
  Click(kSearchNew);
  ASSERT_EQ(Listed(), Headings(exact));

  Click(kExactMode);
  EXPECT_FALSE(dialog_->IsChecked(kExactMode));
  EXPECT_EQ(ModeText(), kFoldedText);
  // Without the change of mode this would continue at the end of the file.
  Click(kSearchNew);
  EXPECT_EQ(Listed(), Headings(folded));
  EXPECT_EQ(CountLine(), Count(folded.size()));
  EXPECT_TRUE(answerer.boxes().empty());

  // A line found only through folding shows without brackets.
  std::size_t unbracketed = 0;
  while (folded[unbracketed].line.find("deus") != std::string::npos) {
    ++unbracketed;
  }
  ClickHit(static_cast<int>(unbracketed));
  EXPECT_EQ(View(), folded[unbracketed].line);
  EXPECT_EQ(ModeText(), kFoldedText);
}

TEST_F(SearchDialogTest, StoppedSearchWaitsAndTheNextClickListsTheFollowing) {
  const auto batches = Batches(
      Testament::kNew, HitLinesOf(Testament::kNew, "a", /*folded=*/false));
  ASSERT_GE(batches.size(), 3u);
  ASSERT_EQ(batches[0].size(), 3000u);
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("a");
  Click(kSearchNew);
  EXPECT_EQ(Listed(), Headings(batches[0]));
  EXPECT_EQ(CountLine(), Stopped(3000));
  Click(kSearchNew);
  EXPECT_EQ(Listed(), Headings(batches[1]));
  EXPECT_EQ(CountLine(), Stopped(batches[1].size()));
  ClickHit(0);
  EXPECT_EQ(View(), Bracketed(batches[1][0].line, "a"));
  EXPECT_TRUE(answerer.boxes().empty());
}

TEST_F(SearchDialogTest, EmptyTermEmptiesListAndViewAndSaysNothing) {
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("amor");
  Click(kSearchOld);
  ClickHit(0);
  const std::string count = CountLine();
  ASSERT_FALSE(Listed().empty());
  ASSERT_NE(View(), " ");

  TypeTerm("");
  Click(kSearchOld);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(View(), " ");
  EXPECT_EQ(CountLine(), count);
  EXPECT_TRUE(answerer.boxes().empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SearchDialogTest, EnterInTheTermFieldSearchesNothing) {
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("amor");
  QTest::keyClick(TermField(), Qt::Key_Return);
  EXPECT_FALSE(dialog_->Ended());
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(CountLine(), "");
  EXPECT_FALSE(ResultsFileExists());
  EXPECT_TRUE(answerer.boxes().empty());
}

TEST_F(SearchDialogTest, PrintPutsTheSelectedHeadingAboveTheShownLine) {
  const std::vector<HitLine> hits =
      HitLinesOf(Testament::kOld, "amor", /*folded=*/false);
  OpenDialog();
  TypeTerm("amor");
  Click(kSearchOld);
  ClickHit(3);
  RecordingPrintTarget printer;
  {
    testing::TestPrinter::Sending sending(printer_, &printer);
    Click(kPrint);
  }
  ASSERT_EQ(printer.pages().size(), 1u);
  const RecordingPrintTarget::Page& page = printer.pages()[0];
  ASSERT_GE(page.size(), 2u);
  EXPECT_EQ(page[0], (PrintedText{0, 0, hits[3].heading}));
  EXPECT_EQ(page[1].y, 50);
  EXPECT_EQ(View().rfind(page[1].text, 0), 0u) << page[1].text;

  Click(kCopy);
  EXPECT_EQ(QApplication::clipboard()->text().toLatin1().toStdString(), View());
}

TEST_F(SearchDialogTest, BusyCursorShowsEveryFrameWhileAScanRuns) {
  OpenDialog();
  // A timer runs whenever the scan lets events through, which is when it
  // changes the cursor: it sees each frame that reached the screen.
  std::vector<QImage> shown;
  QPoint hot_spot(-1, -1);
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (cursor == nullptr) return;
    const QImage image =
        cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (shown.empty() || shown.back() != image) shown.push_back(image);
    hot_spot = cursor->hotSpot();
  });
  sampler.start(0);
  Click(kExactMode);  // folded: the slower scan
  TypeTerm("amor");
  Click(kSearchOld);
  sampler.stop();

  ASSERT_EQ(shown.size(), 11u);
  for (int frame = 0; frame < 11; ++frame) {
    EXPECT_EQ(shown[frame],
              platform::ToQImage(resources::GetBusyCursor(500 + frame)))
        << 500 + frame;
  }
  EXPECT_EQ(hot_spot, QPoint(0, 0));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(Listed().empty());
}

TEST_F(SearchDialogTest, EscapeClosesAndAReopenedDialogSearchesFromTheStart) {
  const auto first = Batches(
      Testament::kOld, HitLinesOf(Testament::kOld, "a", /*folded=*/false))[0];
  OpenDialog();
  TypeTerm("a");
  Click(kSearchOld);
  ASSERT_EQ(Listed(), Headings(first));
  QTest::keyClick(TermField(), Qt::Key_Escape);
  EXPECT_TRUE(dialog_->Ended());
  EXPECT_EQ(dialog_->Result(), 0);

  // The same engine, as the program keeps it: the files open again at
  // their start, so the stopped scan is not continued.
  OpenDialog();
  EXPECT_FALSE(ResultsFileExists());
  TypeTerm("a");
  Click(kSearchOld);
  EXPECT_EQ(Listed(), Headings(first));
}

// The frames themselves: a round clock face, black on white, with a tick at
// every hour and one hand that points at one o'clock in 500 and one hour
// later in each following frame.
TEST(BusyCursorTest, FramesAreAClockWhoseHandMovesOneHourAFrame) {
  constexpr std::uint32_t kBlack = 0xFF000000;
  constexpr std::uint32_t kWhite = 0xFFFFFFFF;
  constexpr double kHour = 3.14159265358979323846 / 6;
  // Colour of the pixel under the point at `radius` from the face's centre
  // in the direction of `hours` on the dial.
  auto at = [&](const platform::Picture& p, double hours, double radius) {
    const int x =
        static_cast<int>(std::floor(16 + radius * std::sin(hours * kHour)));
    const int y =
        static_cast<int>(std::floor(16 - radius * std::cos(hours * kHour)));
    return p.palette[p.At(x, y)];
  };
  for (int frame = 500; frame <= 510; ++frame) {
    const platform::Picture& cursor = resources::GetBusyCursor(frame);
    ASSERT_EQ(cursor.width, 32);
    ASSERT_EQ(cursor.height, 32);
    EXPECT_EQ(cursor.hot_x, 0);
    EXPECT_EQ(cursor.hot_y, 0);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const std::uint32_t colour = cursor.palette[cursor.At(x, y)];
        ASSERT_TRUE(colour == kBlack || colour == kWhite || colour >> 24 == 0)
            << frame << " " << x << "," << y;
      }
    }
    EXPECT_EQ(cursor.palette[cursor.At(0, 0)] >> 24, 0u) << frame;
    EXPECT_EQ(cursor.palette[cursor.At(31, 31)] >> 24, 0u) << frame;
    for (int hour = 1; hour <= 12; ++hour) {
      EXPECT_EQ(at(cursor, hour, 6) == kBlack, hour == frame - 499)
          << frame << " hand at " << hour;
      EXPECT_EQ(at(cursor, hour, 12.5), kBlack) << frame << " tick " << hour;
      EXPECT_EQ(at(cursor, hour + 0.5, 12.5), kWhite) << frame << " " << hour;
    }
  }
}

TEST_F(SearchDialogTest, PrintingWithNoHitShownSendsNoJob) {
  OpenDialog();
  MessageBoxAnswerer answerer;
  for (const char* term : {"Belém", ""}) {
    TermField()->setText(QString::fromUtf8(term));
    Click(kSearchOld);
    ASSERT_EQ(View(), " ");
    RecordingPrintTarget printer;
    testing::TestPrinter::Sending sending(printer_, &printer);
    Click(kPrint);
    EXPECT_EQ(printer.jobs_started(), 0) << term;
  }
}

// Pasting into the term field, or the program setting it: a single-line
// field keeps only what comes before the first line end of what it is
// given.
TEST_F(SearchDialogTest, TheTermFieldKeepsOnlyTheFirstLineOfWhatItIsGiven) {
  OpenDialog();
  struct {
    const char* before;  // already in the field, cursor after "|"
    const char* pasted;
    const char* after;
  } const cases[] = {
      {"|", "chorou.\n", "chorou."},
      {"|", "chorou.\r\nE disse", "chorou."},
      {"|", "\n", ""},
      {"Je|sus", "xx\nyy\nzz", "Jexxsus"},
      {"|", "um\u2029dois", "um"},  // as copied from rich text
  };
  for (const auto& c : cases) {
    const QString before = QString::fromUtf8(c.before);
    TermField()->setText(QString(before).remove(u'|'));
    TermField()->setCursorPosition(static_cast<int>(before.indexOf(u'|')));
    TermField()->setFocus(Qt::MouseFocusReason);
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QTest::keyClick(TermField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TermField()->text(), QString::fromUtf8(c.after)) << c.pasted;
  }
  dialog_->SetText(kTermField, "amor\r\nfim");
  EXPECT_EQ(dialog_->GetText(kTermField, kMaxTermLength), "amor");

  // A pasted lone line end searches nothing rather than every line.
  MessageBoxAnswerer answerer;
  TypeTerm("");
  QApplication::clipboard()->setText(QStringLiteral("\n"));
  QTest::keyClick(TermField(), Qt::Key_V, Qt::ControlModifier);
  Click(kSearchNew);
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(answerer.boxes().empty());
}

TEST_F(SearchDialogTest, PastedFormsOfTheTextsCharactersFindWhatTheyStandFor) {
  struct {
    const char* typed;   // UTF-8 as pasted
    const char* stands;  // UTF-8 as the text holds it
  } const cases[] = {
      {"Bele\u0301m", "Belém"},  // e and a combining accent
      {"\u201CSENHOR", "\"SENHOR"},
      {"\u2019", "'"},
      {"\u2013", "-"},
      {"\u2014", "-"},
  };
  OpenDialog();
  MessageBoxAnswerer answerer;
  for (const auto& c : cases) {
    const std::string latin1 =
        QString::fromUtf8(c.stands).toLatin1().toStdString();
    const std::vector<HitLine> hits =
        Batches(Testament::kOld,
                HitLinesOf(Testament::kOld, latin1, /*folded=*/false))[0];
    ASSERT_FALSE(hits.empty()) << c.stands;
    Click(kExactMode);  // twice: the mode stays, continuation is cleared
    Click(kExactMode);
    TermField()->setText(QString::fromUtf8(c.typed));
    Click(kSearchOld);
    EXPECT_EQ(Listed(), Headings(hits)) << c.stands;
    ClickHit(0);
    EXPECT_EQ(View(), Bracketed(hits[0].line, latin1)) << c.stands;
  }
  EXPECT_TRUE(answerer.boxes().empty());
}

TEST_F(SearchDialogTest, ATermWithCharactersTheTextCannotHoldSearchesNothing) {
  OpenDialog();
  MessageBoxAnswerer answerer;
  for (const char* typed :
       {"\u20AC", "amor \u2665", "\u201Camor\u201D \u2192"}) {
    TermField()->setText(QString::fromUtf8(typed));
    Click(kSearchNew);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(View(), " ");
    EXPECT_EQ(CountLine(), "");
    // Made anew, holding no hit.
    ASSERT_TRUE(ResultsFileExists());
    EXPECT_EQ(std::filesystem::file_size(ResultsFilePath({})), 0u);
    ASSERT_FALSE(answerer.boxes().empty());
    EXPECT_EQ(answerer.boxes().back().text,
              "O termo contém caracteres que não existem no texto."_latin1);
    EXPECT_EQ(answerer.boxes().back().shown_caption, QString::fromUtf8(typed));
  }
  EXPECT_EQ(answerer.boxes().size(), 3u);
}

// Two windows of the program, one working folder: each search shows its
// own lines, also after the other has made busca.dat anew and after the
// file was deleted.
TEST_F(SearchDialogTest, TwoDialogsInOneFolderEachShowTheirOwnVerses) {
  const std::vector<HitLine> amor =
      Batches(Testament::kOld, HitLinesOf(Testament::kOld, "amor", false))[0];
  const std::vector<HitLine> chorou =
      Batches(Testament::kNew, HitLinesOf(Testament::kNew, "chorou", false))[0];
  OpenDialog();
  TypeTerm("amor");
  Click(kSearchOld);
  ASSERT_EQ(Listed(), Headings(amor));

  SearchEngine other_engine(
      MakeSearchConfig(testing::RealTranslation().tables, {}));
  platform::QtDialog other(
      nullptr, kTemplate,
      [&other_engine](platform::Dialog& d, const platform::Message& m) {
        return SearchDialogProc(d, m, other_engine);
      });
  other.Open();
  other.SetText(kTermField, "chorou");
  other.Notify(kSearchNew, platform::Notification::kClicked);
  ASSERT_EQ(other.ItemCount(kHitList), static_cast<int>(chorou.size()));

  ClickHit(1);
  EXPECT_EQ(View(), Bracketed(amor[1].line, "amor"));
  other.SetSelection(kHitList, 0);
  other.Notify(kHitList, platform::Notification::kSelChange);
  EXPECT_EQ(other.GetText(kHitView, kWholeText),
            Bracketed(chorou[0].line, "chorou"));

  std::filesystem::remove(ResultsFilePath({}));
  ClickHit(2);
  EXPECT_EQ(View(), Bracketed(amor[2].line, "amor"));
}

TEST_F(SearchDialogTest, AFullDiskListsOnlyTheHitsStoredWholeAndSaysSo) {
  const std::vector<HitLine> hits =
      Batches(Testament::kOld, HitLinesOf(Testament::kOld, "Deus", false))[0];
  constexpr std::size_t kRoom = 20000;
  std::size_t whole = 0;
  for (std::size_t used = 0; whole < hits.size(); ++whole) {
    used += Bracketed(hits[whole].line, "Deus").size() + 2;
    if (used > kRoom) break;
  }
  ASSERT_LT(whole, hits.size());
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("Deus");
  {
    testing::ScopedFileSizeLimit full_disk(kRoom);
    Click(kSearchOld);
  }
  const std::vector<HitLine> stored(hits.begin(), hits.begin() + whole);
  EXPECT_EQ(Listed(), Headings(stored));
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_EQ(answerer.boxes()[0].text,
            "Não foi possível gravar o arquivo busca.dat. "
            "O disco pode estar cheio."_latin1);
  EXPECT_EQ(answerer.boxes()[0].caption, "Deus");
  EXPECT_EQ(CountLine(), Stopped(whole));
  ClickHit(static_cast<int>(whole) - 1);
  EXPECT_EQ(View(), Bracketed(hits[whole - 1].line, "Deus"));

  // With room again, the same button goes on with the first hit lost.
  Click(kSearchOld);
  ASSERT_FALSE(Listed().empty());
  EXPECT_EQ(Listed()[0], hits[whole].heading);
  ClickHit(0);
  EXPECT_EQ(View(), Bracketed(hits[whole].line, "Deus"));
}

// Every search, a refused one too, leaves busca.dat holding its own hits
// and the count above the list telling them: none from a search before.
TEST_F(SearchDialogTest, ARefusedSearchLeavesNothingOfTheOneBefore) {
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("amor");
  Click(kSearchOld);
  ASSERT_FALSE(Listed().empty());
  ASSERT_GT(std::filesystem::file_size(ResultsFilePath({})), 0u);

  TermField()->setText(QString::fromUtf8("\u20acuro"));  // not in the text
  Click(kSearchOld);
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_EQ(answerer.boxes()[0].text,
            "O termo contém caracteres que não existem no texto."_latin1);
  EXPECT_TRUE(Listed().empty());
  ASSERT_TRUE(ResultsFileExists());
  EXPECT_EQ(std::filesystem::file_size(ResultsFilePath({})), 0u);

  TypeTerm("chorou");
  Click(kSearchOld);
  ASSERT_NE(CountLine(), "");
  // Something under the name that a search may not remove.
  std::filesystem::remove(ResultsFilePath({}));
  std::filesystem::create_directories(ResultsFilePath({}) / "pasta");
  Click(kSearchOld);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(CountLine(), "");
  ASSERT_EQ(answerer.boxes().size(), 2u);
  EXPECT_EQ(answerer.boxes()[1].text,
            "Não foi possível abrir o arquivo busca.dat."_latin1);
}

TEST_F(SearchDialogTest, AResultsFileThatCannotBeMadeAnewIsNamed) {
  OpenDialog();
  MessageBoxAnswerer answerer;
  // Something under the name that a search may not remove.
  std::filesystem::create_directories(ResultsFilePath({}) / "pasta");
  TypeTerm("amor");
  Click(kSearchOld);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(CountLine(), "");
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_EQ(answerer.boxes()[0].text,
            "Não foi possível abrir o arquivo busca.dat."_latin1);
}

// Folded "jesus" in the New Testament stops at the position limit, once in
// Apocalipse 22 and once more on its next hit; the third click finds
// nothing more, which is not "no such word".
TEST_F(SearchDialogTest, AContinuedSearchThatFindsNothingSaysThereIsNoMore) {
  const auto batches = Batches(
      Testament::kNew, HitLinesOf(Testament::kNew, "jesus", /*folded=*/true));
  ASSERT_GE(batches.size(), 2u);
  ASSERT_TRUE(batches.back().empty()) << "the last hit stops the scan";
  OpenDialog();
  MessageBoxAnswerer answerer;
  Click(kExactMode);
  TypeTerm("jesus");
  for (std::size_t i = 0; i + 1 < batches.size(); ++i) {
    Click(kSearchNew);
    EXPECT_EQ(Listed(), Headings(batches[i])) << i;
    EXPECT_EQ(CountLine(), Stopped(batches[i].size())) << i;
  }
  EXPECT_TRUE(answerer.boxes().empty());
  Click(kSearchNew);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(CountLine(), Count(0));
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_EQ(answerer.boxes()[0].text, "Não há mais ocorrências."_latin1);
  EXPECT_EQ(answerer.boxes()[0].caption, "jesus");
}

// "de" stops the Old Testament after 3000 hits; "Deus" then runs the New
// Testament to its end. That does not make an Old Testament search for
// "Deus" go on from where "de" stopped: it starts at the beginning.
TEST_F(SearchDialogTest, ASearchOfOneTestamentDoesNotMoveTheOthersStart) {
  const auto de_old =
      Batches(Testament::kOld, HitLinesOf(Testament::kOld, "de", false));
  const auto deus_new =
      Batches(Testament::kNew, HitLinesOf(Testament::kNew, "Deus", false));
  const auto deus_old =
      Batches(Testament::kOld, HitLinesOf(Testament::kOld, "Deus", false));
  ASSERT_EQ(de_old[0].size(), 3000u);
  ASSERT_EQ(deus_new.size(), 1u);
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("de");
  Click(kSearchOld);
  TypeTerm("Deus");
  Click(kSearchNew);
  ASSERT_EQ(CountLine(), Count(deus_new[0].size()));
  Click(kSearchOld);
  EXPECT_EQ(Listed(), Headings(deus_old[0]));
  if (deus_old.size() == 1) {
    EXPECT_EQ(CountLine(), Count(deus_old[0].size()));
  }
  EXPECT_TRUE(answerer.boxes().empty());
}

class SearchDialogMissingFileTest : public SearchDialogTest {
 protected:
  void SetUp() override { SetUpWith({"VELHO.DAT"}); }
};

TEST_F(SearchDialogMissingFileTest, SearchNamesTheFileItCouldNotOpen) {
  OpenDialog();
  MessageBoxAnswerer answerer;
  TypeTerm("amor");
  Click(kSearchNew);
  EXPECT_TRUE(Listed().empty());
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_EQ(answerer.boxes()[0].text,
            "Não foi possível abrir o arquivo NOVO.DAT."_latin1);
  EXPECT_EQ(answerer.boxes()[0].caption, "amor");

  Click(kSearchOld);
  EXPECT_FALSE(Listed().empty());
  EXPECT_EQ(answerer.boxes().size(), 1u);
}

// A hit opened where it can be read: the key and the context menu of the
// hit list hand the hit's reference to whoever opens the reading window.
class SearchHitInReadingTest : public SearchDialogTest {
 protected:
  void OpenDialogWithReading(bool with_reading) {
    OpenHitInReading open;
    if (with_reading) {
      open = [this](platform::Window&, const std::string& reference) {
        opened_.push_back(reference);
      };
    }
    dialog_ = testing::OpenDialog(
        kTemplate, [this, open](platform::Dialog& dialog,
                                const platform::Message& message) {
          return SearchDialogProc(dialog, message, *engine_, open);
        });
  }
  QListWidget* HitList() {
    return qobject_cast<QListWidget*>(dialog_->Control(kHitList));
  }

  std::vector<std::string> opened_;
};

TEST_F(SearchHitInReadingTest, CtrlEnterOpensTheSelectedHitAtItsVerse) {
  OpenDialogWithReading(true);
  TypeTerm("amor");
  Click(kSearchNew);
  const std::vector<HitLine> hits = HitLinesOf(Testament::kNew, "amor", false);
  ASSERT_GT(hits.size(), 3u);
  for (const int row : {0, 3}) {
    ClickHit(row);
    QTest::keyClick(HitList(), Qt::Key_Return, Qt::ControlModifier);
    const std::string& line = hits[row].line;
    ASSERT_FALSE(opened_.empty());
    EXPECT_EQ(opened_.back(),
              hits[row].heading + ":" + line.substr(0, line.find(' ')));
  }
  EXPECT_EQ(opened_.size(), 2u);
  // The context menu holds the same command.
  bool found = false;
  QTimer::singleShot(0, [&found] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* menu = qobject_cast<QMenu*>(top);
      if (menu == nullptr || !menu->isVisible()) continue;
      for (QAction* action : menu->actions()) {
        if (action->text().startsWith("Abrir na leitura")) {
          found = true;
          action->trigger();
        }
      }
      menu->close();
    }
  });
  const QRect row = HitList()->visualItemRect(HitList()->item(1));
  emit HitList()->customContextMenuRequested(row.center());
  QTRY_VERIFY(found);
  EXPECT_EQ(HitList()->currentRow(), 1);
  EXPECT_EQ(opened_.size(), 3u);
  EXPECT_EQ(opened_.back(), hits[1].heading + ":" +
                                hits[1].line.substr(0, hits[1].line.find(' ')));
}

TEST_F(SearchHitInReadingTest, WithoutAReadingWindowTheKeyDoesNothing) {
  OpenDialogWithReading(false);
  TypeTerm("amor");
  Click(kSearchNew);
  ClickHit(0);
  QTest::keyClick(HitList(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(HitList()->contextMenuPolicy(), Qt::DefaultContextMenu);
}

}  // namespace
}  // namespace orvalia
