// The dialog manager on Qt: templates made into widgets, program changes
// that never notify, and the notifications a user's actions send.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt_dialog.h"
#include "platform/window.h"
#include "scripture/latin1.h"

namespace orvalia::platform {
namespace {

// Ids of the templates' controls. Escape and the close box both report kClose, as the tests that
// press them check, and the fixture's procedure ends the dialog when it arrives.
constexpr int kClose = 2;
constexpr int kEdit = 1001;
constexpr int kList = 1000;
constexpr int kCombo = 1016;
constexpr int kCheck = 1029;
constexpr int kButton = 1022;
constexpr int kLabel = 1012;
constexpr int kTerm = 1011;
constexpr int kQuietList = 1010;

// Template order is the tab order the Tab test walks: kClose, kEdit, kCombo, kButton, kCheck,
// kTerm, kList. Tab skips 1002 because it is hidden and skips kQuietList because it has no
// kTabStop. Of the two lists, only kList has kNotify, so only it reports clicks. Static controls
// with id -1 are never looked up.
constexpr ControlTemplate kControls[] = {
    {kClose, ControlKind::kDefPushButton, "&Fechar ", 240, 14, 63, 36,
     kTabStop | kGroup},
    {kEdit, ControlKind::kEdit, "", 5, 64, 198, 60,
     kMultiLine | kReadOnly | kBorder | kVScroll | kTabStop},
    {-1, ControlKind::kStatic, "Texto :", 7, 54, 23, 8, kNoStyle},
    {kLabel, ControlKind::kStatic, "", 31, 54, 170, 8, kNoStyle},
    {kCombo, ControlKind::kComboBox, "", 6, 15, 122, 142, kVScroll | kTabStop},
    {kButton, ControlKind::kPushButton, "&Imprimir Texto", 132, 35, 100, 15,
     kTabStop},
    {kCheck, ControlKind::kCheckBox, "Busca exata", 240, 189, 52, 10, kTabStop},
    {kTerm, ControlKind::kEdit, "", 5, 130, 120, 12,
     kBorder | kAutoHScroll | kTabStop},
    {1002, ControlKind::kEdit, "", 14, 162, 253, 12,
     kMultiLine | kReadOnly | kHidden},
    {kList, ControlKind::kListBox, "", 207, 139, 98, 64,
     kNotify | kBorder | kVScroll | kTabStop},
    {kQuietList, ControlKind::kListBox, "", 207, 63, 98, 64,
     kBorder | kVScroll},
    {-1, ControlKind::kBlackRect, "", 20, 200, 207, 3, kNoStyle},
};

// The build test expects the caption's Latin-1 byte \xE3 to read back as "ã". The units test
// checks 309 and 206 as the dialog's width and height in dialog units.
constexpr DialogTemplate kTemplate = {"TESTE",
                                      0,
                                      5,
                                      5,
                                      309,
                                      206,
                                      "Orvalia - Vers\xE3o 2G",
                                      "System",
                                      10,
                                      kCaption | kModalFrame,
                                      kControls};

// Has no default push button, so Enter reports kIdOk rather than any button's id. kTerm comes
// first and is a tab stop, so it takes the focus when init returns true.
constexpr ControlTemplate kNoDefaultControls[] = {
    {kTerm, ControlKind::kEdit, "", 5, 37, 288, 12,
     kBorder | kAutoHScroll | kTabStop},
    {kButton, ControlKind::kPushButton, "Busca", 110, 4, 100, 10, kTabStop},
};
constexpr DialogTemplate kNoDefaultTemplate = {
    "BUSCA",           0, 10, 30, 297, 60, "Busca", "System", 10, kCaption,
    kNoDefaultControls};

// Where a key goes: the control with the focus, else the dialog.
QWidget* Focused(QWidget& dialog) {
  // Right after opening, or when no child holds the focus, focusWidget can be null; falling back
  // to the dialog still gives the key somewhere to go.
  QWidget* focus = dialog.focusWidget();
  return focus != nullptr ? focus : &dialog;
}

// One command as the procedure saw it. The defaulted == lets Received compare the id and the
// notification together.
struct Command {
  int id;
  Notification notification;
  bool operator==(const Command&) const = default;
};

// A dialog whose procedure records what reaches it.
class DialogTest : public testing::Test {
 protected:
  // focus_first is what the procedure returns for kInit. With true, the dialog focuses its first
  // tab stop, as InitTrueFocusesTheFirstTabStop checks; with false, it does not.
  std::unique_ptr<QtDialog> Open(const DialogTemplate& t = kTemplate,
                                 bool focus_first = true) {
    auto dialog = std::make_unique<QtDialog>(
        nullptr, t, [this, focus_first](Dialog& d, const Message& m) {
          // kInit runs on_init inside the procedure, so items added there exist before any user
          // input and never count as program changes after opening.
          if (m.kind == MessageKind::kInit) {
            ++inits;
            if (on_init) on_init(d);
            return focus_first;
          }
          if (m.kind == MessageKind::kDestroy) ++destroys;
          if (m.kind == MessageKind::kCommand) {
            // The command is logged before the hook runs, so a hook already finds its own command
            // in commands.
            commands.push_back({m.id, m.notification});
            if (on_command) on_command(d, m);
            // kClose is handled after the hook, so a hook still runs for it while the dialog is
            // up; End(0) then closes the dialog.
            if (m.id == kClose) {
              d.End(0);
              return true;
            }
          }
          // kDestroy and every command other than kClose also end up here.
          return false;
        });
    dialog->Open();
    // Tests send keys right after Open; waiting until the window is active makes those keys reach
    // this dialog.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return dialog;
  }

