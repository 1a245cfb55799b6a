// Finding a verse in the reader: Ctrl+L and the text view's context menu
// open "Ir para"; the reference chosen selects its chapter as a user's
// choice would, puts its first verse at the top and selects the verses; a
// refused one keeps the box open with the reason. Copies from the text
// carry their reference. The program started with a reference opens the
// reader there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "app/shell.h"
#include "app/start_reference.h"
#include "platform/qt_dialog.h"
#include "platform/text_view.h"
#include "reader/dialog/biblia_template.h"
#include "reader/dialog/ir_para_template.h"
#include "reader/dialog/reader_dialog.h"
#include "scripture/latin1.h"
#include "tests/support/dialog_text.h"
#include "tests/support/open_dialog.h"
#include "tests/support/reader_dialog_fixture.h"
#include "tests/support/real_translation.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_modal_shows.h"

namespace orvalia {
namespace {

using namespace biblia;  // control ids

using testing::WhenModalShows;

// The text's lines as the program holds them (CR LF apart).
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

// The line of `text` that holds verse `number`.
int LineOfVerse(const std::string& text, int number) {
  const std::vector<std::string> lines = LinesOf(text);
  const std::string prefix = std::to_string(number) + " ";
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].starts_with(prefix)) return static_cast<int>(i);
  }
  return -1;
}

class GoToReferenceTest : public testing::ReaderDialogFixture {
 protected:
  QTextEdit* View() {
    return qobject_cast<QTextEdit*>(dialog_->Control(kChapterText));
  }
  std::string Text() {
    return dialog_->GetText(kChapterText, testing::kWholeText);
  }
  std::string Selected() {
    const auto selection = platform::GetTextSelection(*dialog_, kChapterText);
    return selection ? selection->text : std::string();
  }

  // Ctrl+L in the text view, `typed` into the box, Enter. Returns what the
  // line under the field says once Enter is handled (empty when the box
  // closed), and leaves the box with Escape if it is still up.
  std::string GoTo(const std::string& typed_utf8) {
    std::string refusal;
    bool shown = false;
    WhenModalShows([&](QWidget* modal) {
      shown = true;
      auto* box = dynamic_cast<platform::QtDialog*>(modal);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Ir para");
      auto* field =
          qobject_cast<QLineEdit*>(box->Control(ir_para::kReferenceField));
      EXPECT_EQ(box->focusWidget(), field);
      // Keys for plain letters; what a key click cannot type (accented
      // letters) goes in as a paste would.
      const QString typed = QString::fromUtf8(typed_utf8);
      for (QChar c : typed) {
        if (c.unicode() < 0x80) {
          QTest::keyClick(field, c.toLatin1());
        } else {
          field->insert(QString(c));
        }
      }
      QTest::keyClick(field, Qt::Key_Return);
      if (box->Ended()) return;
      refusal =
          Utf8FromLatin1(box->GetText(ir_para::kRefusalLine, 200)).bytes();
      QTest::keyClick(field, Qt::Key_Escape);
    });
    // Back from an earlier box, the reader is the active window again.
    dialog_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(shown) << "Ctrl+L opened no box";
    return refusal;
  }
};

TEST_F(GoToReferenceTest, EachFormSelectsItsChapterAndVerses) {
  const struct {
    const char* typed;
    int chapter_list;     // the list that gets the chapter
    const char* caption;  // the chapter selected there, UTF-8
    int first_verse;      // 0: the whole chapter, from the top
    int last_verse;
  } cases[] = {
      {"jo 3:16", kNewChapterList, "João 3", 16, 16},
      {"Sl 23", kOldChapterList, "Salmos 23", 0, 0},
      {"1Co 13.4-7", kNewChapterList, "1 Coríntios 13", 4, 7},
      {"João 3,16-18", kNewChapterList, "João 3", 16, 18},
      {"Gn 1:30-2:3", kOldChapterList, "Gênesis 1", 30, 31},
      {"jó 38:4", kOldChapterList, "Jó 38", 4, 4},
      {"Ap 22:21", kNewChapterList, "Apocalipse 22", 21, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The lists start from a choice in the other testament.
    const int other =
        c.chapter_list == kOldChapterList ? kNewChapterList : kOldChapterList;
    dialog_->SetSelection(other, 5);
    dialog_->Notify(other, platform::Notification::kSelChange);

    EXPECT_EQ(GoTo(c.typed), "");
    auto* combo = qobject_cast<QComboBox*>(dialog_->Control(c.chapter_list));
    EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog_->GetSelection(other), -1);
    EXPECT_EQ(dialog_->GetSelection(kNewBookList), -1);
    EXPECT_EQ(dialog_->GetSelection(kOldBookList), -1);
    EXPECT_EQ(dialog_->GetText(kTestamentLabel, 100),
              c.chapter_list == kOldChapterList ? "VELHO TESTAMENTO"
                                                : "NOVO TESTAMENTO");
    const std::string text = Text();
    EXPECT_EQ(Utf8FromLatin1(testing::FirstLine(text)).bytes(), c.caption);
    EXPECT_EQ(dialog_->focusWidget(), View());

    const std::vector<std::string> lines = LinesOf(text);
    const int first_line =
        c.first_verse == 0 ? 0 : LineOfVerse(text, c.first_verse);
    ASSERT_GE(first_line, 0);
    // At the top, or as near as the end of the text lets it come.
    QScrollBar* bar = View()->verticalScrollBar();
    const int top = platform::FirstVisibleLine(*dialog_, kChapterText);
    if (bar->value() < bar->maximum()) {
      EXPECT_EQ(top, first_line);
    } else {
      EXPECT_LE(top, first_line);
      EXPECT_GT(top, 0);
    }
    if (c.first_verse == 0) {
      EXPECT_EQ(Selected(), "");
      continue;
    }
    std::string expected;
    for (int line = first_line; line <= LineOfVerse(text, c.last_verse);
         ++line) {
      if (!expected.empty()) expected += "\r\n";
      expected += lines[line];
    }
    EXPECT_EQ(Selected(), expected);
  }
}

