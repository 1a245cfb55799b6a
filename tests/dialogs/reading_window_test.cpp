// The reading window on the real data: where it opens, how its keys move
// it, what it keeps between openings, and what it copies, prints and says.
#include "reading/dialog/reading_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/qt_announcement.h"
#include "reading/dialog/plan_panel.h"
#include "reading/dialog/verse_columns.h"
#include "scripture/canonical_books.h"
#include "scripture/chapter_list.h"
#include "scripture/latin1.h"
#include "tests/support/real_translation.h"
#include "tests/support/recording_print_target.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_printer.h"
#include "tests/support/when_modal_shows.h"

namespace orvalia {
namespace {

using testing::ScopedWorkingDirectory;
using testing::TempDir;

// Widens the shown chapter's heading into a std::string of the same Latin-1 bytes, so the tests
// can compare it with literals such as "G\xEAnesis 1".
std::string Heading(const ReadingWindow& window) {
  return std::string(window.Shown().Heading());
}

// Each test runs in a fresh temporary configuration folder, from the data folder, with the real
// translation; every Open builds a new window from the shared state_. Members are initialised in
// declaration order, so config_ exists before state_ names a file in it, and the working directory
// is already ORVALIA_DATA_DIR when translation_ is loaded.
class ReadingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The zoom the text views share is read from the configuration folder.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_config_ = old;
    // The final 1 makes setenv replace any value already set, so the window never reads the user's
    // own configuration.
    setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
  }
  // The window is destroyed before the variable is restored, so anything it does as it goes still
  // sees the temporary folder.
  void TearDown() override {
    window_.reset();
    // An old value that was empty is treated like an unset one and is unset again.
    if (old_config_.empty()) {
      unsetenv("XDG_CONFIG_HOME");
    } else {
      setenv("XDG_CONFIG_HOME", old_config_.c_str(), 1);
    }
  }

  // Any earlier window is destroyed first, so two windows never share the settings file at once. A
  // nullopt `at` leaves the window to choose its own place. The waits for exposure and activation
  // let later key clicks and focus checks reach the window. EXPECT is used rather than ASSERT
  // because the function must still return the window.
  ReadingWindow& Open(std::optional<Passage> at = std::nullopt) {
    window_.reset();
    state_.open_at = std::move(at);
    window_ = std::make_unique<ReadingWindow>(nullptr, state_);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return *window_;
  }

  // Escape sent to the text view is expected to close the dialog; the window is then destroyed.
  void Close() {
    QTest::keyClick(&window_->Text(), Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
    window_.reset();
  }

  // Splits a combination such as Ctrl+PageDown into its key and its modifiers, and sends them to
  // the text view, where the window's shortcuts are tested.
  void Press(QKeyCombination keys) {
    QTest::keyClick(&window_->Text(), keys.key(), keys.keyboardModifiers());
  }

  TempDir config_;
  std::string old_config_;
  ScopedWorkingDirectory cwd_{ORVALIA_DATA_DIR};
  TestamentFiles files_;
  const LoadedTranslation translation_ = testing::RealTranslationIn({});
  testing::TestPrinter printer_;
  // The settings file sits in the temporary folder, so each test starts with no saved place, size,
  // history, plan or columns.
  ReadingWindowState state_{
      .translation = translation_,
      .files = files_,
      .settings_file = config_.path() / kReadingSettingsName,
      .printer = printer_};
  std::unique_ptr<ReadingWindow> window_;
};

TEST_F(ReadingWindowTest, FirstOpensAtGenesisOneWithTheTextFocusedAndNamed) {
  ReadingWindow& window = Open();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvalia - Leitura"));
  EXPECT_EQ(Heading(window), "G\xEAnesis 1");
  QTRY_VERIFY(window.Text().hasFocus());
  // A place is a testament, a chapter index counted from 0 across the whole testament, and a top
  // verse. Gênesis 1 is chapter index 0.
  EXPECT_EQ(window.Place(), (ReadingPlace{Testament::kOld, 0, 0}));
  // Every control a screen reader can reach has a name of its own.
  for (QWidget* control : window.findChildren<QWidget*>()) {
    // Only controls reachable with Tab are checked: those without focus and those hidden are
    // skipped.
    if (control->focusPolicy() == Qt::NoFocus || !control->isVisible()) {
      continue;
    }
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    // The class name is printed so that a failure shows which control has no name.
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << control->metaObject()->className();
  }
}

TEST_F(ReadingWindowTest, TheChapterIsNamedOnceAboveItsText) {
  ReadingWindow& window = Open();
  window.ShowPlace({Testament::kOld, 500, 0});  // Salmos 23
  const QString heading = QStringLiteral("Salmos 23");
  int labels = 0;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isVisible() && label->text() == heading) ++labels;
  }
  EXPECT_EQ(labels, 1);
  // The text begins with the first verse, not with the name again.
  const QTextDocument& text = *window.Text().document();
  // A verse block starts with its number and a space, so the first block must be verse 1.
  EXPECT_TRUE(text.firstBlock().text().startsWith("1 "))
      << text.firstBlock().text().toStdString();
  EXPECT_FALSE(text.toPlainText().contains(heading));
}