  // Only presence counts: order and repeats do not matter, and one matching pair anywhere in the
  // log is enough.
  bool Received(int id, Notification n) const {
    for (const Command& c : commands) {
      if (c == Command{id, n}) return true;
    }
    return false;
  }

  template <typename W>
  static W* Widget(QtDialog& dialog, int id) {
    // qobject_cast gives null when the control is missing or is of another widget class. So each
    // EXPECT_NE in the build test proves the Qt class that a ControlKind became.
    return qobject_cast<W*>(dialog.Control(id));
  }

  // gtest makes a new fixture for each test, so these start at zero. Tests clear commands before
  // the step they check, so focus notifications from opening are not counted.
  int inits = 0;
  int destroys = 0;
  std::vector<Command> commands;
  std::function<void(Dialog&)> on_init;
  std::function<void(Dialog&, const Message&)> on_command;
};

TEST_F(DialogTest, BuildsEveryControlOfTheTemplateWithItsText) {
  auto dialog = Open();
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Orvalia - Versão 2G"));
  EXPECT_EQ(Widget<QPushButton>(*dialog, kClose)->text(), "&Fechar ");
  EXPECT_TRUE(Widget<QPushButton>(*dialog, kClose)->isDefault());
  EXPECT_NE(Widget<QTextEdit>(*dialog, kEdit), nullptr);
  EXPECT_NE(Widget<QComboBox>(*dialog, kCombo), nullptr);
  EXPECT_NE(Widget<QListWidget>(*dialog, kList), nullptr);
  EXPECT_NE(Widget<QCheckBox>(*dialog, kCheck), nullptr);
  EXPECT_NE(Widget<QLineEdit>(*dialog, kTerm), nullptr);
  // 1002 is built even with kHidden, so Control finds it, but it is not shown.
  EXPECT_FALSE(dialog->Control(1002)->isVisible());
  EXPECT_TRUE(dialog->Control(kList)->isVisible());
  // 127 is a length limit; "&Imprimir Texto" is shorter, so it comes back whole, with its &
  // intact.
  EXPECT_EQ(dialog->GetText(kButton, 127), "&Imprimir Texto");
}

TEST_F(DialogTest, DialogUnitsFollowTheFont) {
  auto dialog = Open();
  const DialogUnits& units = dialog->Units();
  EXPECT_GT(units.base_x, 3);
  EXPECT_GT(units.base_y, units.base_x);
  // The dialog's size goes through the font's units: with a larger font, the same template gives a
  // larger window.
  EXPECT_EQ(dialog->width(), units.X(309));
  EXPECT_EQ(dialog->height(), units.Y(206));
  const QRect list = dialog->Control(kList)->geometry();
  EXPECT_EQ(list.x(), units.X(207));
  EXPECT_EQ(list.y(), units.Y(139));
  EXPECT_EQ(list.width(), units.X(98));
  EXPECT_EQ(list.height(), units.Y(64));
}

TEST_F(DialogTest, InitTrueFocusesTheFirstTabStopAndItNotifies) {
  auto dialog = Open();
  EXPECT_EQ(dialog->FocusId(), kClose);
  // Cleared so that the kSetFocus checked below can only come from the second dialog.
  commands.clear();
  auto second = Open(kNoDefaultTemplate);
  EXPECT_EQ(second->FocusId(), kTerm);
  EXPECT_TRUE(Received(kTerm, Notification::kSetFocus));
}

TEST_F(DialogTest, ProgramChangesNeverNotify) {
  auto dialog = Open();
  commands.clear();
  dialog->AddItem(kList, "Mateus");
  dialog->AddItem(kList, "Marcos");
  dialog->SetSelection(kList, 1);
  dialog->SetSelection(kList, -1);
  dialog->AddItem(kCombo, "Mateus 1");
  dialog->AddItem(kCombo, "Mateus 2");
  dialog->SetSelection(kCombo, 1);
  dialog->SetSelection(kCombo, -1);
  dialog->ShowDropDown(kCombo, true);
  dialog->ShowDropDown(kCombo, false);
  dialog->ResetItems(kCombo);
  dialog->SetChecked(kCheck, true);
  dialog->SetText(kEdit, "texto");
  dialog->SetText(kTerm, "termo");
  dialog->SelectAll(kEdit);
  // Lets queued signals arrive first, so a notification posted late by one of these calls would
  // still show up and fail the check.
  QApplication::processEvents();
  EXPECT_TRUE(commands.empty());
}

TEST_F(DialogTest, ListAndComboSelectionsAndItems) {
  auto dialog = Open();
  // AddItem returns the new item's index: 0, then 1.
  EXPECT_EQ(dialog->AddItem(kCombo, std::string_view("G\xEAnesis 1")), 0);
  EXPECT_EQ(dialog->AddItem(kCombo, std::string_view("G\xEAnesis 2")), 1);
  // Qt would select the first item added; the combo starts unselected.
  EXPECT_EQ(dialog->GetSelection(kCombo), -1);
  dialog->SetSelection(kCombo, 1);
  EXPECT_EQ(dialog->GetSelection(kCombo), 1);
  EXPECT_EQ(dialog->ItemText(kCombo, 0), "G\xEAnesis 1");
  // An index past the end gives nullopt, not an empty string.
  EXPECT_EQ(dialog->ItemText(kCombo, 2), std::nullopt);
  EXPECT_EQ(dialog->ItemCount(kCombo), 2);
  dialog->ResetItems(kCombo);
  EXPECT_EQ(dialog->ItemCount(kCombo), 0);
  EXPECT_EQ(dialog->GetSelection(kCombo), -1);

  EXPECT_EQ(dialog->GetSelection(kList), -1);
  dialog->AddItem(kList, "Atos");
  dialog->AddItem(kList, "Colossenses");
  dialog->SetSelection(kList, 1);
  EXPECT_EQ(dialog->GetSelection(kList), 1);
  dialog->SetSelection(kList, -1);
  EXPECT_EQ(dialog->GetSelection(kList), -1);
  // After ResetItems the combo is still empty, so index 0 reads as no text.
  EXPECT_EQ(Widget<QComboBox>(*dialog, kCombo)->itemText(0), "");
}

TEST_F(DialogTest, TextsCrossAsLatin1WithCrLfLineEnds) {
  auto dialog = Open();
  dialog->SetText(kEdit,
                  std::string_view("1 No princ\xEDpio\r\n2 E a terra\r\n"));
  // Inside the widget, CR LF becomes LF; GetText turns the ends back into CR LF and the text back
  // into Latin-1 bytes.
  EXPECT_EQ(Widget<QTextEdit>(*dialog, kEdit)->toPlainText(),
            QString::fromUtf8("1 No princípio\n2 E a terra\n"));
  EXPECT_EQ(dialog->GetText(kEdit, 14200),
            "1 No princ\xEDpio\r\n2 E a terra\r\n");
  // The limit counts bytes: "1 No " is exactly the first 5.
  EXPECT_EQ(dialog->GetText(kEdit, 5), "1 No ");
  dialog->SetText(kLabel, "VELHO TESTAMENTO");
  EXPECT_EQ(Widget<QLabel>(*dialog, kLabel)->text(), "VELHO TESTAMENTO");
  EXPECT_EQ(dialog->GetText(kLabel, 127), "VELHO TESTAMENTO");
  // A single-line field's text is composed and its typographic dashes and
  // quotes made plain; what still has no Latin-1 form is a question mark,
  // or no text at all where the caller asks for the text as typed.
  Widget<QLineEdit>(*dialog, kTerm)
      ->setText(QString::fromUtf8("a\u2014e\u0301\u2019"));
  // Traced: the em dash becomes "-", e plus a combining acute composes to \xE9, and the right
  // single quote becomes "'".
  EXPECT_EQ(dialog->GetText(kTerm, 127), "a-\xE9'");
  // Here, too, the limit of 2 keeps just "a-".
  EXPECT_EQ(dialog->GetTypedText(kTerm, 2), "a-");
  Widget<QLineEdit>(*dialog, kTerm)->setText(QString::fromUtf8("a\u20ACb"));
  EXPECT_EQ(dialog->GetText(kTerm, 127), "a?b");
  // The euro sign has no Latin-1 byte: GetText puts "?" in its place, while GetTypedText gives no
  // text at all.
  EXPECT_EQ(dialog->GetTypedText(kTerm, 127), std::nullopt);
}

TEST_F(DialogTest, ClickingAListItemSelectsItAndNotifies) {
  on_init = [](Dialog& d) {
    d.AddItem(kList, "Atos");
    d.AddItem(kList, "Colossenses");
    d.AddItem(kQuietList, "Amós"_latin1);
  };
  // -2 is neither an index nor -1 for no selection, so a match proves the hook ran and read 1.
  int selected_when_notified = -2;
  on_command = [&](Dialog& d, const Message& m) {
    if (m.id == kList && m.notification == Notification::kSelChange) {
      // Read inside the notification: the selection must already be the clicked item when the
      // procedure hears of it.
      selected_when_notified = d.GetSelection(kList);
    }
  };
  auto dialog = Open();
  auto* list = Widget<QListWidget>(*dialog, kList);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  EXPECT_TRUE(Received(kList, Notification::kSelChange));
  // The same click also moves the focus to the list, and the dialog reports that too.
  EXPECT_TRUE(Received(kList, Notification::kSetFocus));
  EXPECT_EQ(selected_when_notified, 1);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                     list->visualItemRect(list->item(1)).center());
  EXPECT_TRUE(Received(kList, Notification::kDoubleClick));