TEST_F(GoToReferenceTest, ARefusedReferenceKeepsTheBoxOpenWithTheReason) {
  GoTo("Jo 3:16");
  const std::string shown = Text();
  const struct {
    const char* typed;
    const char* reason;
  } cases[] = {
      {"jo 30:1", "Capítulo 30 não existe em João (21 capítulos)."},
      {"jo 3:40", "Versículo 40 não existe em João 3 (36 versículos)."},
      {"jd 2", "Capítulo 2 não existe em Judas (1 capítulo)."},
      {"xyz 1", "Livro não reconhecido: xyz."},
      {"fil 1", "fil pode ser Filipenses ou Filemom."},
      {"jo 3:18-16", "O fim do trecho vem antes do começo."},
      {"3:16",
       "Referência não reconhecida: escreva livro capítulo:versículo, como Jo "
       "3:16."},
      {"", "Escreva uma referência, como Jo 3:16."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(GoTo(c.typed), c.reason);
    EXPECT_EQ(Text(), shown);  // cancelled: the reader as it was
  }
}

// The text view's context menu, as a right click opens it.
QMenu* OpenContextMenu(QTextEdit* view) {
  emit view->customContextMenuRequested(QPoint(10, 10));
  QMenu* shown = nullptr;
  const bool up = QTest::qWaitFor([&shown] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* menu = qobject_cast<QMenu*>(widget);
      if (menu != nullptr && menu->isVisible()) shown = menu;
    }
    return shown != nullptr;
  });
  return up ? shown : nullptr;
}

TEST_F(GoToReferenceTest, TheContextMenuOffersItFirstAndCopiesWithIt) {
  QMenu* menu = OpenContextMenu(View());
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  // With the reader's other keys under it, then the view's own items.
  const char* const kReaderItems[] = {
      "Ir para referência...\tCtrl+L", "Capítulo seguinte\tCtrl+PgDown",
      "Capítulo anterior\tCtrl+PgUp", "Voltar\tAlt+Left", "Avançar\tAlt+Right"};
  ASSERT_GE(actions.size(), 6);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(actions[i]->text(), QString::fromUtf8(kReaderItems[i]));
  }
  EXPECT_TRUE(actions[5]->isSeparator());
  WhenModalShows([&](QWidget* modal) {
    auto* box = dynamic_cast<platform::QtDialog*>(modal);
    auto* field =
        qobject_cast<QLineEdit*>(box->Control(ir_para::kReferenceField));
    QTest::keyClicks(field, "sl 23:4");
    QTest::keyClick(field, Qt::Key_Return);
  });
  actions[0]->trigger();
  menu->close();
  EXPECT_EQ(Utf8FromLatin1(testing::FirstLine(Text())).bytes(), "Salmos 23");
  EXPECT_TRUE(Selected().starts_with("4 "));

  // The menu's own Copy copies with the reference too.
  menu = OpenContextMenu(View());
  ASSERT_NE(menu, nullptr);
  QAction* copy = menu->findChild<QAction*>("edit-copy");
  ASSERT_NE(copy, nullptr);
  QGuiApplication::clipboard()->clear();
  copy->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            Utf8FromLatin1(Selected()).bytes() + "\n(Salmos 23:4, BLIVRE)");
}

TEST_F(GoToReferenceTest, ACopyFromTheTextCarriesItsReference) {
  GoTo("Jo 3:16-17");
  const std::vector<std::string> lines = LinesOf(Text());
  const std::string verses =
      Utf8FromLatin1(lines[LineOfVerse(Text(), 16)] + "\n" +
                     lines[LineOfVerse(Text(), 17)])
          .bytes();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text().toStdString(),
            verses + "\n(João 3:16-17, BLIVRE)");
  EXPECT_FALSE(clipboard->mimeData()->hasHtml());

  // One verse, and part of one: the verse it touches.
  GoTo("Jo 3:16");
  QTextCursor cursor = View()->textCursor();
  cursor.setPosition(cursor.selectionStart() + 3);
  cursor.setPosition(cursor.position() + 5, QTextCursor::KeepAnchor);
  View()->setTextCursor(cursor);
  QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text().toStdString(),
            verses.substr(3, 5) + "\n(João 3:16, BLIVRE)");

  // The heading alone: the chapter.
  cursor.setPosition(0);
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  View()->setTextCursor(cursor);
  QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text().toStdString(), "João\n(João 3, BLIVRE)");

  // The button still copies the whole view, as it is.
  clipboard->clear();
  QTest::mouseClick(dialog_->Control(kCopy), Qt::LeftButton);
  std::string whole = Utf8FromLatin1(Text()).bytes();
  for (std::size_t at; (at = whole.find("\r\n")) != std::string::npos;) {
    whole.replace(at, 2, "\n");
  }
  EXPECT_EQ(clipboard->text().toStdString(), whole);
}

