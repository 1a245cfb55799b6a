// The Bible reader on the real data, with real widgets: what choosing a book
// or a chapter does to the four lists, the text and the label.
#include "reader/dialog/reader_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <string>

#include "platform/qt_dialog.h"
#include "reader/dialog/biblia_template.h"
#include "scripture/chapter_list.h"
#include "scripture/latin1.h"
#include "tests/support/dialog_text.h"
#include "tests/support/open_dialog.h"
#include "tests/support/reader_dialog_fixture.h"
#include "tests/support/real_translation.h"
#include "tests/support/recording_print_target.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_printer.h"

namespace orvalia {
namespace {

using namespace biblia;  // control ids

using testing::kWholeText;

class ReaderDialogTest : public testing::ReaderDialogFixture {
 protected:
  QListWidget* List(int id) {
    return qobject_cast<QListWidget*>(dialog_->Control(id));
  }
  QComboBox* Combo(int id) {
    return qobject_cast<QComboBox*>(dialog_->Control(id));
  }
  std::string Text() { return dialog_->GetText(kChapterText, kWholeText); }
  std::string Label() { return dialog_->GetText(kTestamentLabel, 100); }
  std::string Caption() { return testing::FirstLine(Text()); }
  int Selection(int id) { return dialog_->GetSelection(id); }

  // A click on a book in an index, as a user would.
  void ClickBook(int list_id, int row) {
    QListWidget* list = List(list_id);
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  // A chapter chosen in a chapter list with the keyboard: the focus goes to
  // the list (a focus notification), then Down moves to the next caption.
  void ChooseNextChapter(int combo_id) {
    Combo(combo_id)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Combo(combo_id), Qt::Key_Down);
  }
};

TEST_F(ReaderDialogTest, OpensWithEveryCaptionAndBookButNothingChosen) {
  const ChapterList old_captions = LoadChapterList(Testament::kOld);
  const ChapterList new_captions = LoadChapterList(Testament::kNew);
  ASSERT_EQ(dialog_->ItemCount(kOldChapterList), 929);
  ASSERT_EQ(dialog_->ItemCount(kNewChapterList), 260);
  for (int i : {0, 478, 500, 928}) {
    EXPECT_EQ(dialog_->ItemText(kOldChapterList, i), old_captions[i]);
  }
  EXPECT_EQ(dialog_->ItemText(kNewChapterList, 259), new_captions[259]);
  EXPECT_EQ(dialog_->ItemCount(kNewBookList), 27);
  EXPECT_EQ(dialog_->ItemCount(kOldBookList), 39);
  EXPECT_EQ(dialog_->ItemText(kOldBookList, 21),
            "Lamentações de  Jeremias"_latin1);
  for (int id :
       {kNewBookList, kOldBookList, kNewChapterList, kOldChapterList}) {
    EXPECT_EQ(Selection(id), -1) << id;
  }
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Label(), "");
  EXPECT_EQ(dialog_->FocusId(), kClose);
  EXPECT_TRUE(files_.IsOpen(Testament::kOld));
  EXPECT_TRUE(files_.IsOpen(Testament::kNew));
}

TEST_F(ReaderDialogTest, BookInTheOldIndexShowsItsFirstChapterAndClearsNew) {
  ClickBook(kNewBookList, 0);  // Apocalipse
  ChooseNextChapter(kNewChapterList);
  ClickBook(kOldBookList, 34);  // Salmos
  EXPECT_EQ(Selection(kOldChapterList), 478);
  EXPECT_EQ(Caption(), "Salmos 1");
  EXPECT_EQ(Label(), "VELHO TESTAMENTO");
  EXPECT_EQ(Selection(kNewBookList), -1);
  EXPECT_EQ(Selection(kNewChapterList), -1);
  EXPECT_EQ(Selection(kOldBookList), 34);
}

TEST_F(ReaderDialogTest, ChapterListChoiceClearsTheBookEvenOfTheSameBook) {
  ClickBook(kNewBookList, 17);  // Mateus
  EXPECT_EQ(Caption(), "Mateus 1");
  ChooseNextChapter(kNewChapterList);
  EXPECT_EQ(Selection(kNewChapterList), 1);
  EXPECT_EQ(Caption(), "Mateus 2");
  EXPECT_EQ(Label(), "NOVO TESTAMENTO");
  EXPECT_EQ(Selection(kNewBookList), -1);
}

TEST_F(ReaderDialogTest, TouchingTheOtherTestamentsListEmptiesTheText) {
  ClickBook(kOldBookList, 12);  // Gênesis
  ASSERT_EQ(Caption(), "Gênesis 1"_latin1);
  // The focus reaching the New chapter list is already a notification.
  QTest::mouseClick(Combo(kNewChapterList), Qt::LeftButton);
  Combo(kNewChapterList)->hidePopup();
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Label(), "NOVO TESTAMENTO");
  EXPECT_EQ(Selection(kOldChapterList), -1);
  EXPECT_EQ(Selection(kOldBookList), -1);
}

