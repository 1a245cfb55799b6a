// The prophecies browser on the real data, with real widgets: what each list
// click, focus change, copy, print and close does to the two views.
#include "prophecies/dialog/prophecies_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output/print_layout.h"
#include "platform/qt_dialog.h"
#include "prophecies/dialog/profecias_template.h"
#include "scripture/latin1.h"
#include "tests/support/dialog_text.h"
#include "tests/support/open_dialog.h"
#include "tests/support/real_translation.h"
#include "tests/support/recording_print_target.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_printer.h"

namespace orvalia {
namespace {

using namespace profecias;  // control ids

using testing::FirstLine;
using testing::kWholeText;

// Public throughout: the test bodies' helper lambdas reach into it.
class ProphecyDialogTest : public ::testing::Test {
 public:
  void OpenIn(const std::filesystem::path& directory) {
    cwd_ = std::make_unique<testing::ScopedWorkingDirectory>(directory);
    dialog_ = testing::OpenDialog(kTemplate,
                                  testing::RunWith(ProphecyDialogProc, state_),
                                  nullptr, &printer_);
  }
  void SetUp() override { OpenIn(ORVALIA_DATA_DIR); }
  void TearDown() override {
    dialog_.reset();
    cwd_.reset();
  }

  QListWidget* List(int id) {
    return qobject_cast<QListWidget*>(dialog_->Control(id));
  }
  QTextEdit* View(int id) {
    return qobject_cast<QTextEdit*>(dialog_->Control(id));
  }
  std::string Text(int id) { return dialog_->GetText(id, kWholeText); }
  // Where the text at a view's top left lies in its text.
  int TopOf(int id) {
    QApplication::processEvents();
    return View(id)->cursorForPosition(QPoint(2, 2)).position();
  }

