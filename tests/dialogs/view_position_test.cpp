// Where the program's changes leave a user in a view: a text set again to
// what it holds keeps its scroll, caret and selection; a selection the
// program makes, or a list opening, shows the selected row first; with no
// row selected, Home and the first Down land on the first row.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt_dialog.h"

namespace orvalia::platform {
namespace {

// Control ids used by the template and looked up through Control(); kItems rows are more than the
// list or combo shows at once, so both scroll.
constexpr int kText = 1001;
constexpr int kList = 1000;
constexpr int kCombo = 1016;
constexpr int kField = 1011;
constexpr int kItems = 40;

// A default button, a read-only multi-line text, a combo, a single-line field and a list that
// sends notifications.
constexpr ControlTemplate kControls[] = {
    {2, ControlKind::kDefPushButton, "&Fechar ", 240, 14, 63, 36,
     kTabStop | kGroup},
    {kText, ControlKind::kEdit, "", 5, 64, 150, 60,
     kMultiLine | kReadOnly | kBorder | kVScroll | kTabStop},
    {kCombo, ControlKind::kComboBox, "", 6, 15, 122, 92, kVScroll | kTabStop},
    {kField, ControlKind::kEdit, "", 5, 130, 120, 12,
     kBorder | kAutoHScroll | kTabStop},
    {kList, ControlKind::kListBox, "", 207, 139, 98, 64,
     kNotify | kBorder | kVScroll | kTabStop},
};
constexpr DialogTemplate kTemplate = {
    "TESTE", 0, 5, 5, 309, 206, "Teste", "System", 10, kCaption, kControls};

class ViewPositionTest : public testing::Test {
 protected:
  // On kInit the procedure fills the list and combo with kItems rows each and returns true. Every
  // kCommand message is kept for Notified, and false is returned. SetUp stops the test if the
  // dialog never becomes active.
  void SetUp() override {
    dialog_ = std::make_unique<QtDialog>(
        nullptr, kTemplate, [this](Dialog& d, const Message& m) {
          if (m.kind == MessageKind::kInit) {
            for (int i = 0; i < kItems; ++i) {
              d.AddItem(kList, "Linha " + std::to_string(i));
              d.AddItem(kCombo, "Cap\xEDtulo " + std::to_string(i));
            }
            return true;
          }
          if (m.kind == MessageKind::kCommand) commands_.push_back(m);
          return false;
        });
    dialog_->Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  }
  // Closes a combo popup left open by a failed check before the dialog is destroyed.
  void TearDown() override {
    if (Combo()->view()->isVisible()) Combo()->hidePopup();
  }

  QListWidget* List() {
    return qobject_cast<QListWidget*>(dialog_->Control(kList));
  }
  QComboBox* Combo() {
    return qobject_cast<QComboBox*>(dialog_->Control(kCombo));
  }
  QTextEdit* TextView() {
    return qobject_cast<QTextEdit*>(dialog_->Control(kText));
  }
  // The row under a point two pixels inside the viewport's top-left corner, or -1 when no row is
  // there.
  static int FirstVisibleRow(QAbstractItemView* view) {
    return view->indexAt(QPoint(2, 2)).row();
  }
  // True when any kept command came from control id with notification n. Tests clear commands_
  // first, so earlier messages do not count.
  bool Notified(int id, Notification n) const {
    for (const Message& m : commands_) {
      if (m.id == id && m.notification == n) return true;
    }
    return false;
  }

