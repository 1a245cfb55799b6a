// The self-help guide on the real data, with real widgets: category buttons,
// the topic box, the composed texts, print, copy and close.
#include "selfhelp/dialog/selfhelp_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <QTextEdit>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "output/print_layout.h"
#include "platform/qt_dialog.h"
#include "scripture/latin1.h"
#include "selfhelp/composed_text.h"
#include "selfhelp/dialog/ajuda_template.h"
#include "tests/support/dialog_text.h"
#include "tests/support/open_dialog.h"
#include "tests/support/real_translation.h"
#include "tests/support/recording_print_target.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_printer.h"

namespace orvalia {
namespace {

using namespace ajuda;  // control ids

using testing::FirstLine;
using testing::kWholeText;

// Each test starts with the dialog already open in the data folder. SetUp and TearDown keep the
// folder current for the dialog's whole life: it is switched before the dialog opens and restored
// only after the dialog is gone.
class SelfHelpDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The working folder is switched first, so that the testament files the dialog opens by
    // relative name are found in ORVALIA_DATA_DIR.
    cwd_ = std::make_unique<testing::ScopedWorkingDirectory>(ORVALIA_DATA_DIR);
    // The first test checks that, once this has run, both testament files are open and the view,
    // label, topic box and markers are empty.
    OpenDialog();
  }
  void TearDown() override {
    // The dialog goes first, while the data folder is still current. Resetting cwd_ then puts the
    // earlier folder back.
    dialog_.reset();
    cwd_.reset();
  }

  // A fresh opening over the same program state, as the menu makes it.
  void OpenDialog() {
    // The old dialog refers to the old state_, so it is destroyed before state_ is replaced. The
    // other order would leave it holding a freed state for a moment.
    dialog_.reset();
    // A new state each time, but it wraps the same translation_, files_ and *buffer_. The buffer's
    // text therefore carries over a reopening, as the Escape test checks.
    state_ = std::make_unique<SelfHelpState>(
        SelfHelpState{translation_, files_, *buffer_});
    // printer_ is handed to the dialog, so Print goes to the TestPrinter. A test can send that
    // printer's output to a recording target with TestPrinter::Sending.
    dialog_ = testing::OpenDialog(kTemplate,
                                  testing::RunWith(SelfHelpDialogProc, *state_),
                                  nullptr, &printer_);
  }

  QComboBox* TopicBox() {
    return qobject_cast<QComboBox*>(dialog_->Control(kTopicBox));
  }
  std::string Text(int id) { return dialog_->GetText(id, kWholeText); }
  std::string Buffer() { return BufferText(*buffer_); }
  // The marker labels are read in id order from kFirstMarker to kLastMarker. The tests expect ten
  // of them.
  std::vector<std::string> Markers() {
    std::vector<std::string> markers;
    for (int id = kFirstMarker; id <= kLastMarker; ++id) {
      markers.push_back(Text(id));
    }
    return markers;
  }
  // Every marker blank but the one of `category`.
  static std::vector<std::string> MarkedOnly(SelfHelpCategory category) {
    // Once a category has been chosen, an unmarked marker reads one space. Before any choice it
    // reads "", as the opening checks show. The ">" goes at index category - kFirstCategory, so
    // marker ids and categories must run in the same order.
    std::vector<std::string> markers(kLastMarker - kFirstMarker + 1, " ");
    markers[category - kFirstCategory] = ">";
    return markers;
  }

  void Click(int button_id) {
    // A real mouse click, so the event reaches the widget as a user's would, not through Notify.
    QTest::mouseClick(dialog_->Control(button_id), Qt::LeftButton);
  }
  void CloseTopicList() {
    // A category command leaves the topic list dropped down. It is closed here so that the next
    // step starts with no popup over the dialog.
    if (TopicBox()->view()->isVisible()) TopicBox()->hidePopup();
  }
  // Chooses a category and a topic through the dialog's commands.
  void ShowTopic(int category_button, int position) {
    // Notify calls the dialog procedure directly with the command, with no mouse involved.
    dialog_->Notify(category_button, platform::Notification::kClicked);
    CloseTopicList();
    // SetSelection changes only the box. The kSelChange that follows is what makes the dialog
    // compose and show the topic.
    dialog_->SetSelection(kTopicBox, position);
    dialog_->Notify(kTopicBox, platform::Notification::kSelChange);
  }