TEST_F(ReaderDialogTest, ABooksFirstChapterIsTheFirstRowOfTheOpenedList) {
  ClickBook(kOldBookList, 34);  // Salmos
  QComboBox* chapters = Combo(kOldChapterList);
  QTest::mouseClick(chapters, Qt::LeftButton);
  ASSERT_TRUE(chapters->view()->isVisible());
  EXPECT_EQ(chapters->view()->indexAt(QPoint(2, 2)).row(), 478);
  chapters->hidePopup();
}

// A reader scrolls down a chapter and clicks into it to select a verse: the
// chapter list losing the focus runs its action again, which must not move
// the text or the caret.
TEST_F(ReaderDialogTest, ClickingIntoTheScrolledTextKeepsItsPlace) {
  ClickBook(kOldBookList, 34);
  QComboBox* chapters = Combo(kOldChapterList);
  chapters->setFocus(Qt::TabFocusReason);
  dialog_->SetSelection(kOldChapterList, 596);  // Salmos 119, the longest
  dialog_->Notify(kOldChapterList, platform::Notification::kSelChange);
  ASSERT_EQ(Caption(), "Salmos 119");
  auto* view = qobject_cast<QTextEdit*>(dialog_->Control(kChapterText));
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
  QApplication::processEvents();
  // The text at the view's top left: the scroll bar's value is no measure,
  // as it counts wrapped lines only as far as the text has been laid out.
  const auto top = [view] {
    return view->cursorForPosition(QPoint(2, 2)).position();
  };
  const int scrolled = top();
  ASSERT_GT(scrolled, 1000);
  const QPoint at(30, view->viewport()->height() / 2);
  const int clicked = view->cursorForPosition(at).position();

  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);

  EXPECT_EQ(dialog_->FocusId(), kChapterText);
  EXPECT_EQ(top(), scrolled);
  EXPECT_EQ(view->textCursor().position(), clicked);
  // Copiar, which takes the focus from the text: still in place.
  QTest::mouseClick(dialog_->Control(kCopy), Qt::LeftButton);
  EXPECT_EQ(top(), scrolled);
}

TEST_F(ReaderDialogTest, SameChapterTwiceShowsTheSameText) {
  ClickBook(kOldBookList, 34);
  const std::string first = Text();
  ClickBook(kNewBookList, 0);
  ClickBook(kOldBookList, 34);
  EXPECT_EQ(Text(), first);
  EXPECT_GT(first.size(), 100u);
}

TEST_F(ReaderDialogTest, BookListWithoutSelectionLeavesEverythingAsItIs) {
  ClickBook(kOldBookList, 34);
  const std::string shown = Text();
  dialog_->Notify(kNewBookList, platform::Notification::kSetFocus);
  EXPECT_EQ(Text(), shown);
  EXPECT_EQ(Selection(kOldChapterList), 478);
  EXPECT_EQ(Label(), "VELHO TESTAMENTO");
}