TEST_F(ReadingWindowTest, KeysMoveAcrossBooksTestamentsAndTheHistory) {
  ReadingWindow& window = Open();
  window.ShowPlace({Testament::kOld, 49, 0});  // Gênesis 50
  const struct {
    QKeyCombination keys;
    const char* heading;
  } steps[] = {
      {Qt::CTRL | Qt::Key_PageDown, "\xCAxodo 1"},
      {Qt::CTRL | Qt::Key_PageUp, "G\xEAnesis 50"},
      // Visited: Gênesis 1, Gênesis 50, Êxodo 1, Gênesis 50.
      {Qt::ALT | Qt::Key_Left, "\xCAxodo 1"},
      {Qt::ALT | Qt::Key_Left, "G\xEAnesis 50"},
      {Qt::ALT | Qt::Key_Left, "G\xEAnesis 1"},
      {Qt::ALT | Qt::Key_Left, "G\xEAnesis 1"},  // nothing further back
      {Qt::ALT | Qt::Key_Right, "G\xEAnesis 50"},
  };
  // The steps run in order and each one starts where the last one left off. Ctrl+PageDown/PageUp
  // cross between books, Alt+Left walks back through the visited chapters and stops at the oldest,
  // and Alt+Right goes forward again.
  for (const auto& step : steps) {
    Press(step.keys);
    EXPECT_EQ(Heading(window), step.heading);
  }
  // kOldChapterCount - 1 is the last index of the Old Testament, so one step forward has to cross
  // into the New Testament.
  window.ShowPlace({Testament::kOld, kOldChapterCount - 1, 0});
  Press(Qt::CTRL | Qt::Key_PageDown);
  EXPECT_EQ(Heading(window), "Mateus 1");
  Press(Qt::CTRL | Qt::Key_PageUp);
  EXPECT_EQ(Heading(window), "Malaquias 4");
  // The choosers follow, and choosing in them moves the text.
  auto* book = window.findChild<QComboBox*>();
  auto* chapter = window.findChild<QSpinBox*>();
  EXPECT_EQ(book->currentText(), QStringLiteral("Malaquias"));
  EXPECT_EQ(chapter->value(), 4);
  // The heading is checked straight after setValue, with no waiting, so the chooser's change moves
  // the text at once.
  chapter->setValue(2);
  EXPECT_EQ(Heading(window), "Malaquias 2");
}

TEST_F(ReadingWindowTest, AChapterChangeIsAnnounced) {
  ReadingWindow& window = Open();
  // QTRY waits through the event loop, because the announcement may arrive after the place is
  // shown.
  QTRY_COMPARE(platform::LastAnnouncement(window),
               QString::fromLatin1("G\xEAnesis 1"));
  window.ShowPlace({Testament::kOld, 500, 0});
  QTRY_COMPARE(platform::LastAnnouncement(window), QStringLiteral("Salmos 23"));
  Press(Qt::CTRL | Qt::Key_PageDown);
  QTRY_COMPARE(platform::LastAnnouncement(window), QStringLiteral("Salmos 24"));
  // Said as the dialogs' words are: a notification under the application,
  // not a label of the window, which a screen reader passes over.
  auto* announcer =
      window.findChild<QLabel*>(QStringLiteral("orvalia_announcer"));
  ASSERT_NE(announcer, nullptr);
  QAccessibleInterface* spoken =
      QAccessible::queryAccessibleInterface(announcer);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::Notification);
  // The announcer's accessible parent must be the application's interface, not the window's.
  EXPECT_EQ(spoken->parent(), QAccessible::queryAccessibleInterface(qApp));
  EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Salmos 24"));
}