  // The real tables and wording, the files by their relative names in the
  // working folder the test chose.
  const LoadedTranslation translation_ = testing::RealTranslationIn({});
  // Opened when the dialog opens and closed when it ends; the first and the Escape tests check
  // both.
  TestamentFiles files_;
  // Held through a pointer and shared by every opening. Buffer() reads it back with BufferText.
  std::unique_ptr<ChapterTextBuffer> buffer_ =
      std::make_unique<ChapterTextBuffer>();
  // Replaced on each OpenDialog; the open dialog's procedure runs with it.
  std::unique_ptr<SelfHelpState> state_;
  std::unique_ptr<testing::ScopedWorkingDirectory> cwd_;
  testing::TestPrinter printer_;
  std::unique_ptr<platform::QtDialog> dialog_;
};

TEST_F(SelfHelpDialogTest,
       OpensEmptyWithBothFilesOpenAndTheFirstButtonFocused) {
  EXPECT_TRUE(files_.IsOpen(Testament::kNew));
  EXPECT_TRUE(files_.IsOpen(Testament::kOld));
  EXPECT_EQ(dialog_->ItemCount(kTopicBox), 0);
  EXPECT_EQ(Text(kTextView), "");
  EXPECT_EQ(Text(kVerseLabel), "");
  // Before any category every marker is "". A click turns the unmarked ones into " ".
  EXPECT_EQ(Markers(), std::vector<std::string>(10, ""));
  EXPECT_EQ(dialog_->FocusId(), kWhatToReadButton);
}

// The black frames around the buttons lie above them in the template, yet a
// click on a button must reach the button.
TEST_F(SelfHelpDialogTest, TheMouseReachesEveryButtonInsideItsFrame) {
  // Every command button, the category ones and Copy, Print and Close alike, must be what childAt
  // finds at its centre, not the frame drawn over it.
  for (const int id :
       {kWhatToReadButton, kWhereToFindButton, kGreatChaptersButton,
        kThinkAboutItButton, kQuestionsButton, kPromisesButton,
        kSalvationButton, kInvitationButton, kCopy, kPrint, kClose}) {
    QWidget* button = dialog_->Control(id);
    ASSERT_NE(button, nullptr) << id;
    // geometry() is in the parent's coordinates. These match the dialog's only while each button
    // is a direct child of the dialog.
    EXPECT_EQ(dialog_->childAt(button->geometry().center()), button) << id;
  }
}

TEST_F(SelfHelpDialogTest, ACategoryClickMovesTheMarkerAndDropsItsTopicsDown) {
  // A chapter is shown first, so each later click can be checked to leave the view as it was.
  ShowTopic(kQuestionsButton, 0);
  const std::string shown = Text(kTextView);
  ASSERT_EQ(FirstLine(shown), "G\xEAnesis 1");

  // Clicking kGreatChaptersButton twice checks that a repeated click reloads the list rather than
  // adding to it: the count stays 17, not 34.
  const struct {
    int button;
    SelfHelpCategory category;
    int topics;
    const char* first_topic;  // Latin-1
  } cases[] = {
      {kWhatToReadButton, 1, 17, "Triste"},
      {kGreatChaptersButton, 3, 17, "A Perman\xEAncia em Cristo"},
      {kGreatChaptersButton, 3, 17, "A Perman\xEAncia em Cristo"},  // again
      {kQuestionsButton, 5, 11, "Existe um Deus ?"},
      {kSalvationButton, 7, 6, "Introdu\xE7\xE3o"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The previous pass left the list dropped down, so it is closed before this click.
    CloseTopicList();
    Click(c.button);
    EXPECT_EQ(Markers(), MarkedOnly(c.category));
    EXPECT_EQ(dialog_->ItemCount(kTopicBox), c.topics);
    EXPECT_EQ(dialog_->ItemText(kTopicBox, 0), c.first_topic);
    // -1 is the combo box's "no current item": a category click selects no topic.
    EXPECT_EQ(dialog_->GetSelection(kTopicBox), -1);
    EXPECT_TRUE(TopicBox()->view()->isVisible()) << "list not dropped down";
    EXPECT_EQ(Text(kTextView), shown);
    EXPECT_EQ(Text(kVerseLabel), "Todos");
  }
}

TEST_F(SelfHelpDialogTest, ATopicPickedInTheDroppedListShowsItsChapter) {
  Click(kWhatToReadButton);
  QAbstractItemView* list = TopicBox()->view();
  ASSERT_TRUE(list->isVisible());
  const QModelIndex preocupado = list->model()->index(7, 0);
  // The row is scrolled into view first, so that visualRect gives a point inside the viewport the
  // click is sent to.
  list->scrollTo(preocupado);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(preocupado).center());

  EXPECT_EQ(dialog_->GetSelection(kTopicBox), 7);
  EXPECT_EQ(FirstLine(Text(kTextView)), "Mateus 6");
  EXPECT_EQ(Text(kVerseLabel), "19 a 34");
  // The view shows exactly the buffer's text, so what the dialog composes in the buffer is what
  // the user sees.
  EXPECT_EQ(Text(kTextView), Buffer());
}