TEST_F(ReaderDialogTest, EnterInABookListAndEscapeEndTheDialogAndCloseFiles) {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    SetUp();
    ClickBook(kOldBookList, 34);
    ASSERT_EQ(dialog_->FocusId(), kOldBookList);
    QTest::keyClick(List(kOldBookList), static_cast<Qt::Key>(key));
    EXPECT_TRUE(dialog_->Ended()) << key;
    EXPECT_FALSE(files_.IsOpen(Testament::kOld)) << key;
    EXPECT_FALSE(files_.IsOpen(Testament::kNew)) << key;
  }
}

TEST_F(ReaderDialogTest, PrintAndCopyActOnTheChapterShown) {
  ClickBook(kNewBookList, 0);  // Apocalipse 1
  RecordingPrintTarget printer;
  {
    testing::TestPrinter::Sending sending(printer_, &printer);
    QTest::mouseClick(dialog_->Control(kPrint), Qt::LeftButton);
  }
  ASSERT_FALSE(printer.Texts().empty());
  EXPECT_EQ(printer.Texts().front(), "Apocalipse 1");

  QTest::mouseClick(dialog_->Control(kCopy), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text().toLatin1().toStdString(), [&] {
    std::string plain = Text();
    for (std::size_t at; (at = plain.find("\r\n")) != std::string::npos;) {
      plain.replace(at, 2, "\n");
    }
    return plain;
  }());
}

}  // namespace
}  // namespace orvalia

namespace orvalia {
namespace {

// Ctrl+Page Down and Ctrl+Page Up run on through the chapter lists, across
// book and testament ends; Alt+Left and Alt+Right walk the chapters seen.
TEST_F(ReaderDialogTest, KeysTurnTheChapterAndWalkTheChaptersSeen) {
  Combo(kOldChapterList)->setFocus(Qt::TabFocusReason);
  dialog_->SetSelection(kOldChapterList, kOldChapterCount - 1);
  dialog_->Notify(kOldChapterList, platform::Notification::kSelChange);
  ASSERT_EQ(Caption(), "Malaquias 4");
  QWidget* text = dialog_->Control(kChapterText);
  const auto key = [&](Qt::Key k, Qt::KeyboardModifier modifier) {
    QTest::keyClick(QApplication::focusWidget(), k, modifier);
  };
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    const char* caption;
  };
  const Step steps[] = {
      {Qt::Key_PageDown, Qt::ControlModifier, "Mateus 1"},
      {Qt::Key_PageDown, Qt::ControlModifier, "Mateus 2"},
      {Qt::Key_PageUp, Qt::ControlModifier, "Mateus 1"},
      {Qt::Key_PageUp, Qt::ControlModifier, "Malaquias 4"},
      {Qt::Key_PageUp, Qt::ControlModifier, "Malaquias 3"},
      {Qt::Key_Left, Qt::AltModifier, "Malaquias 4"},
      {Qt::Key_Left, Qt::AltModifier, "Mateus 1"},
      {Qt::Key_Right, Qt::AltModifier, "Malaquias 4"},
      {Qt::Key_Right, Qt::AltModifier, "Malaquias 3"},
      {Qt::Key_Right, Qt::AltModifier, "Malaquias 3"},  // nothing further
  };
  for (const Step& step : steps) {
    key(step.key, step.modifier);
    EXPECT_EQ(Caption(), step.caption);
    EXPECT_EQ(QApplication::focusWidget(), text) << step.caption;
  }
  // The lists show the chapter as a user's choice of it would.
  EXPECT_EQ(Selection(kOldChapterList), kOldChapterCount - 2);
  EXPECT_EQ(Selection(kNewChapterList), -1);
  EXPECT_EQ(Label(), "VELHO TESTAMENTO");

  // Nothing past the end of the Bible.
  dialog_->SetSelection(kNewChapterList, kNewChapterCount - 1);
  dialog_->Notify(kNewChapterList, platform::Notification::kSelChange);
  key(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Caption(), "Apocalipse 22");
  EXPECT_EQ(dialog_->GetSelection(kNewChapterList), kNewChapterCount - 1);
}

}  // namespace
}  // namespace orvalia