TEST_F(ReadingWindowTest, ReopensWhereTheReadingStoppedWithItsSizeAndHistory) {
  ReadingWindow& first = Open();
  first.resize(640, 480);
  first.ShowPlace({Testament::kOld, 500, 0});  // Salmos 23... a long way in
  // A second place is shown after Salmos 23, so the history has an earlier entry to go back to
  // after reopening.
  first.ShowPlace({Testament::kOld, 596, 0});  // Salmos 119
  const std::string heading = Heading(first);
  QScrollBar* bar = first.Text().verticalScrollBar();
  // Scrolling halfway down Salmos 119 moves the top verse well past the start; the ASSERT below
  // checks that it really moved.
  bar->setValue(bar->maximum() / 2);
  const int top_verse = first.Place().top_verse;
  ASSERT_GT(top_verse, 1);
  Close();

  // With no open_at, the window reopens from what the settings file saved for this translation.
  ReadingWindow& again = Open();
  EXPECT_EQ(Heading(again), heading);
  EXPECT_EQ(again.size(), QSize(640, 480));
  // QTRY is needed because the scroll position can only be restored once the text has been laid
  // out.
  QTRY_COMPARE(again.Place().top_verse, top_verse);
  // Alt+Left reaching index 500 (Salmos 23) shows that the history was kept along with the place.
  Press(Qt::ALT | Qt::Key_Left);
  EXPECT_EQ(again.Place().chapter, 500);
}

TEST_F(ReadingWindowTest, EachTranslationKeepsItsOwnPlace) {
  Open().ShowPlace({Testament::kNew, 3, 0});
  Close();
  LoadedTranslation other = testing::RealTranslationIn({});
  other.description.abbreviation = "OUTRA";
  // The state is built positionally: the other translation, the same files and the same settings
  // file. Only the abbreviation differs from translation_, so it is what keeps the two places
  // apart.
  ReadingWindowState other_state{other, files_, state_.settings_file};
  {
    // The window is never shown; it opens at Gênesis 1 because nothing was saved under "OUTRA".
    ReadingWindow window(nullptr, other_state);
    EXPECT_EQ(Heading(window), "G\xEAnesis 1");
    window.ShowPlace({Testament::kNew, 9, 0});
    // done(0) closes the dialog, and the window is destroyed at the end of the block.
    window.done(0);
  }
  // Index 3 saved for translation_ is found again, not the 9 saved under "OUTRA".
  EXPECT_EQ(Open().Place().chapter, 3);
}

TEST_F(ReadingWindowTest, CopiesTheSelectionWithItsReference) {
  ReadingWindow& window = Open();
  window.ShowPlace({Testament::kOld, 500, 0});
  QTextEdit& text = window.Text();
  // The selection runs from the start of block 0 to the end of block 1, which covers verses 1 and
  // 2.
  QTextCursor cursor(text.document()->findBlockByNumber(0));
  cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  text.setTextCursor(cursor);
  Press(Qt::CTRL | Qt::Key_C);
  const QString copied = QApplication::clipboard()->text();
  // For Salmos 23 with abbreviation X, the copy ends with "\n(Salmos 23:1-2, X)". The opening "("
  // is added in the check below.
  const QString reference =
      QString::fromLatin1(window.Shown().Heading().data(),
                          window.Shown().Heading().size()) +
      ":1-2, " + QString::fromLatin1(translation_.description.abbreviation) +
      ")";
  EXPECT_TRUE(copied.startsWith(text.document()->findBlockByNumber(0).text()))
      << copied.toStdString();
  EXPECT_TRUE(copied.endsWith("\n(" + reference)) << copied.toStdString();
}

TEST_F(ReadingWindowTest, PrintsTheWholeChapterThroughThePrintPath) {
  RecordingPrintTarget target;
  // For the lifetime of `sending`, whatever the test printer prints goes to `target`.
  testing::TestPrinter::Sending sending(printer_, &target);
  ReadingWindow& window = Open();
  window.ShowPlace({Testament::kOld, 596, 0});  // Salmos 119, pages long
  Press(Qt::CTRL | Qt::Key_P);
  ASSERT_GT(target.pages().size(), 1u);
  const std::vector<std::string> printed = target.Texts();
  // The last verse is found through the number of the chapter's final verse entry.
  const std::string last_verse(
      window.Shown().VerseText(window.Shown().verses.back().number));
  std::string all;
  for (const std::string& line : printed) all += line + " ";
  // Finding the last ten characters of the final verse anywhere in the printed lines shows that
  // the end of the chapter was printed, not just the first page. This relies on that verse being
  // at least ten characters long.
  EXPECT_NE(all.find(last_verse.substr(last_verse.size() - 10)),
            std::string::npos);
}