  // Declared before dialog_, so it outlives the dialog whose procedure pushes into it.
  std::vector<Message> commands_;
  std::unique_ptr<QtDialog> dialog_;
};

TEST_F(ViewPositionTest, TheSameTextAgainKeepsScrollCaretAndSelection) {
  std::string text;
  for (int i = 1; i <= 80; ++i) {
    text += std::to_string(i) + " Uma linha de texto inventado\r\n";
  }
  dialog_->SetText(kText, text);
  QTextEdit* view = TextView();
  // Setting the cursor can scroll the view to it, so the scroll is set to 30 again afterwards.
  view->verticalScrollBar()->setValue(30);
  QTextCursor cursor = view->textCursor();
  cursor.setPosition(400);
  cursor.setPosition(420, QTextCursor::KeepAnchor);
  view->setTextCursor(cursor);
  view->verticalScrollBar()->setValue(30);

  // The same text again keeps scroll 30 and the 400–420 selection. Adding one line counts as a new
  // text and starts at the top with no selection.
  dialog_->SetText(kText, text);
  EXPECT_EQ(view->verticalScrollBar()->value(), 30);
  EXPECT_EQ(view->textCursor().selectionStart(), 400);
  EXPECT_EQ(view->textCursor().selectionEnd(), 420);

  // Another text starts at its top.
  dialog_->SetText(kText, text + "81 Mais uma\r\n");
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(view->textCursor().hasSelection());

  // The single-line field keeps its caret too.
  auto* field = qobject_cast<QLineEdit*>(dialog_->Control(kField));
  dialog_->SetText(kField, "palavra chave");
  field->setCursorPosition(3);
  dialog_->SetText(kField, "palavra chave");
  EXPECT_EQ(field->cursorPosition(), 3);
}

// A selection the program makes becomes the list's first visible row, whether it is further down
// (25) or back up (3). The last row cannot be first, so the list scrolls to its end with that row
// fully in view.
TEST_F(ViewPositionTest, AProgramSelectionIsTheListsFirstVisibleRow) {
  dialog_->SetSelection(kList, 25);
  EXPECT_EQ(FirstVisibleRow(List()), 25);
  dialog_->SetSelection(kList, 3);
  EXPECT_EQ(FirstVisibleRow(List()), 3);
  // Near the end the list shows its last rows, the selection among them.
  dialog_->SetSelection(kList, kItems - 1);
  EXPECT_EQ(List()->verticalScrollBar()->value(),
            List()->verticalScrollBar()->maximum());
  EXPECT_TRUE(List()->viewport()->rect().contains(
      List()->visualItemRect(List()->item(kItems - 1))));
  EXPECT_GT(FirstVisibleRow(List()), 3);
}

// The popup opens with the selected row 25 on top. While it is open it follows a program selection
// to 12, and opened again by ShowDropDown it starts at 12.
TEST_F(ViewPositionTest, AComboListOpensAtItsSelectionAndFollowsTheProgram) {
  dialog_->SetSelection(kCombo, 25);
  Combo()->showPopup();  // as a click on the box opens it
  ASSERT_TRUE(Combo()->view()->isVisible());
  EXPECT_EQ(FirstVisibleRow(Combo()->view()), 25);
  dialog_->SetSelection(kCombo, 12);
  EXPECT_EQ(FirstVisibleRow(Combo()->view()), 12);
  Combo()->hidePopup();
  dialog_->ShowDropDown(kCombo, true);  // as the program opens it
  EXPECT_EQ(FirstVisibleRow(Combo()->view()), 12);
}

// Runs both ways of opening with no selection. Nothing is current or selected and row 0 is on top.
// The first Down makes row 0 current, and Return chooses it with a kSelChange notification.
TEST_F(ViewPositionTest, AComboListOpenedWithoutSelectionHighlightsNothing) {
  for (const bool by_program : {true, false}) {
    SCOPED_TRACE(by_program ? "opened by the program" : "opened by the user");
    dialog_->SetSelection(kCombo, -1);
    if (by_program) {
      dialog_->ShowDropDown(kCombo, true);
    } else {
      Combo()->showPopup();
    }
    QAbstractItemView* view = Combo()->view();
    ASSERT_TRUE(view->isVisible());
    // Lets any queued work of the popup happen before nothing current is checked.
    QApplication::processEvents();
    EXPECT_FALSE(view->currentIndex().isValid());
    EXPECT_FALSE(view->selectionModel()->hasSelection());
    EXPECT_EQ(FirstVisibleRow(view), 0);
    commands_.clear();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), 0);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(dialog_->GetSelection(kCombo), 0);
    EXPECT_TRUE(Notified(kCombo, Notification::kSelChange));
  }
}

// Home on a list with no selection selects row 0 and notifies. After the selection is cleared
// again, End reaches row 39 and Home returns to row 0.
TEST_F(ViewPositionTest, HomeInAListWithoutSelectionSelectsTheFirstRow) {
  List()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(dialog_->GetSelection(kList), -1);
  commands_.clear();
  QTest::keyClick(List(), Qt::Key_Home);
  EXPECT_EQ(dialog_->GetSelection(kList), 0);
  EXPECT_TRUE(Notified(kList, Notification::kSelChange));

  dialog_->SetSelection(kList, -1);
  QTest::keyClick(List(), Qt::Key_End);
  EXPECT_EQ(dialog_->GetSelection(kList), kItems - 1);
  QTest::keyClick(List(), Qt::Key_Home);
  EXPECT_EQ(dialog_->GetSelection(kList), 0);
}

// A search adds its hits one at a time; the list takes them in one
// insertion, and the program sees each row at once.
TEST_F(ViewPositionTest, RowsAddedOneAtATimeReachTheListTogether) {
  // Clears the list and handles the clearing's events before counting, so only the additions are
  // counted.
  dialog_->ResetItems(kList);
  QApplication::processEvents();
  int insertions = 0;
  QObject::connect(List()->model(), &QAbstractItemModel::rowsInserted,
                   [&insertions] { ++insertions; });
  // Each AddItem returns its index at once, and ItemText and ItemCount see all 500 rows before any
  // event is handled. The widget itself gets them in one rowsInserted.
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(dialog_->AddItem(kList, "Salmos " + std::to_string(i)), i);
  }
  EXPECT_EQ(dialog_->ItemText(kList, 499), "Salmos 499");
  EXPECT_EQ(dialog_->ItemCount(kList), 500);
  QApplication::processEvents();
  EXPECT_EQ(List()->count(), 500);
  EXPECT_EQ(insertions, 1);
  EXPECT_TRUE(List()->uniformItemSizes());
}

}  // namespace
}  // namespace orvalia::platform