// A keyboard user after a category button: nothing is highlighted in the
// dropped list, and the first Down lands on the first topic.
TEST_F(SelfHelpDialogTest, TheFirstDownInTheDroppedListIsTheFirstTopic) {
  Click(kWhatToReadButton);
  QAbstractItemView* list = TopicBox()->view();
  ASSERT_TRUE(list->isVisible());
  // Lets the popup finish showing before its current index and selection are checked.
  QApplication::processEvents();
  EXPECT_FALSE(list->currentIndex().isValid());
  EXPECT_FALSE(list->selectionModel()->hasSelection());
  // With no current row, Down lands on row 0 and Return picks it. Had row 0 been current already,
  // Down would have picked row 1.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(dialog_->GetSelection(kTopicBox), 0);
  EXPECT_EQ(dialog_->ItemText(kTopicBox, 0), "Triste");
  EXPECT_EQ(Text(kTextView), Buffer());
  EXPECT_FALSE(Buffer().empty());
}

// Not only kSelChange: focus, drop-down and close-up notifications from the box must each show the
// selected topic.
TEST_F(SelfHelpDialogTest, EveryTopicBoxNotificationShowsTheSelectedTopic) {
  const struct {
    int button;
    int position;
    const char* caption;  // Latin-1
    const char* label;
  } cases[] = {
      {kWhatToReadButton, 13, "Salmos 104", "23, 24, 33 e 34"},
      {kWhereToFindButton, 0, "\xCAxodo 20", "Todos"},
      {kThinkAboutItButton, 4, "Jo\xE3o 4", "16 a 21"},
      {kQuestionsButton, 10, "Jo\xE3o 14", "2"},
      {kPromisesButton, 7, "Apocalipse 22", "3, 4 e 5"},
      {kPromisesButton, 18, "Judas 1", "24"},
  };
  const platform::Notification notifications[] = {
      platform::Notification::kSelChange, platform::Notification::kSetFocus,
      platform::Notification::kKillFocus, platform::Notification::kDropDown,
      platform::Notification::kCloseUp};
  for (const auto& c : cases) {
    for (const platform::Notification n : notifications) {
      SCOPED_TRACE(std::string(c.caption) + " notification " +
                   std::to_string(static_cast<int>(n)));
      dialog_->Notify(c.button, platform::Notification::kClicked);
      CloseTopicList();
      // The view is blanked first, so a matching text can only come from this one notification.
      dialog_->SetText(kTextView, "");
      dialog_->SetSelection(kTopicBox, c.position);
      dialog_->Notify(kTopicBox, n);
      EXPECT_EQ(FirstLine(Text(kTextView)), c.caption);
      EXPECT_EQ(Text(kVerseLabel), c.label);
      EXPECT_EQ(Text(kTextView), Buffer());
      // The composed text ends in "\r\n"; the view and the buffer must agree on that ending too.
      EXPECT_TRUE(Buffer().ends_with("\r\n"));
    }
  }
}

TEST_F(SelfHelpDialogTest, SalvationSectionsShowTheirComposedTextWithTodos) {
  // How each section's text begins: the topic's position is its section.
  const char* const first_lines[] = {
      " I JO\xC3O [5]:11 ", " ROMANOS [3]:23 ",
      " ROMANOS [6]:23 ",   " POR SUA BONDADE OU SUAS OBRAS :\r\n",
      " ROMANOS [5]:8 ",    " ATOS [16]:31 ",
  };
  auto expected = std::make_unique<ChapterTextBuffer>();
  for (int section = 0; section < 6; ++section) {
    SCOPED_TRACE(section);
    ShowTopic(kWhatToReadButton, 7);  // a chapter with its own label first
    ShowTopic(kSalvationButton, section);
    // The expected buffer is reused, so it is zeroed to leave nothing of the previous section past
    // the end of the new text.
    expected->fill(0);
    // Composed separately from the same wording, so the view must match the dialog's text byte for
    // byte.
    ComposeSalvationSection(section, testing::RealTranslation().wording,
                            *expected);
    EXPECT_EQ(Text(kTextView), BufferText(*expected));
    EXPECT_TRUE(Text(kTextView).starts_with(first_lines[section]));
    EXPECT_EQ(Text(kVerseLabel), "Todos");
  }
}