TEST_F(ReadingWindowTest, CtrlLGoesToAReferenceAndSelectsItsVerses) {
  ReadingWindow& window = Open();
  // The handler must be registered before Ctrl+L, because the reference box is modal and blocks
  // until it is answered. The handler types into whichever control has the box's focus.
  testing::WhenModalShows([](QWidget* box) {
    QTest::keyClicks(box->focusWidget(), "Sl 23:2-3");
    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
  });
  Press(Qt::CTRL | Qt::Key_L);
  EXPECT_EQ(Heading(window), "Salmos 23");
  // selectedText separates blocks with U+2029. The checks want a selection that starts at verse 2,
  // takes in verse 3 and stops before verse 4.
  const QString selected = window.Text().textCursor().selectedText();
  EXPECT_TRUE(selected.startsWith("2 ")) << selected.toStdString();
  EXPECT_TRUE(selected.contains(QChar::ParagraphSeparator + QString("3 ")));
  EXPECT_FALSE(selected.contains(QChar::ParagraphSeparator + QString("4 ")));
}

TEST_F(ReadingWindowTest, OpensAtASearchHitsReferenceWithItsVerseSelected) {
  const struct {
    const char* reference;
    const char* heading;
    const char* selected;  // the selection's start; "" for none
  } hits[] = {
      {"Jo\xE3o 3:16", "Jo\xE3o 3", "16 "},
      {"1 Cor\xEDntios 13:4", "1 Cor\xEDntios 13", "4 "},
      {"Salmos 23", "Salmos 23", ""},
      {"Jo\xE3o 3:99", "G\xEAnesis 1", ""},  // no such verse: where it was
  };
  for (const auto& hit : hits) {
    // open_reference stays set on state_, so each iteration overwrites the last one.
    state_.open_reference = hit.reference;
    ReadingWindow& window = Open();
    EXPECT_EQ(Heading(window), hit.heading) << hit.reference;
    const QString selected = window.Text().textCursor().selectedText();
    // Only the selection's first strlen(selected) characters are compared; for "" both sides are
    // empty. The next check then requires the selection itself to be empty.
    EXPECT_EQ(selected.left(static_cast<int>(std::strlen(hit.selected))),
              QString::fromLatin1(hit.selected))
        << hit.reference;
    EXPECT_EQ(selected.isEmpty(), *hit.selected == 0) << hit.reference;
    window_.reset();
  }
}

TEST_F(ReadingWindowTest, OpensAtAPassageItIsGiven) {
  Passage hit;
  hit.book = FindBookOfChapter(Testament::kNew, 70);  // João
  hit.first_chapter = hit.last_chapter = 3;
  // First and last are equal, so the passage is the single verse 3:16.
  hit.first_verse = hit.last_verse = 16;
  ReadingWindow& window = Open(hit);
  EXPECT_EQ(Heading(window), "Jo\xE3o 3");
  EXPECT_TRUE(window.Text().textCursor().selectedText().startsWith("16 "));
  // The chosen verse is also scrolled to the top, which can only happen after layout.
  QTRY_COMPARE(window.Place().top_verse, 16);
}

class ReadingPlanWindowTest : public ReadingWindowTest {
 protected:
  void SetUp() override {
    ReadingWindowTest::SetUp();
    // The plan file lives in the temporary folder, and today is fixed, so the day counts and
    // today's chapters are the same on every run.
    state_.plan_file = config_.path() / "dados" / "plano.txt";
    state_.today = Date(std::chrono::year(2026) / std::chrono::December /
                        std::chrono::day(13));
  }
  // Returns the texts of today's list, from top to bottom.
  static QStringList Listed(ReadingWindow& window) {
    QStringList items;
    QListWidget& list = window.Plan().TodayList();
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
  }
};