  // A list without the notify style says nothing.
  commands.clear();
  auto* quiet = Widget<QListWidget>(*dialog, kQuietList);
  QTest::mouseClick(quiet->viewport(), Qt::LeftButton, {},
                    quiet->visualItemRect(quiet->item(0)).center());
  // The quiet list still selects what the user clicks; it just sends no command.
  EXPECT_EQ(dialog->GetSelection(kQuietList), 0);
  for (const Command& c : commands) EXPECT_NE(c.id, kQuietList);
}

TEST_F(DialogTest, TabWalksTheTabStopsInTemplateOrderWithFocusNotifications) {
  auto dialog = Open();
  ASSERT_EQ(dialog->FocusId(), kClose);
  commands.clear();
  // Each key goes to whichever control has the focus, so every Tab starts from where the last one
  // ended.
  QTest::keyClick(Focused(*dialog), Qt::Key_Tab);
  EXPECT_EQ(dialog->FocusId(), kEdit);
  EXPECT_TRUE(Received(kEdit, Notification::kSetFocus));
  // The read-only text passes Tab on.
  QTest::keyClick(Focused(*dialog), Qt::Key_Tab);
  EXPECT_EQ(dialog->FocusId(), kCombo);
  EXPECT_TRUE(Received(kEdit, Notification::kKillFocus));
  EXPECT_TRUE(Received(kCombo, Notification::kSetFocus));
  QTest::keyClick(Focused(*dialog), Qt::Key_Tab);
  EXPECT_EQ(dialog->FocusId(), kButton);
  EXPECT_TRUE(Received(kCombo, Notification::kKillFocus));
  QTest::keyClick(Focused(*dialog), Qt::Key_Tab);
  EXPECT_EQ(dialog->FocusId(), kCheck);
  QTest::keyClick(Focused(*dialog), Qt::Key_Tab);
  EXPECT_EQ(dialog->FocusId(), kTerm);
  QTest::keyClick(Focused(*dialog), Qt::Key_Tab);
  EXPECT_EQ(dialog->FocusId(), kList);  // the hidden edit is skipped
  QTest::keyClick(Focused(*dialog), Qt::Key_Tab);
  EXPECT_EQ(dialog->FocusId(), kClose);  // no tab stop: 1010 is skipped
}

TEST_F(DialogTest, OpeningAComboListByHandNotifiesButNotItsFocusRoundTrip) {
  on_init = [](Dialog& d) {
    d.AddItem(kCombo, "Mateus 1");
    d.AddItem(kCombo, "Mateus 2");
  };
  auto dialog = Open();
  auto* combo = Widget<QComboBox>(*dialog, kCombo);
  // The focus is set and its notification delivered before the log is cleared, so the checks below
  // see only what opening the list sends.
  combo->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  commands.clear();
  // Opening the popup moves Qt's focus into its view. The dialog must not report that as
  // kKillFocus, and the checks after closing confirm it does not report the way back either.
  combo->showPopup();
  QApplication::processEvents();
  EXPECT_TRUE(Received(kCombo, Notification::kDropDown));
  EXPECT_FALSE(Received(kCombo, Notification::kKillFocus));
  // Choosing an item with the keyboard in the open list.
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(Received(kCombo, Notification::kSelChange));
  EXPECT_TRUE(Received(kCombo, Notification::kCloseUp));
  EXPECT_FALSE(Received(kCombo, Notification::kKillFocus));
  EXPECT_GE(dialog->GetSelection(kCombo), 0);
  EXPECT_TRUE(dialog->isVisible());  // Enter in the list did not close it
}

// A combo's open list with more rows than it shows has its vertical scroll
// bar, as the template asks: nothing else tells the user there are more.
TEST_F(DialogTest, AnOpenComboListLongerThanItShowsHasItsScrollBar) {
  on_init = [](Dialog& d) {
    // 200 rows is far more than the popup shows at once, so the scroll bar must appear and have a
    // range above zero.
    for (int i = 1; i <= 200; ++i) {
      d.AddItem(kCombo, "Salmos " + std::to_string(i));
    }
  };
  auto dialog = Open();
  auto* combo = Widget<QComboBox>(*dialog, kCombo);
  combo->showPopup();
  QApplication::processEvents();
  ASSERT_TRUE(combo->view()->isVisible());
  EXPECT_TRUE(combo->view()->verticalScrollBar()->isVisible());
  EXPECT_GT(combo->view()->verticalScrollBar()->maximum(), 0);
  combo->hidePopup();
}

TEST_F(DialogTest, ChoosingTheSameComboItemAgainNotifiesAgain) {
  on_init = [](Dialog& d) {
    d.AddItem(kCombo, "Mateus 1");
    d.SetSelection(kCombo, 0);
  };
  auto dialog = Open();
  auto* combo = Widget<QComboBox>(*dialog, kCombo);
  commands.clear();
  // Unlike currentIndexChanged, activated fires even when the index does not change. That is how
  // choosing the same item again reaches the procedure.
  emit combo->activated(0);  // what the list sends on a click on item 0
  EXPECT_TRUE(Received(kCombo, Notification::kSelChange));
}

TEST_F(DialogTest, ACheckBoxNotifiesAfterItsStateChanged) {
  bool checked_when_notified = false;
  on_command = [&](Dialog& d, const Message& m) {
    if (m.id == kCheck) checked_when_notified = d.IsChecked(kCheck);
  };
  // Starts unchecked, so the click checks the box, and the hook must already see it checked.
  on_init = [](Dialog& d) { d.SetChecked(kCheck, false); };
  auto dialog = Open();
  QTest::mouseClick(dialog->Control(kCheck), Qt::LeftButton);
  EXPECT_TRUE(Received(kCheck, Notification::kClicked));
  EXPECT_TRUE(checked_when_notified);
  EXPECT_TRUE(dialog->IsChecked(kCheck));
}

TEST_F(DialogTest, EscapeSendsCommand2AndTheProcedureEndsTheDialog) {
  auto dialog = Open();
  QTest::keyClick(Focused(*dialog), Qt::Key_Escape);
  EXPECT_TRUE(Received(kClose, Notification::kClicked));
  EXPECT_TRUE(dialog->Ended());
  EXPECT_FALSE(dialog->isVisible());
  // Nothing notifies after the end.
  const std::size_t count = commands.size();
  // After End, the dialog gives the procedure nothing more, so the log's size stays the same.
  dialog->Notify(kList, Notification::kSetFocus);
  EXPECT_EQ(commands.size(), count);
}

TEST_F(DialogTest, EnterSendsTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
  {
    // First case: with a list focused, Enter goes to the default button kClose.
    on_init = [](Dialog& d) { d.AddItem(kList, "Atos"); };
    auto dialog = Open();
    dialog->Control(kList)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    commands.clear();
    QTest::keyClick(dialog->Control(kList), Qt::Key_Return);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), (Command{kClose, Notification::kClicked}));
  }
  {
    on_init = nullptr;
    commands.clear();
    auto dialog = Open();
    // Second case: a focused push button takes Enter for itself. It is not kClose, so the dialog
    // stays open.
    dialog->Control(kButton)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    commands.clear();
    QTest::keyClick(dialog->Control(kButton), Qt::Key_Return);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), (Command{kButton, Notification::kClicked}));
    EXPECT_FALSE(dialog->Ended());
  }
  {
    commands.clear();
    auto dialog = Open();
    // Third case: the multi-line read-only edit does not keep Enter, and the default button ends
    // the dialog.
    dialog->Control(kEdit)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(dialog->Control(kEdit), Qt::Key_Return);
    EXPECT_TRUE(dialog->Ended());
  }
}