TEST_F(SelfHelpDialogTest, TheInvitationShowsAtOnceWithAnEmptyTopicBox) {
  ShowTopic(kWhatToReadButton, 7);
  // Unlike the other categories, the invitation shows its text on the click alone, with no topic
  // to pick.
  Click(kInvitationButton);

  auto expected = std::make_unique<ChapterTextBuffer>();
  ComposeInvitation(testing::RealTranslation().wording, *expected);
  EXPECT_EQ(Text(kTextView), BufferText(*expected));
  EXPECT_EQ(Buffer(), BufferText(*expected));
  EXPECT_EQ(Text(kVerseLabel), "Todos");
  EXPECT_EQ(Markers(), MarkedOnly(kInvitationCategory));
  EXPECT_EQ(dialog_->ItemCount(kTopicBox), 0);
  // The box has no items, so the click does not drop the list down.
  EXPECT_FALSE(TopicBox()->view()->isVisible());
}

// With nothing selected in the topic box, a command from it clears the
// buffer but not the view: Print and Copy both take what the view shows.
TEST_F(SelfHelpDialogTest, PrintAndCopyTakeWhatTheViewShows) {
  // Position 7 of the promises is the "Apocalipse 22" chapter, as in the notification table.
  ShowTopic(kPromisesButton, 7);
  const std::string chapter = Text(kTextView);
  {
    RecordingPrintTarget printer;
    // For this scope printer_ sends its output to the local recording target.
    testing::TestPrinter::Sending sending(printer_, &printer);
    Click(kPrint);
    EXPECT_EQ(printer.jobs_ended(), 1);
    ASSERT_FALSE(printer.Texts().empty());
    EXPECT_EQ(printer.Texts().front(), "Apocalipse 22");
    // What is printed is the view's text broken into display lines, with the caption as the first
    // line.
    EXPECT_EQ(printer.Texts(), BreakIntoDisplayLines(chapter));
  }

  Click(kInvitationButton);
  const std::string invitation = Text(kTextView);
  // Clicking the empty box sends its notifications with nothing selected. That empties the buffer
  // but keeps the invitation in the view.
  QTest::mouseClick(TopicBox(), Qt::LeftButton);  // its empty list opens
  TopicBox()->hidePopup();
  EXPECT_EQ(Buffer(), "");
  EXPECT_EQ(Text(kTextView), invitation);
  {
    RecordingPrintTarget printer;
    testing::TestPrinter::Sending sending(printer_, &printer);
    // The clipboard is emptied first, so the check below cannot pass on text left over from
    // before.
    QApplication::clipboard()->clear();
    Click(kPrint);
    Click(kCopy);
    // Both commands take the view's text even though the buffer is now empty.
    EXPECT_EQ(printer.Texts(), BreakIntoDisplayLines(invitation));
    const QTextEdit* view =
        qobject_cast<QTextEdit*>(dialog_->Control(kTextView));
    EXPECT_EQ(QApplication::clipboard()->text(), view->toPlainText());
    EXPECT_TRUE(
        QApplication::clipboard()->text().startsWith(" MATEUS [11]:28"));
  }
}

TEST_F(SelfHelpDialogTest, EscapeClosesTheFilesAndReopeningStartsEmpty) {
  ShowTopic(kWhatToReadButton, 7);
  const std::string chapter = Buffer();
  // Escape ends the dialog like Close, and both files are closed with it.
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_TRUE(dialog_->Ended());
  EXPECT_FALSE(files_.IsOpen(Testament::kNew));
  EXPECT_FALSE(files_.IsOpen(Testament::kOld));

  // The same path the menu takes; it reopens the files over the same buffer.
  OpenDialog();
  EXPECT_EQ(Text(kTextView), "");
  EXPECT_EQ(Text(kVerseLabel), "");
  EXPECT_EQ(dialog_->ItemCount(kTopicBox), 0);
  EXPECT_EQ(Markers(), std::vector<std::string>(10, ""));
  // The buffer still holds the last text until something replaces it.
  EXPECT_EQ(Buffer(), chapter);
  // No category yet: the topic box has nothing to show.
  dialog_->Notify(kTopicBox, platform::Notification::kSetFocus);
  // With no category chosen, a notification from the box empties the buffer and leaves the label
  // blank.
  EXPECT_EQ(Buffer(), "");
  EXPECT_EQ(Text(kVerseLabel), "");

  // The Close button likewise ends the dialog and closes the files.
  Click(kClose);
  EXPECT_TRUE(dialog_->Ended());
  EXPECT_FALSE(files_.IsOpen(Testament::kNew));
}

}  // namespace
}  // namespace orvalia