  // Clicks entry `row` of a list as a user would.
  void ClickEntry(int list_id, int row) {
    QListWidget* list = List(list_id);
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  void Click(int button_id) {
    QTest::mouseClick(dialog_->Control(button_id), Qt::LeftButton);
  }

  // The pair on show: both selections, both labels, and the caption lines
  // the two chapters begin with.
  struct Shown {
    int prophecy_entry, fulfilment_entry;
    std::string prophecy_label, prophecy_chapter;
    std::string fulfilment_label, fulfilment_chapter;
    bool operator==(const Shown&) const = default;
  };
  Shown OnShow() {
    return {dialog_->GetSelection(kProphecyList),
            dialog_->GetSelection(kFulfilmentList),
            Text(kProphecyLabel),
            FirstLine(Text(kProphecyText)),
            Text(kFulfilmentLabel),
            FirstLine(Text(kFulfilmentText))};
  }

  TestamentFiles files_;
  std::unique_ptr<ChapterTextBuffer> chapter_text_ =
      std::make_unique<ChapterTextBuffer>();
  std::unique_ptr<ChapterTextBuffer> fulfilment_text_ =
      std::make_unique<ChapterTextBuffer>();
  // The real tables and wording, the files by their relative names in the
  // working folder the test chose.
  const LoadedTranslation translation_ = testing::RealTranslationIn({});
  ProphecyState state_{translation_, files_, *chapter_text_, *fulfilment_text_};
  std::unique_ptr<testing::ScopedWorkingDirectory> cwd_;
  testing::TestPrinter printer_;
  std::unique_ptr<platform::QtDialog> dialog_;
};

void PrintTo(const ProphecyDialogTest::Shown& s, std::ostream* os) {
  *os << s.prophecy_entry << "/" << s.fulfilment_entry << " ["
      << Utf8FromLatin1(s.prophecy_label).bytes() << "] "
      << Utf8FromLatin1(s.prophecy_chapter).bytes() << " | ["
      << Utf8FromLatin1(s.fulfilment_label).bytes() << "] "
      << Utf8FromLatin1(s.fulfilment_chapter).bytes();
}

TEST_F(ProphecyDialogTest, OpensWithAllPairsListedAndTheFirstOnShow) {
  ASSERT_EQ(dialog_->ItemCount(kProphecyList), kProphecyCount);
  ASSERT_EQ(dialog_->ItemCount(kFulfilmentList), kProphecyCount);
  for (int i = 0; i < kProphecyCount; ++i) {
    EXPECT_EQ(dialog_->ItemText(kProphecyList, i),
              GetProphecyPairs()[i].prophecy.caption);
    EXPECT_EQ(dialog_->ItemText(kFulfilmentList, i),
              GetProphecyPairs()[i].fulfilment.caption);
  }
  EXPECT_EQ(dialog_->FocusId(), kProphecyList);
  EXPECT_EQ(OnShow(),
            (Shown{0, 0, "24 e 25", "Daniel 9", "25 e 26", "João 4"_latin1}));
  // The views show the whole chapters that the buffers hold.
  EXPECT_EQ(Text(kProphecyText), BufferText(*chapter_text_));
  EXPECT_EQ(Text(kFulfilmentText), BufferText(*fulfilment_text_));
  EXPECT_EQ(Text(kProphecyText).size(), state_.table[0].prophecy.length);
  EXPECT_EQ(Text(kFulfilmentText).size(), state_.table[0].fulfilment.length);
}

TEST_F(ProphecyDialogTest, AClickInEitherListShowsThatPairInBoth) {
  ClickEntry(kProphecyList, 2);
  EXPECT_EQ(OnShow(), (Shown{2, 2, "14", "Isaías 7"_latin1, "23", "Mateus 1"}));
  const std::string fulfilment_of_2 = Text(kFulfilmentText);

  // Another prophecy fulfilled in the same verse of the same chapter.
  ClickEntry(kProphecyList, 3);
  EXPECT_EQ(OnShow(),
            (Shown{3, 3, "2", "Miquéias 5"_latin1, "23", "Mateus 1"}));
  EXPECT_EQ(Text(kFulfilmentText), fulfilment_of_2);

  ClickEntry(kFulfilmentList, 13);
  EXPECT_EQ(OnShow(),
            (Shown{13, 13, "7", "Isaías 53"_latin1, "12 a 14", "Mateus 27"}));
  EXPECT_EQ(List(kProphecyList)->currentRow(), 13);
  ClickEntry(kFulfilmentList, 21);
  EXPECT_EQ(OnShow(),
            (Shown{21, 21, "9", "Isaías 53"_latin1, "57 a 60", "Mateus 27"}));
  ClickEntry(kFulfilmentList, 10);
  EXPECT_EQ(OnShow(),
            (Shown{10, 10, "9", "Salmos 41", "10 a 21", "Marcos 14"}));
}

TEST_F(ProphecyDialogTest,
       MovingTheFocusReloadsThePairAndKeepsTheReadersPlace) {
  ClickEntry(kProphecyList, 5);
  ASSERT_EQ(dialog_->FocusId(), kProphecyList);
  const Shown pair = OnShow();
  const std::string prophecy = Text(kProphecyText);
  const std::string fulfilment = Text(kFulfilmentText);
  // Each step scrolls the upper view down and spoils the lower one, then
  // moves the focus into or out of the prophecy list: the pair comes back
  // whole, the spoilt view from its first line, while the upper one, which
  // held its text all along, stays where the reader scrolled it.
  const struct {
    const char* how;
    int focus_after;
    std::function<void(ProphecyDialogTest&)> move;
  } steps[] = {
      {"Tab out of the list", kProphecyText,
       [](ProphecyDialogTest& t) {
         QTest::keyClick(t.List(kProphecyList), Qt::Key_Tab);
       }},
      {"Shift+Tab back into it", kProphecyList,
       [](ProphecyDialogTest& t) {
         QTest::keyClick(t.View(kProphecyText), Qt::Key_Backtab,
                         Qt::ShiftModifier);
       }},
      {"a click on the lower view", kFulfilmentText,
       [](ProphecyDialogTest& t) {
         QTest::mouseClick(t.View(kFulfilmentText)->viewport(), Qt::LeftButton);
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.how);
    dialog_->SetText(kFulfilmentText, "x");
    QScrollBar* scroll = View(kProphecyText)->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    ASSERT_GT(scroll->value(), 0);
    const int scrolled = TopOf(kProphecyText);
    step.move(*this);
    EXPECT_EQ(dialog_->FocusId(), step.focus_after);
    EXPECT_EQ(OnShow(), pair);
    EXPECT_EQ(Text(kProphecyText), prophecy);
    EXPECT_EQ(Text(kFulfilmentText), fulfilment);
    EXPECT_EQ(TopOf(kProphecyText), scrolled);
    EXPECT_EQ(View(kFulfilmentText)->verticalScrollBar()->value(), 0);
  }
}

// The rows a print put on paper, or that a text would give, without the
// empty ones.
std::vector<std::string> Rows(std::vector<std::string> lines) {
  std::erase(lines, std::string());
  return lines;
}

TEST_F(ProphecyDialogTest, EachPrintAndCopyButtonTakesItsOwnViewOfThePair) {
  const struct {
    int entry;
    int button;
    int view;
    std::string first_line;
  } cases[] = {
      {13, kPrintProphecy, kProphecyText, "Isaías 53"_latin1},
      {13, kPrintFulfilment, kFulfilmentText, "Mateus 27"},
      {1, kPrintProphecy, kProphecyText, "Salmos 16"},
      {1, kPrintFulfilment, kFulfilmentText, "Mateus 28"},
      {13, kCopyProphecy, kProphecyText, "Isaías 53"_latin1},
      {13, kCopyFulfilment, kFulfilmentText, "Mateus 27"},
      {1, kCopyProphecy, kProphecyText, "Salmos 16"},
      {1, kCopyFulfilment, kFulfilmentText, "Mateus 28"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8FromLatin1(c.first_line).bytes());
    ClickEntry(kProphecyList, c.entry);
    const std::string view = Text(c.view);
    ASSERT_EQ(FirstLine(view), c.first_line);
    RecordingPrintTarget printer;
    testing::TestPrinter::Sending sending(printer_, &printer);
    QApplication::clipboard()->clear();

    Click(c.button);

    if (c.button == kPrintProphecy || c.button == kPrintFulfilment) {
      EXPECT_EQ(printer.jobs_ended(), 1);
      EXPECT_EQ(Rows(printer.Texts()), Rows(BreakIntoDisplayLines(view)));
    } else {
      EXPECT_EQ(printer.jobs_started(), 0);
      EXPECT_EQ(QApplication::clipboard()->text(), View(c.view)->toPlainText());
      EXPECT_TRUE(View(c.view)->textCursor().hasSelection());
    }
  }
}

TEST_F(ProphecyDialogTest, CloseButtonEscapeAndCloseBoxEachCloseTheFiles) {
  const struct {
    const char* how;
    std::function<void(ProphecyDialogTest&)> close;
  } ways[] = {
      {"button", [](ProphecyDialogTest& t) { t.Click(kClose); }},
      {"escape",
       [](ProphecyDialogTest& t) {
         QTest::keyClick(t.dialog_.get(), Qt::Key_Escape);
       }},
      {"close box", [](ProphecyDialogTest& t) { t.dialog_->close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    if (!dialog_) OpenIn(ORVALIA_DATA_DIR);
    ASSERT_TRUE(files_.IsOpen(Testament::kOld));
    ASSERT_TRUE(files_.IsOpen(Testament::kNew));
    way.close(*this);
    EXPECT_TRUE(dialog_->Ended());
    EXPECT_EQ(dialog_->Result(), 0);
    EXPECT_FALSE(files_.IsOpen(Testament::kOld));
    EXPECT_FALSE(files_.IsOpen(Testament::kNew));
    TearDown();
  }
}

TEST_F(ProphecyDialogTest, WithoutItsFilesTheViewsStayEmptyAndTheRestWorks) {
  TearDown();
  testing::TempDir empty;
  OpenIn(empty.path());
  ClickEntry(kFulfilmentList, 4);
  EXPECT_EQ(OnShow(), (Shown{4, 4, "18", "", "50 a 53", ""}));
  EXPECT_EQ(Text(kProphecyText), "");
  EXPECT_EQ(Text(kFulfilmentText), "");
  TearDown();  // leaves the folder before it goes
}

}  // namespace
}  // namespace orvalia