TEST_F(DialogTest, EnterWithoutADefaultButtonSendsCommand1) {
  auto dialog = Open(kNoDefaultTemplate);
  ASSERT_EQ(dialog->FocusId(), kTerm);
  commands.clear();
  QTest::keyClick(dialog->Control(kTerm), Qt::Key_Return);
  // Exactly one command: the log was cleared after opening, and Enter adds only kIdOk.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0], (Command{kIdOk, Notification::kClicked}));
}

TEST_F(DialogTest, ButtonClickNotifies) {
  auto dialog = Open();
  QTest::mouseClick(dialog->Control(kButton), Qt::LeftButton);
  EXPECT_TRUE(Received(kButton, Notification::kClicked));
}

TEST_F(DialogTest, TheCloseBoxSendsCommand2) {
  auto dialog = Open();
  // The close box goes the same way as Escape: a kClose command, which the procedure answers with
  // End.
  dialog->close();
  EXPECT_TRUE(Received(kClose, Notification::kClicked));
  EXPECT_TRUE(dialog->Ended());
}

TEST_F(DialogTest, CopyPutsTheWholeTextOnTheClipboard) {
  auto dialog = Open();
  dialog->SetText(kEdit, "1 Bem-aventurados\r\n2 os mansos\r\n");
  dialog->SelectAll(kEdit);
  // Copies the whole text with LF line ends, and the test checks that the selection is left in
  // place.
  dialog->Copy(kEdit);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QString("1 Bem-aventurados\n2 os mansos\n"));
  EXPECT_TRUE(Widget<QTextEdit>(*dialog, kEdit)->textCursor().hasSelection());
}