TEST_F(ReadingPlanWindowTest, APlanIsStartedReadAndKeptBetweenOpenings) {
  ReadingWindow& window = Open();
  EXPECT_FALSE(window.Plan().isVisible());
  // Alt+P, pressed in the text view, shows the plan panel that was hidden when the window opened.
  QTest::keyClick(&window.Text(), Qt::Key_P, Qt::AltModifier);
  QTRY_VERIFY(window.Plan().isVisible());
  EXPECT_EQ(window.Plan().ProgressText(),
            QStringLiteral("Nenhum plano começado."));
  window.Plan().Start(PlanKind::kNewTestamentIn90Days, *state_.today);
  EXPECT_EQ(Listed(window), (QStringList{QStringLiteral("Mateus 1"),
                                         QStringLiteral("Mateus 2")}));
  EXPECT_EQ(window.Plan().ProgressText(),
            QStringLiteral("0 de 260 capítulos lidos; em dia"));
  QListWidget& list = window.Plan().TodayList();
  // Choosing a chapter of today's shows it; Space marks it read.
  list.setFocus();
  list.setCurrentRow(1);
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(Heading(window), "Mateus 2");
  list.setFocus();
  // Space on each of today's two rows marks both as read, which gives 2 of 260.
  for (int row : {0, 1}) {
    list.setCurrentRow(row);
    QTest::keyClick(&list, Qt::Key_Space);
  }
  EXPECT_EQ(window.Plan().ProgressText(),
            QStringLiteral("2 de 260 capítulos lidos; em dia"));
  // Read to its end, a chapter of the plan counts; one outside it does not.
  const struct {
    ReadingPlace place;
    QString progress;
  } reads[] = {
      {{Testament::kOld, 0, 0},
       QStringLiteral("2 de 260 capítulos lidos; em dia")},
      {{Testament::kNew, 2, 0},
       QStringLiteral("3 de 260 capítulos lidos; em dia")},
      {{Testament::kNew, 3, 0},
       QStringLiteral("4 de 260 capítulos lidos; em dia")},
      {{Testament::kNew, 4, 0},
       QStringLiteral("5 de 260 capítulos lidos; 1 dia adiantado")},
  };
  // A small window makes every chapter taller than the view, so the scroll bar has a range. Moving
  // it to its maximum is what reading to the end means here.
  window.resize(400, 300);
  for (const auto& read : reads) {
    window.ShowPlace(read.place);
    QScrollBar* bar = window.Text().verticalScrollBar();
    // The wait lets the new chapter finish its layout before the bar is moved.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // Gênesis 1 is outside the plan and leaves the count at 2. New Testament indices 2 to 4 each
    // add one, and the fifth chapter read puts the plan a day ahead.
    EXPECT_EQ(window.Plan().ProgressText(), read.progress) << Heading(window);
  }
  Close();
  ReadingWindow& again = Open();
  // Both the count and today's check marks come back from the plan file after reopening.
  EXPECT_EQ(again.Plan().ProgressText(),
            QStringLiteral("5 de 260 capítulos lidos; 1 dia adiantado"));
  EXPECT_EQ(again.Plan().TodayList().item(0)->checkState(), Qt::Checked);
}

TEST_F(ReadingPlanWindowTest, DaysBehindAreCountedFromTheStart) {
  {
    // The window is never shown. The plan is started three days before the fixed today, and the
    // window is destroyed at the end of the block, leaving only the plan file for the next window.
    ReadingWindow window(nullptr, state_);
    window.Plan().Start(PlanKind::kPsalmsAndProverbsInAMonth,
                        *state_.today - std::chrono::days(3));
    window.done(0);
  }
  ReadingWindow& window = Open();
  EXPECT_EQ(window.Plan().ProgressText(),
            QStringLiteral("0 de 181 capítulos lidos; 3 dias atrasado"));
  // Day 3 of a plan begun on the 10th: Proverbs 13, the day of the month.
  EXPECT_EQ(Listed(window).back(), QString::fromLatin1("Prov\xE9rbios 13"));
}