QMainWindow* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<QMainWindow*>(widget)) return main;
  }
  return nullptr;
}

// The program's start-up with a reference, as its entry runs it: the
// splash first, then the reader at the reference; closing it leaves the
// main window, whose menu ends the program.
TEST(StartReferenceTest, TheProgramOpensTheReaderAtTheReference) {
  testing::ScopedWorkingDirectory cwd(ORVALIA_DATA_DIR);
  int argc = 2;
  const char* argv[] = {"orvalia", "Jo 3:16", nullptr};
  platform::Application application(argc, const_cast<char**>(argv));
  const StartReference start =
      ReadStartReference(argc, argv, testing::RealTranslation());
  ASSERT_TRUE(start.refusal.empty());
  ProgramState state({}, testing::RealTranslation());
  std::string splash_title;
  QString caption;
  int top = -1;
  std::string selected;
  WhenModalShows([&](QWidget* splash) {
    splash_title = splash->windowTitle().toStdString();
    QTest::keyClick(splash, Qt::Key_Return);
    WhenModalShows([&](QWidget* modal) {
      auto* reader = dynamic_cast<platform::QtDialog*>(modal);
      ASSERT_NE(reader, nullptr);
      caption = qobject_cast<QComboBox*>(reader->Control(kNewChapterList))
                    ->currentText();
      top = platform::FirstVisibleLine(*reader, kChapterText);
      const std::string text =
          reader->GetText(kChapterText, testing::kWholeText);
      EXPECT_EQ(top, LineOfVerse(text, 16));
      selected = platform::GetTextSelection(*reader, kChapterText)->text;
      EXPECT_EQ(selected, LinesOf(text)[LineOfVerse(text, 16)]);
      QTest::keyClick(reader, Qt::Key_Escape);
      QTimer::singleShot(0, [] {
        MainWindow()->menuBar()->actions()[0]->menu()->actions()[1]->trigger();
      });
    });
  });
  EXPECT_EQ(RunShell(application, state, start.open_at), 0);
  EXPECT_EQ(caption, QString::fromUtf8("João 3"));
  EXPECT_GT(top, 0);
  EXPECT_TRUE(selected.starts_with("16 "));
}

TEST(StartReferenceTest, ReadsTheArgumentsLeft) {
  testing::ScopedWorkingDirectory cwd(ORVALIA_DATA_DIR);
  const char* none[] = {"orvalia", nullptr};
  const LoadedTranslation& real = testing::RealTranslation();
  EXPECT_FALSE(ReadStartReference(1, none, real).open_at);
  EXPECT_TRUE(ReadStartReference(1, none, real).refusal.empty());
  const char* split[] = {"orvalia", "1Co", "13:4-7", nullptr};
  const StartReference passage = ReadStartReference(3, split, real);
  ASSERT_TRUE(passage.open_at);
  EXPECT_EQ(passage.open_at->first_verse, 4);
  EXPECT_EQ(passage.open_at->last_verse, 7);
  // Verse numbers are those of the translation given, whatever the
  // working folder holds: João 3 has 36 verses.
  const char* past_the_end[] = {"orvalia", "Jo 3:99", nullptr};
  EXPECT_FALSE(ReadStartReference(2, past_the_end, real).open_at);
  EXPECT_FALSE(ReadStartReference(2, past_the_end, real).refusal.empty());
}

// The program itself, started with a reference it refuses: the terminal's
// line on standard error, status 2, no window.
TEST(StartReferenceTest, TheProgramRefusesAReferenceLikeTheTerminal) {
  testing::TempDir scratch;
  const std::string command = std::string("cd '") + ORVALIA_DATA_DIR +
                              "' && QT_QPA_PLATFORM=offscreen timeout 20 '" +
                              ORVALIA_PROGRAM + "' 'Jo 30:1' 2>'" +
                              (scratch.path() / "err").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::FILE* err = std::fopen((scratch.path() / "err").c_str(), "rb");
  ASSERT_NE(err, nullptr);
  char line[300] = {};
  std::string all;
  while (std::fgets(line, sizeof line, err) != nullptr) all += line;
  std::fclose(err);
  EXPECT_NE(all.find("orvalia: referência não reconhecida: 'Jo 30:1' (João "
                     "tem 21 capítulos)\n"),
            std::string::npos)
      << all;
}

}  // namespace
}  // namespace orvalia