TEST_F(DialogTest, EndDuringInitEndsBeforeTheDialogShows) {
  auto dialog = std::make_unique<QtDialog>(nullptr, kTemplate,
                                           [](Dialog& d, const Message& m) {
                                             // End during kInit means the dialog is never shown,
                                             // and RunModal returns 7 with no key sent.
                                             if (m.kind == MessageKind::kInit)
                                               d.End(7);
                                             return false;
                                           });
  EXPECT_EQ(dialog->RunModal(), 7);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DialogTest, RunModalReturnsTheResultAndSendsDestroy) {
  // Queued before RunModalDialog blocks; it runs once the modal loop spins, by which time the
  // dialog is the active modal widget.
  QTimer::singleShot(0, [] {
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
  });
  int destroyed = 0;
  const int result = RunModalDialog(
      nullptr, kTemplate, [&destroyed](Dialog& d, const Message& m) {
        if (m.kind == MessageKind::kDestroy) ++destroyed;
        if (m.kind == MessageKind::kCommand && m.id == kClose) {
          d.End(3);
          return true;
        }
        // Returns true for kInit, so the first tab stop gets the focus, as in the fixture; every
        // other message returns false.
        return m.kind == MessageKind::kInit;
      });
  EXPECT_EQ(result, 3);
  // Destroy reaches the procedure exactly once per modal run.
  EXPECT_EQ(destroyed, 1);
}