// A translation with the real captions and one made-up verse a chapter,
// listed as `abbreviation`.
Translation WriteOneVerseTranslation(const std::filesystem::path& folder,
                                     const std::string& abbreviation) {
  // The real caption files come from the data folder and the made-up texts are written next to
  // them.
  const std::filesystem::path data = ORVALIA_DATA_DIR;
  std::filesystem::create_directories(folder);
  // Each caption line of the real data is followed by a single verse line. For example, a caption
  // C becomes "C\r\n1 Palavra inventada.\r\n".
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    std::filesystem::copy_file(data / CaptionFileName(t),
                               folder / CaptionFileName(t));
    std::string text;
    for (const std::string& caption : LoadChapterList(t, data)) {
      text += caption + "\r\n1 Palavra inventada.\r\n";
    }
    // Binary mode keeps the "\r\n" line ends exactly as written on every platform.
    std::ofstream(folder / TextFileName(t), std::ios::binary) << text;
  }
  // The description file gives the same name and abbreviation as the Translation returned below,
  // with an empty credit line.
  std::ofstream(folder / "TRADUCAO.TXT", std::ios::binary)
      << "nome=Inventada\r\nabreviatura=" << abbreviation << "\r\ncredito=\r\n";
  Translation translation;
  translation.folder = folder;
  translation.description.abbreviation = abbreviation;
  translation.description.name = "Inventada";
  return translation;
}

class ReadingColumnsTest : public ReadingWindowTest {
 protected:
  void SetUp() override {
    ReadingWindowTest::SetUp();
    // These two made-up translations are the ones ChooseColumn picks from: index 0 is AAA and
    // index 1 is BBB.
    state_.translations = {
        WriteOneVerseTranslation(folders_.path() / "A", "AAA"),
        WriteOneVerseTranslation(folders_.path() / "B", "BBB")};
  }

  // The words of the cell at `row`, `column`.
  static QString Cell(ReadingWindow& window, int row, int column) {
    // A null cursor means there is no cell at that row and column. It becomes "<no cell>" so that
    // a failed comparison stays readable.
    const QTextCursor cell = window.Columns().Cell(row, column);
    return cell.isNull() ? QStringLiteral("<no cell>") : cell.selectedText();
  }
  // Where the cell at `row`, `column` begins and ends.
  static int CellStart(ReadingWindow& window, int row, int column) {
    return window.Columns().Cell(row, column).selectionStart();
  }
  static int CellEnd(ReadingWindow& window, int row, int column) {
    return window.Columns().Cell(row, column).selectionEnd();
  }

  TempDir folders_;
};