TEST_F(DialogTest, MessageBoxShowsTextAndCaptionAndReturnsOk) {
  auto dialog = Open();
  QString seen_text, seen_caption;
  // Queued first because ShowMessageBox blocks until the box closes. accept() is what makes it
  // return kIdOk.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen_text = box->text();
    seen_caption = box->windowTitle();
    box->accept();
  });
  EXPECT_EQ(dialog->ShowMessageBox(
                std::string_view("Palavra n\xE3o encontrada"), "amor",
                kMbOk | kMbIconExclamation | kMbSystemModal),
            kIdOk);
  EXPECT_EQ(seen_text, QString::fromUtf8("Palavra não encontrada"));
  EXPECT_EQ(seen_caption, "amor");
}

TEST_F(DialogTest, PaintDrawsThePictureAtItsPlace) {
  Picture red;
  red.width = 10;
  red.height = 6;
  red.palette = kClassicPalette;
  // 60 is width times height, 10 times 6, one palette index per pixel.
  red.pixels.assign(60, 9);  // bright red
  auto dialog = std::make_unique<QtDialog>(
      nullptr, kNoDefaultTemplate, [&red](Dialog& d, const Message& m) {
        // Drawn on every paint message at x 200, y 100, 10 wide and 6 high; grab() below renders
        // the widget, which sends that message.
        if (m.kind == MessageKind::kPaint) d.DrawPicture(red, 200, 100, 10, 6);
        return m.kind == MessageKind::kInit;
      });
  dialog->Open();
  const QImage shot = dialog->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(200, 100)), QColor(255, 0, 0));
  // (209,105) is the last pixel inside the 10 by 6 area. (210,106) lies just past its far corner
  // and (199,100) just left of it, so both must show something else.
  EXPECT_EQ(QColor(shot.pixel(209, 105)), QColor(255, 0, 0));
  EXPECT_NE(QColor(shot.pixel(210, 106)), QColor(255, 0, 0));
  EXPECT_NE(QColor(shot.pixel(199, 100)), QColor(255, 0, 0));
}

TEST(CursorTest, SetCursorShowsAPictureAndReturnsThePreviousOne) {
  Picture frame;
  frame.width = 32;
  frame.height = 32;
  frame.palette = kClassicPalette;
  frame.pixels.assign(32 * 32, 0);
  // The first call returns nullptr because there was no earlier picture. Passing nullptr removes
  // the override cursor and returns the frame set before it.
  EXPECT_EQ(SetCursor(&frame), nullptr);
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(SetCursor(nullptr), &frame);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace orvalia::platform