TEST_F(ReadingColumnsTest, ShowsVerseBesideVerseUnderEachAbbreviation) {
  ReadingWindow& window = Open();
  window.ShowPlace({Testament::kOld, 500, 0});  // Salmos 23
  // Column 1 gets translation 0 (AAA) and column 2 gets translation 1 (BBB); column 0 is always
  // translation_.
  window.ChooseColumn(1, 0);
  window.ChooseColumn(2, 1);
  const std::string first = translation_.description.abbreviation;
  EXPECT_EQ(window.ColumnAbbreviations(),
            (std::vector<std::string>{first, "AAA", "BBB"}));
  const struct {
    int row, column;
    QString text;
  } cells[] = {
      {0, 0, QString::fromLatin1(first)},
      {0, 1, "AAA"},
      {0, 2, "BBB"},
      {1, 1, "1 Palavra inventada."},
      {1, 2, "1 Palavra inventada."},
      {2, 1, ""},  // a verse the translation lacks
      {6, 2, ""},
  };
  // Row 0 holds the abbreviations and row n holds verse n. A made-up translation has only verse 1,
  // so its later cells are empty.
  for (const auto& cell : cells) {
    EXPECT_EQ(Cell(window, cell.row, cell.column), cell.text)
        << cell.row << "," << cell.column;
  }
  EXPECT_TRUE(Cell(window, 1, 0).startsWith("1 "));
  EXPECT_TRUE(Cell(window, 6, 0).startsWith("6 "));
  // Moving on keeps the columns, a chapter further.
  QTest::keyClick(&window.Text(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_TRUE(Cell(window, 1, 0).startsWith("1 "));
  EXPECT_EQ(Cell(window, 1, 2), "1 Palavra inventada.");
}

TEST_F(ReadingColumnsTest, ThreeColumnsAndThePlanFitASmallScreen) {
  ReadingWindow& window = Open();
  window.ChooseColumn(1, 0);
  window.ChooseColumn(2, 1);
  window.TogglePlan();
  const QSize small(800, 600);
  // Three columns with the plan panel open must still allow an 800 by 600 window.
  EXPECT_LE(window.minimumSizeHint().width(), small.width());
  EXPECT_LE(window.minimumSizeHint().height(), small.height());
  window.resize(small);
  // QTRY waits for the window system to apply the resize.
  QTRY_COMPARE(window.size(), small);
  // The columns share the narrower view: no sideways scroll.
  QTRY_COMPARE(window.Text().horizontalScrollBar()->maximum(), 0);
}

TEST_F(ReadingColumnsTest, ARowIsReadAcrossItsColumns) {
  ReadingWindow& window = Open();
  window.ShowPlace({Testament::kOld, 500, 0});  // Salmos 23
  window.ChooseColumn(1, 0);
  const QString first =
      QString::fromLatin1(translation_.description.abbreviation);
  const struct {
    int row;
    QString words;
  } rows[] = {
      {1, first + " " + Cell(window, 1, 0) + " AAA 1 Palavra inventada."},
      {2, first + " " + Cell(window, 2, 0) + " AAA sem este versículo"},
  };
  for (const auto& row : rows) {
    // The cursor is taken from the view and set back, so the view's own cursor moves and the row
    // is announced. The expected words are each column's abbreviation followed by its cell, and a
    // cell with no verse is read as "sem este versículo".
    QTextCursor at = window.Text().textCursor();
    at.setPosition(CellStart(window, row.row, 0));
    window.Text().setTextCursor(at);
    QTRY_COMPARE(platform::LastAnnouncement(window), row.words);
  }
}

TEST_F(ReadingColumnsTest, TheChoiceIsKeptAndNoneGoesBackToOneColumn) {
  // Column 1 gets translation 1 (BBB), and the choice is saved when the window closes.
  Open().ChooseColumn(1, 1);
  Close();
  ReadingWindow& again = Open();
  const std::string first = translation_.description.abbreviation;
  EXPECT_EQ(again.ColumnAbbreviations(),
            (std::vector<std::string>{first, "BBB"}));
  // Choosing -1 removes the column and leaves translation_ alone. The text then begins with verse
  // 1 again, not with a row of abbreviations.
  again.ChooseColumn(1, -1);
  EXPECT_EQ(again.ColumnAbbreviations(), (std::vector<std::string>{first}));
  EXPECT_TRUE(again.Text().document()->firstBlock().text().startsWith("1 "));
}

TEST_F(ReadingColumnsTest, ACopyFromAColumnIsThatTranslationsWithItsReference) {
  ReadingWindow& window = Open();
  window.ShowPlace({Testament::kOld, 500, 0});
  window.ChooseColumn(1, 0);
  const struct {
    int column, first_row, last_row;
    QString ends_with;
  } copies[] = {
      {1, 1, 1, "1 Palavra inventada.\n(Salmos 23:1, AAA)"},
      {0, 2, 3,
       "\n(Salmos 23:2-3, " +
           QString::fromLatin1(translation_.description.abbreviation) + ")"},
  };
  for (const auto& copy : copies) {
    QTextCursor cursor = window.Text().textCursor();
    // The anchor goes at the start of the first cell and the cursor at the end of the last cell,
    // so the selection stays inside one column.
    cursor.setPosition(CellStart(window, copy.first_row, copy.column));
    cursor.setPosition(CellEnd(window, copy.last_row, copy.column),
                       QTextCursor::KeepAnchor);
    window.Text().setTextCursor(cursor);
    QTest::keyClick(&window.Text(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.endsWith(copy.ends_with)) << copied.toStdString();
    // "Palavra" appears only in the made-up translation, so the copy holds only the chosen
    // column's words.
    EXPECT_EQ(copied.contains("Palavra"), copy.column == 1);
  }
}

TEST_F(ReadingColumnsTest, OpensAtAVerseInColumnsScrolledAndSelected) {
  Passage hit;
  hit.book = FindBookOfChapter(Testament::kOld, 596);  // Salmos 119
  hit.first_chapter = hit.last_chapter = 119;
  hit.first_verse = hit.last_verse = 100;
  {
    // A window that is never shown saves two columns, so the next window opens with them.
    ReadingWindow window(nullptr, state_);
    window.ChooseColumn(1, 0);
    window.done(0);
  }
  ReadingWindow& window = Open(hit);
  EXPECT_EQ(window.ColumnAbbreviations().size(), 2u);
  EXPECT_TRUE(window.Text().textCursor().selectedText().startsWith("100 "));
  // The window scrolls verse 100 to the top inside the columns as well, once the layout is done.
  QTRY_COMPARE(window.Place().top_verse, 100);
}

}  // namespace
}  // namespace orvalia
