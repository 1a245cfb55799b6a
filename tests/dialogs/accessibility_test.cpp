// The dialogs as a screen reader meets them, through Qt's accessibility
// API: every control it can reach has a name and its role, the texts answer
// every question asked of them (and never hang), descriptions and checked
// states follow what the eye sees, the search's result is read out, and the
// keys take a list's first row first.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/shell_resources.h"
#include "app/splash_dialog.h"
#include "platform/qt_accessibility.h"
#include "platform/qt_dialog.h"
#include "platform/qt_list_accessible.h"
#include "prophecies/dialog/profecias_template.h"
#include "prophecies/dialog/prophecies_dialog.h"
#include "reader/dialog/biblia_template.h"
#include "reader/dialog/go_to_dialog.h"
#include "reader/dialog/ir_para_template.h"
#include "reader/dialog/reader_dialog.h"
#include "scripture/latin1.h"
#include "search/dialog/busca_template.h"
#include "search/dialog/search_dialog.h"
#include "search/search_config.h"
#include "search/spoken_hit.h"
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
#include "tests/support/when_modal_shows.h"

QT_BEGIN_NAMESPACE
// Failures show the text.
void PrintTo(const QString& text, std::ostream* os) {
  *os << text.toStdString();
}
QT_END_NAMESPACE

namespace orvalia {
namespace {

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::Notification;
using platform::QtDialog;

QString Latin1(std::string_view text) { return platform::ToQString(text); }

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The accessibility events the test's dialogs send a screen reader (and
// those Qt sends itself for them), recorded while a recorder lives.
struct RecordedEvent {
  QObject* object;
  QAccessible::Event type;
  int child;                   // -1: the object itself
  QString name;                // of the object, when the event came
  QAccessible::State changed;  // for state changes
  QAccessible::Role role;      // of the object, when the event came
  bool under_box;              // a message box had the focus
  QAccessibleInterface* parent;
  QAccessible::State state;  // of the object, when the event came
};

struct Recording {
  bool on = false;
  std::vector<RecordedEvent> events;
};
Recording& TheRecording() {
  static Recording recording;
  return recording;
}
std::vector<RecordedEvent>& Recorded() { return TheRecording().events; }

void Record(QAccessibleEvent& event) {
  if (!TheRecording().on) return;
  RecordedEvent recorded{
      event.object(),
      event.type(),
      event.child(),
      {},
      {},
      QAccessible::NoRole,
      qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr,
      nullptr,
      QAccessible::State()};
  if (QAccessibleInterface* iface = event.accessibleInterface()) {
    recorded.name = iface->text(QAccessible::Name);
    recorded.role = iface->role();
    recorded.parent = iface->parent();
    recorded.state = iface->state();
  }
  if (event.type() == QAccessible::StateChanged) {
    recorded.changed =
        static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
  }
  Recorded().push_back(recorded);
}

// What the test's dialogs are made with in place of Qt's accessibility.
class RecordingSink : public platform::AccessibleEventSink {
 public:
  void Send(QAccessibleEvent& event) override { Record(event); }
  void SentByQt(QAccessibleEvent& event) override { Record(event); }
};

class ScopedEventRecorder {
 public:
  ScopedEventRecorder() {
    Recorded().clear();
    TheRecording().on = true;
  }
  ~ScopedEventRecorder() { TheRecording().on = false; }
  ScopedEventRecorder(const ScopedEventRecorder&) = delete;
  ScopedEventRecorder& operator=(const ScopedEventRecorder&) = delete;
};

// What a screen reader was told to say of the dialogs' own accord, in
// order: the notifications shown.
std::vector<QString> Announced() {
  std::vector<QString> said;
  for (const RecordedEvent& e : Recorded()) {
    if (e.type == QAccessible::ObjectShow &&
        e.role == QAccessible::Notification) {
      said.push_back(e.name);
    }
  }
  return said;
}

// Returns once everything posted for the event loop's next turn (words
// handed to the announcer) has run: what was to be said by then is said.
void TurnEventLoop() {
  bool turned = false;
  QTimer::singleShot(0, [&turned] { turned = true; });
  ASSERT_TRUE(QTest::qWaitFor([&turned] { return turned; }));
}

class AccessibilityTest : public ::testing::Test {
 protected:
  // The build's data files, seen from a folder of the test's own where the
  // search's results file comes and goes.
  void SetUp() override {
    for (const char* name :
         {"NOVO.DAT", "VELHO.DAT", "NOVO.IDX", "VELHO.IDX"}) {
      fs::create_symlink(fs::path(ORVALIA_DATA_DIR) / name,
                         folder_.path() / name);
    }
    cwd_ = std::make_unique<testing::ScopedWorkingDirectory>(folder_.path());
  }
  void TearDown() override {
    dialogs_.clear();
    cwd_.reset();
  }

  QtDialog& Open(const platform::DialogTemplate& t, platform::DialogProc proc) {
    dialogs_.push_back(
        testing::OpenDialog(t, std::move(proc), &sink_, &printer_));
    return *dialogs_.back();
  }
  QtDialog& OpenReader() {
    return Open(biblia::kTemplate, testing::RunWith(ReaderDialogProc, reader_));
  }
  QtDialog& OpenSearch() {
    return Open(busca::kTemplate, testing::RunWith(SearchDialogProc, engine_));
  }
  QtDialog& OpenSelfHelp() {
    return Open(ajuda::kTemplate,
                testing::RunWith(SelfHelpDialogProc, selfhelp_));
  }
  QtDialog& OpenProphecies() {
    return Open(profecias::kTemplate,
                testing::RunWith(ProphecyDialogProc, prophecies_));
  }

  static QString Description(QtDialog& dialog, int id) {
    return Accessible(dialog.Control(id))->text(QAccessible::Description);
  }
  static void Choose(QtDialog& dialog, int id, int index) {
    dialog.SetSelection(id, index);
    dialog.Notify(id, Notification::kSelChange);
  }

  testing::TempDir folder_;
  std::unique_ptr<testing::ScopedWorkingDirectory> cwd_;
  TestamentFiles files_;
  ChapterTextBuffer chapter_text_{};
  ChapterTextBuffer fulfilment_text_{};
  // The real tables and wording, the files by their relative names in the
  // working folder the test chose.
  const LoadedTranslation translation_ = testing::RealTranslationIn({});
  ReaderState reader_{translation_, files_, chapter_text_};
  SelfHelpState selfhelp_{translation_, files_, chapter_text_};
  ProphecyState prophecies_{translation_, files_, chapter_text_,
                            fulfilment_text_};
  SearchEngine engine_{MakeSearchConfig(testing::RealTranslation().tables, {})};
  RecordingSink sink_;
  testing::TestPrinter printer_;
  std::vector<std::unique_ptr<QtDialog>> dialogs_;
};

// ---------------------------------------------------------------------------
// Texts: every question at every offset, the end included, gets an answer.

constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,     QAccessible::WordBoundary,
    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
    QAccessible::LineBoundary,     QAccessible::NoBoundary};

enum class Question { kAt, kBefore, kAfter };

QString Ask(QAccessibleTextInterface* text, Question question, int offset,
            QAccessible::TextBoundaryType boundary, int* start, int* end) {
  switch (question) {
    case Question::kAt:
      return text->textAtOffset(offset, boundary, start, end);
    case Question::kBefore:
      return text->textBeforeOffset(offset, boundary, start, end);
    case Question::kAfter:
      return text->textAfterOffset(offset, boundary, start, end);
  }
  return {};
}

// Asks everything of the text of `widget`, each question under a watchdog;
// where `check`, also that each answer is the text between the offsets it
// names (or nothing, with -1 for both).
void AskEverything(QWidget* widget, bool check) {
  QAccessibleTextInterface* text = Accessible(widget)->textInterface();
  ASSERT_NE(text, nullptr);
  const int length = text->characterCount();
  const QString whole = text->text(0, length);
  for (QAccessible::TextBoundaryType boundary : kBoundaries) {
    for (Question question :
         {Question::kAt, Question::kBefore, Question::kAfter}) {
      // Qt's own views answer what comes before an offset with a warning at
      // every line start.
      if (!check && question == Question::kBefore) continue;
      for (int offset = 0; offset <= length; ++offset) {
        int start = -2;
        int end = -2;
        QString answer;
        {
          const testing::Watchdog watchdog(
              std::chrono::seconds(10),
              "a text question (boundary " + std::to_string(boundary) +
                  ", question " + std::to_string(static_cast<int>(question)) +
                  ", offset " + std::to_string(offset) + " of " +
                  whole.toStdString() + ")");
          answer = Ask(text, question, offset, boundary, &start, &end);
        }
        if (!check) continue;
        SCOPED_TRACE("\"" + whole.toStdString() + "\" boundary " +
                     std::to_string(boundary) + " question " +
                     std::to_string(static_cast<int>(question)) + " offset " +
                     std::to_string(offset));
        if (start == -1) {
          EXPECT_EQ(end, -1);
          EXPECT_TRUE(answer.isEmpty());
          continue;
        }
        ASSERT_LE(0, start);
        ASSERT_LE(start, end);
        ASSERT_LE(end, length);
        EXPECT_EQ(answer, whole.mid(start, end - start));
        if (question == Question::kAt &&
            boundary != QAccessible::CharBoundary && length > 0) {
          EXPECT_LT(start, end) << "a word or sentence is never empty";
          EXPECT_LE(start, std::min(offset, length - 1));
          EXPECT_GE(end, std::min(offset + 1, length));
        }
      }
    }
  }
}

TEST_F(AccessibilityTest, TermFieldAnswersEveryTextQuestionAtEveryOffset) {
  QtDialog& dialog = OpenSearch();
  QWidget* field = dialog.Control(busca::kTermField);
  for (const char* term : {"", "a", "amor", "amor ", " casa  azul, ",
                           "Uma frase. Outra frase.", "fim?"}) {
    dialog.SetText(busca::kTermField, term);
    AskEverything(field, true);
  }

  // What a reader reviewing the field by word or sentence hears from its end.
  dialog.SetText(busca::kTermField, "casa azul. Outra frase");
  QAccessibleTextInterface* text = Accessible(field)->textInterface();
  int start = 0;
  int end = 0;
  EXPECT_EQ(text->textAtOffset(22, QAccessible::WordBoundary, &start, &end),
            "frase");
  EXPECT_EQ(start, 17);
  EXPECT_EQ(end, 22);
  EXPECT_EQ(text->textAtOffset(22, QAccessible::SentenceBoundary, &start, &end),
            "Outra frase");
  EXPECT_EQ(
      text->textBeforeOffset(22, QAccessible::SentenceBoundary, &start, &end),
      "casa azul. ");
  EXPECT_EQ(text->textAtOffset(22, QAccessible::CharBoundary, &start, &end),
            "");
  EXPECT_EQ(text->textBeforeOffset(5, QAccessible::WordBoundary, &start, &end),
            " ");
  EXPECT_EQ(text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end),
            " ");
  EXPECT_EQ(text->textAfterOffset(17, QAccessible::WordBoundary, &start, &end),
            "");
  EXPECT_EQ(start, -1);
}

TEST_F(AccessibilityTest, TextViewsAnswerEveryTextQuestionToo) {
  QtDialog& dialog = OpenProphecies();
  dialog.SetText(profecias::kProphecyText, "Uma linha.\r\nOutra, mais longa.");
  AskEverything(dialog.Control(profecias::kProphecyText), false);
}

// Line review walks the lines of a view by their offsets and reads them out
// by where they stand: each line lies below the one before, whatever the
// wrapping, and is the text between its offsets.
TEST_F(AccessibilityTest, TextViewLinesStandWhereTheyAreShown) {
  QtDialog& reader = OpenReader();
  Choose(reader, biblia::kOldChapterList, 0);
  QWidget* view = reader.Control(biblia::kChapterText);
  QAccessibleTextInterface* text = Accessible(view)->textInterface();
  ASSERT_NE(text, nullptr);
  const int length = text->characterCount();
  ASSERT_GT(length, 1000) << "a chapter long enough to wrap and scroll";
  int lines = 0;
  int previous_y = std::numeric_limits<int>::min();
  for (int offset = 0; offset < length && lines < 60;) {
    int start = -1;
    int end = -1;
    const QString line =
        text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    if (end == offset) {  // the end of a verse's line, which is of that line
      ++offset;
      continue;
    }
    ASSERT_EQ(start, offset) << "line " << lines;
    ASSERT_GT(end, start) << "line " << lines;
    ++lines;
    EXPECT_EQ(line, text->text(start, end));
    const QRect first = text->characterRect(start);
    EXPECT_GT(first.y(), previous_y)
        << "line " << lines << ": " << line.toStdString();
    // Every character of a line on the line's own height.
    EXPECT_EQ(text->characterRect(end - 1).y(), first.y())
        << line.toStdString();
    previous_y = first.y();
    offset = end;
  }
  EXPECT_GE(lines, 40);
}

TEST_F(AccessibilityTest, TermFieldTypedIntoStaysReadable) {
  QtDialog& dialog = OpenSearch();
  auto* field = qobject_cast<QLineEdit*>(dialog.Control(busca::kTermField));
  QTest::keyClicks(field, "amor");
  QAccessibleInterface* iface = Accessible(field);
  EXPECT_EQ(iface->text(QAccessible::Value), "amor");
  EXPECT_TRUE(iface->state().editable);
  EXPECT_EQ(iface->textInterface()->cursorPosition(), 4);
  iface->textInterface()->setSelection(0, 1, 3);
  EXPECT_EQ(field->selectedText(), "mo");
  iface->editableTextInterface()->insertText(4, "\r\nzinho");
  EXPECT_EQ(field->text(), "amor  zinho") << "line ends never enter the field";
}

// ---------------------------------------------------------------------------
// The tree: names and roles.

QAccessible::Role ExpectedRole(const QtDialog& dialog,
                               const platform::ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefPushButton:
      // A button with a marker beside it is one of a set: which one is
      // current is its checked state.
      for (const auto& marker : dialog.Template().controls) {
        if (marker.link == platform::AccessibleLink::kMarksChecked &&
            marker.link_id == control.id) {
          return QAccessible::RadioButton;
        }
      }
      return QAccessible::Button;
    case ControlKind::kCheckBox:
      return QAccessible::CheckBox;
    case ControlKind::kEdit:
      return QAccessible::EditableText;
    case ControlKind::kListBox:
      return QAccessible::List;
    case ControlKind::kComboBox:
      return QAccessible::ComboBox;
    default:
      return QAccessible::StaticText;
  }
}

// Walks the dialog's accessible tree: every control a reader can reach by
// the keys has a name, told apart from every other's, and the role of its
// kind; the hidden print layout control is not there at all.
void ExpectNamedAndInRole(QtDialog& dialog) {
  SCOPED_TRACE(dialog.Template().name != nullptr ? dialog.Template().name
                                                 : "splash");
  QAccessibleInterface* root = Accessible(&dialog);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->role(), QAccessible::Dialog);
  std::set<int> reached;
  std::set<QString> names;
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(root->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), root);
    const platform::ControlTemplate* control = nullptr;
    for (const auto& c : dialog.Template().controls) {
      if (c.id != -1 && dialog.Control(c.id) == child->object()) control = &c;
    }
    if (control != nullptr) {
      EXPECT_FALSE(control->style & platform::kHidden) << control->id;
      reached.insert(control->id);
    }
    if (!child->state().focusable) continue;
    ASSERT_NE(control, nullptr) << "a focusable control not of the template";
    const QString name = child->text(QAccessible::Name).trimmed();
    EXPECT_FALSE(name.isEmpty()) << control->id;
    EXPECT_TRUE(names.insert(name).second)
        << control->id << " shares its name " << name.toStdString();
    EXPECT_EQ(child->role(), ExpectedRole(dialog, *control)) << control->id;
  }
  for (const auto& c : dialog.Template().controls) {
    if (c.id == -1 || dialog.Control(c.id) == nullptr) continue;
    if (c.style & platform::kHidden) {
      EXPECT_EQ(root->indexOfChild(Accessible(dialog.Control(c.id))), -1);
    } else if (c.style & platform::kTabStop) {
      EXPECT_TRUE(reached.contains(c.id)) << c.id << " is out of reach";
    }
  }
}

TEST_F(AccessibilityTest, EveryReachableControlHasANameAndItsRole) {
  ExpectNamedAndInRole(OpenReader());
  ExpectNamedAndInRole(OpenSearch());
  ExpectNamedAndInRole(OpenSelfHelp());
  ExpectNamedAndInRole(OpenProphecies());
  ExpectNamedAndInRole(Open(resources::kSplashWide,
                            testing::WithRealTranslation(&SplashDialogProc)));
  ExpectNamedAndInRole(Open(resources::kSplashNarrow,
                            testing::WithRealTranslation(&SplashDialogProc)));
  ExpectNamedAndInRole(
      Open(resources::kAbout, testing::WithRealTranslation(&AboutDialogProc)));
}

TEST_F(AccessibilityTest, ControlsAreNamedForWhatTheyHold) {
  struct Expected {
    QtDialog& dialog;
    int id;
    const char* name;  // UTF-8
  };
  QtDialog& reader = OpenReader();
  QtDialog& search = OpenSearch();
  QtDialog& selfhelp = OpenSelfHelp();
  QtDialog& prophecies = OpenProphecies();
  const Expected expected[] = {
      {reader, biblia::kOldChapterList, "Capítulos do Velho Testamento"},
      {reader, biblia::kNewBookList, "Índice do Novo Testamento"},
      {reader, biblia::kChapterText, "Texto do capítulo"},
      {reader, biblia::kClose, "Fechar"},
      {search, busca::kTermField, "Palavra ou termo a procurar"},
      {search, busca::kHitList, "Ocorrências"},
      {search, busca::kHitView, "Texto da ocorrência"},
      {search, busca::kExactMode, "Busca exata"},
      {selfhelp, ajuda::kTopicBox, "Tópicos"},
      {prophecies, profecias::kProphecyList, "Profecia"},
      {prophecies, profecias::kFulfilmentList, "Cumprimento"},
      {prophecies, profecias::kProphecyText, "Texto da profecia"},
      {prophecies, profecias::kFulfilmentText, "Texto do cumprimento"},
      {prophecies, profecias::kCopyProphecy,
       "Copiar para o Clipboard o texto da profecia"},
      {prophecies, profecias::kPrintFulfilment,
       "Imprimir Texto do cumprimento"},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(Accessible(e.dialog.Control(e.id))->text(QAccessible::Name),
              QString::fromUtf8(e.name));
  }
  // A drop-down list says what it holds, then what is chosen in it.
  Choose(reader, biblia::kOldChapterList, 0);
  QAccessibleInterface* chapters =
      Accessible(reader.Control(biblia::kOldChapterList));
  EXPECT_EQ(chapters->text(QAccessible::Name),
            QString::fromUtf8("Capítulos do Velho Testamento: ") +
                Latin1(*reader.ItemText(biblia::kOldChapterList, 0)));
  EXPECT_EQ(chapters->text(QAccessible::Value),
            Latin1(*reader.ItemText(biblia::kOldChapterList, 0)));
  ASSERT_EQ(chapters->childCount(), 1);
  EXPECT_EQ(chapters->child(0)->role(), QAccessible::List);

  // The visible texts stay as they were.
  EXPECT_EQ(prophecies.GetText(profecias::kCopyProphecy, 100),
            prophecies.GetText(profecias::kCopyFulfilment, 100));
  EXPECT_EQ(prophecies.GetText(profecias::kPrintProphecy, 100),
            "&Imprimir Texto");
}

// The label the eye reads beside a control is its label to a screen reader
// too, both ways, where it names the control as well as the control's own
// name; where the control's name says more ("Velho Testamento" beside the
// list of its chapters), the label is no part of what a screen reader
// reads, and the control keeps its name.
TEST_F(AccessibilityTest, LabelsAreRelatedToTheirControls) {
  QtDialog& reader = OpenReader();
  QtDialog& search = OpenSearch();
  QtDialog& prophecies = OpenProphecies();
  const struct {
    QtDialog& dialog;
    int id;
    const char* label;  // UTF-8
  } cases[] = {
      {search, busca::kTermField, "Digite a palavra ou termo a procurar :"},
      {reader, biblia::kOldBookList, "Índice do Velho Testamento"},
      {reader, biblia::kNewBookList, "Índice do Novo Testamento"},
      {prophecies, profecias::kProphecyList, "Profecia"},
      {prophecies, profecias::kFulfilmentList, "Cumprimento"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QAccessibleInterface* control = Accessible(c.dialog.Control(c.id));
    const auto labels = control->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name),
              QString::fromUtf8(c.label));
    const auto labelled =
        labels.front().first->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first->object(), c.dialog.Control(c.id));
  }
  const struct {
    QtDialog& dialog;
    int id;
    const char* name;  // UTF-8
  } named_better[] = {
      {reader, biblia::kOldChapterList, "Capítulos do Velho Testamento"},
      {reader, biblia::kChapterText, "Texto do capítulo"},
      {prophecies, profecias::kFulfilmentText, "Texto do cumprimento"},
  };
  for (const auto& c : named_better) {
    QAccessibleInterface* control = Accessible(c.dialog.Control(c.id));
    EXPECT_TRUE(control->relations(QAccessible::Label).isEmpty()) << c.name;
    EXPECT_TRUE(
        control->text(QAccessible::Name).startsWith(QString::fromUtf8(c.name)));
  }
  // No static left in the reader's tree says anything its controls do not.
  QAccessibleInterface* root = Accessible(&reader);
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child->role() != QAccessible::StaticText) continue;
    EXPECT_FALSE(child->relations(QAccessible::Labelled).isEmpty())
        << child->text(QAccessible::Name).toStdString();
  }
}

// Every dialog shows the same caption; each is named for itself.
TEST_F(AccessibilityTest, DialogsAreAnnouncedByTheirOwnNames) {
  std::set<QString> names;
  for (QtDialog* dialog :
       {&OpenReader(), &OpenSearch(), &OpenSelfHelp(), &OpenProphecies()}) {
    QAccessibleInterface* iface = Accessible(dialog);
    EXPECT_EQ(dialog->windowTitle(), Latin1("Orvalia - Versão 2G"_latin1));
    EXPECT_TRUE(iface->text(QAccessible::Description).isEmpty())
        << "said before every announcement in the dialog";
    names.insert(iface->text(QAccessible::Name));
  }
  EXPECT_EQ(names, (std::set<QString>{QString::fromUtf8("Bíblia"),
                                      "Busca Palavra Chave", "Auto Ajuda",
                                      "Profecias"}));
  QtDialog& splash = Open(resources::kSplashWide,
                          testing::WithRealTranslation(&SplashDialogProc));
  EXPECT_EQ(Accessible(&splash)->text(QAccessible::Name), "Orvalia");
  EXPECT_TRUE(splash.windowTitle().isEmpty());
}

// What is there for the eye alone is not read out: the frames and markers
// of Auto Ajuda, and a status line while it is blank.
TEST_F(AccessibilityTest, DecorationsAndBlankLinesAreNotRead) {
  QtDialog& selfhelp = OpenSelfHelp();
  QAccessibleInterface* root = Accessible(&selfhelp);
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    EXPECT_NE(child->object()->metaObject(), &QFrame::staticMetaObject)
        << "a frame at " << i;
    if (child->role() == QAccessible::StaticText && !child->state().invisible) {
      EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty()) << i;
    }
  }
  for (int marker = 2001; marker <= 2008; ++marker) {
    EXPECT_EQ(root->indexOfChild(Accessible(selfhelp.Control(marker))), -1)
        << marker;
  }
  selfhelp.Notify(ajuda::kInvitationButton, Notification::kClicked);
  EXPECT_EQ(root->indexOfChild(Accessible(selfhelp.Control(2008))), -1);

  QtDialog& search = OpenSearch();
  QAccessibleInterface* count = Accessible(search.Control(busca::kCountLine));
  EXPECT_TRUE(count->state().invisible) << "an empty notification";
  search.SetText(busca::kTermField, "amor");
  search.Notify(busca::kSearchNew, Notification::kClicked);
  EXPECT_TRUE(QTest::qWaitFor([count] { return !count->state().invisible; }));

  // A label whose text is the description of a control is read with it.
  QtDialog& reader = OpenReader();
  Choose(reader, biblia::kOldChapterList, 0);
  EXPECT_EQ(Accessible(&reader)->indexOfChild(
                Accessible(reader.Control(biblia::kTestamentLabel))),
            -1);
  EXPECT_EQ(Description(reader, biblia::kChapterText), "VELHO TESTAMENTO");
}

// ---------------------------------------------------------------------------
// What follows the eye.

TEST_F(AccessibilityTest, ViewDescriptionsCarryTheirLabelsAndFollowThem) {
  QtDialog& prophecies = OpenProphecies();
  EXPECT_EQ(Description(prophecies, profecias::kProphecyText),
            QString::fromUtf8("Versículos: 24 e 25"));
  EXPECT_EQ(Description(prophecies, profecias::kFulfilmentText),
            QString::fromUtf8("Versículos: 25 e 26"));
  {
    ScopedEventRecorder recorder;
    Choose(prophecies, profecias::kProphecyList, 3);
    EXPECT_TRUE(std::ranges::any_of(Recorded(), [&](const RecordedEvent& e) {
      return e.type == QAccessible::DescriptionChanged &&
             e.object == prophecies.Control(profecias::kProphecyText);
    }));
  }
  EXPECT_EQ(Description(prophecies, profecias::kProphecyText),
            QString::fromUtf8("Versículos: 2"));
  EXPECT_EQ(Description(prophecies, profecias::kFulfilmentText),
            QString::fromUtf8("Versículos: 23"));

  QtDialog& reader = OpenReader();
  EXPECT_EQ(Description(reader, biblia::kChapterText), "");
  Choose(reader, biblia::kOldChapterList, 0);
  EXPECT_EQ(Description(reader, biblia::kChapterText), "VELHO TESTAMENTO");
  Choose(reader, biblia::kNewBookList, 0);
  EXPECT_EQ(Description(reader, biblia::kChapterText), "NOVO TESTAMENTO");

  QtDialog& selfhelp = OpenSelfHelp();
  selfhelp.Notify(ajuda::kInvitationButton, Notification::kClicked);
  EXPECT_EQ(Description(selfhelp, ajuda::kTextView),
            QString::fromUtf8("Ler versículos: Todos"));

  QtDialog& search = OpenSearch();
  EXPECT_EQ(Description(search, busca::kExactMode),
            QString::fromUtf8("Efetua busca precisa da(s) palavra(s) (bem mais "
                              "rápido)"));
  QTest::mouseClick(search.Control(busca::kExactMode), Qt::LeftButton);
  EXPECT_TRUE(Description(search, busca::kExactMode)
                  .startsWith("Efetua busca "
                              "independente"));
}

TEST_F(AccessibilityTest, CurrentCategoryIsTheCheckedButton) {
  QtDialog& dialog = OpenSelfHelp();
  auto checked = [&](int button) {
    return Accessible(dialog.Control(button))->state().checked;
  };
  for (int button = ajuda::kWhatToReadButton;
       button <= ajuda::kInvitationButton; ++button) {
    EXPECT_EQ(Accessible(dialog.Control(button))->role(),
              QAccessible::RadioButton);
    EXPECT_TRUE(Accessible(dialog.Control(button))->state().checkable);
    EXPECT_FALSE(checked(button));
  }
  EXPECT_FALSE(Accessible(dialog.Control(ajuda::kClose))->state().checkable);

  ScopedEventRecorder recorder;
  dialog.Notify(ajuda::kGreatChaptersButton, Notification::kClicked);
  dialog.Notify(ajuda::kInvitationButton, Notification::kClicked);
  for (int button = ajuda::kWhatToReadButton;
       button <= ajuda::kInvitationButton; ++button) {
    EXPECT_EQ(checked(button), button == ajuda::kInvitationButton) << button;
  }
  EXPECT_EQ(dialog.GetText(2008, 10), ">") << "the marker still shows";
  // Told as they happen: checked, unchecked, checked.
  std::vector<QObject*> changed;
  for (const RecordedEvent& e : Recorded()) {
    if (e.type == QAccessible::StateChanged && e.changed.checked) {
      changed.push_back(e.object);
    }
  }
  EXPECT_EQ(changed,
            (std::vector<QObject*>{dialog.Control(ajuda::kGreatChaptersButton),
                                   dialog.Control(ajuda::kGreatChaptersButton),
                                   dialog.Control(ajuda::kInvitationButton)}));
}

TEST_F(AccessibilityTest, SearchResultIsReadOutWhenItShows) {
  QtDialog& dialog = OpenSearch();
  QWidget* count_line = dialog.Control(busca::kCountLine);
  // Found again where it stands; read out by the announcer.
  EXPECT_EQ(Accessible(count_line)->role(), QAccessible::StatusBar);

  ScopedEventRecorder recorder;
  dialog.SetText(busca::kTermField, "Nazaré"_latin1);
  dialog.Notify(busca::kSearchNew, Notification::kClicked);
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return !Announced().empty() &&
           Announced().back().endsWith(QString::fromUtf8(" Ocorrências"));
  }));
  const QString count = Latin1(dialog.GetText(busca::kCountLine, 100));
  ASSERT_TRUE(count.endsWith(QString::fromUtf8(" Ocorrências")));
  // The count, last; "AGUARDE ..." before it only if the search took long
  // enough for the program to tell anything in between.
  EXPECT_EQ(Announced().back(), count);
  for (const QString& said : Announced()) {
    EXPECT_TRUE(said == count || said == "AGUARDE ...") << said.toStdString();
  }

  // An empty term searches nothing and says nothing: the next thing said
  // is the following search's count.
  const std::size_t after_first = Announced().size();
  dialog.SetText(busca::kTermField, "");
  dialog.Notify(busca::kSearchNew, Notification::kClicked);
  dialog.SetText(busca::kTermField, "amor");
  dialog.Notify(busca::kSearchNew, Notification::kClicked);
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return Announced().size() > after_first &&
           Announced().back().endsWith(QString::fromUtf8(" Ocorrências"));
  }));
  for (std::size_t i = after_first; i < Announced().size(); ++i) {
    EXPECT_TRUE(Announced()[i] == "AGUARDE ..." ||
                Announced()[i] ==
                    Latin1(dialog.GetText(busca::kCountLine, 100)))
        << Announced()[i].toStdString();
  }

  // A search stopped by its limit waits for the user, and says so: how
  // many are listed and that the same button goes on.
  const QString stopped = QString::fromUtf8(
      "3000 ocorrências até aqui - clique de novo para continuar");
  dialog.SetText(busca::kTermField, "a");
  dialog.Notify(busca::kSearchNew, Notification::kClicked);
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return !Announced().empty() && Announced().back() == stopped;
  })) << (Announced().empty() ? "" : Announced().back().toStdString());
  EXPECT_EQ(Latin1(dialog.GetText(busca::kCountLine, 100)), stopped);
}

// A term not found is said by a message box. The count the line then shows
// waits until the box is gone: a screen reader says the box, then the
// count, never the count over the box.
TEST_F(AccessibilityTest, CountWaitsForTheMessageBoxOfATermNotFound) {
  QtDialog& dialog = OpenSearch();
  QWidget* count_line = dialog.Control(busca::kCountLine);
  ScopedEventRecorder recorder;
  std::vector<QString> said_over_box;
  bool box_shown = false;
  testing::WhenModalShows([&](QWidget* box) {
    box_shown = true;
    // The line shows its count, and the words it hands on have had their
    // turn of the event loop, while the box stands.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count_line->isVisible(); }));
    TurnEventLoop();
    said_over_box = Announced();
    box->close();
  });
  dialog.SetText(busca::kTermField, "xqzwy");
  dialog.Notify(busca::kSearchNew, Notification::kClicked);
  ASSERT_TRUE(box_shown);
  EXPECT_TRUE(said_over_box.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return !Announced().empty() &&
           Announced().back() == QString::fromUtf8("0 Ocorrências");
  }));
  for (const RecordedEvent& e : Recorded()) {
    if (e.role == QAccessible::Notification) {
      EXPECT_FALSE(e.under_box) << e.name.toStdString();
    }
  }
}

// The words a dialog says stand outside it, under the application: a
// screen reader says the dialog's name and role before a notification
// inside it, every time.
TEST_F(AccessibilityTest, AnnouncementsStandOutsideTheirDialog) {
  QtDialog& reader = OpenReader();
  ScopedEventRecorder recorder;
  reader.Control(biblia::kChapterText)->setFocus(Qt::TabFocusReason);
  Choose(reader, biblia::kOldChapterList, 0);
  QTest::keyClick(reader.Control(biblia::kChapterText), Qt::Key_PageDown,
                  Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([] { return !Announced().empty(); }));
  QAccessibleInterface* application = Accessible(qApp);
  QAccessibleInterface* root = Accessible(&reader);
  for (const RecordedEvent& e : Recorded()) {
    if (e.role != QAccessible::Notification) continue;
    EXPECT_EQ(e.parent, application) << e.name.toStdString();
    EXPECT_EQ(root->indexOfChild(Accessible(e.object)), -1);
  }
}

TEST_F(AccessibilityTest, ComingIntoAListTellsItsCurrentRow) {
  QtDialog& dialog = OpenProphecies();
  Choose(dialog, profecias::kProphecyList, 5);
  ScopedEventRecorder recorder;
  dialog.Control(profecias::kFulfilmentList)->setFocus(Qt::TabFocusReason);
  auto told = [&] {
    std::vector<int> rows;
    for (const RecordedEvent& e : Recorded()) {
      if (e.type == QAccessible::Focus &&
          e.object == dialog.Control(profecias::kFulfilmentList) &&
          e.child >= 0) {
        rows.push_back(e.child);
      }
    }
    return rows;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return !told().empty(); }));
  EXPECT_EQ(told(), std::vector<int>{5});
}

// The hit list as a screen reader counts it: as many rows as hits, after
// 121 hits as after 3000; the row it is told is current is the one
// selected, at its own place, heard with its verse.
TEST_F(AccessibilityTest, HitListTellsTrueCountAndPlaceAndEachHitsVerse) {
  QtDialog& dialog = OpenSearch();
  auto* list = qobject_cast<QListWidget*>(dialog.Control(busca::kHitList));
  QAccessibleInterface* iface = Accessible(list);
  for (const char* term : {"amor", "de"}) {
    SCOPED_TRACE(term);
    dialog.SetText(busca::kTermField, term);
    dialog.Notify(busca::kSearchNew, Notification::kClicked);
    const int hits = dialog.ItemCount(busca::kHitList);
    ASSERT_GT(hits, 100);
    EXPECT_EQ(iface->childCount(), hits);
    // Every row in its place, the last one included.
    for (int row : {0, 30, hits / 2, hits - 1}) {
      QAccessibleInterface* hit = iface->child(row);
      ASSERT_NE(hit, nullptr) << row;
      EXPECT_EQ(iface->indexOfChild(hit), row);
      EXPECT_EQ(hit->parent(), iface);
    }
    EXPECT_EQ(iface->child(hits), nullptr);
  }
  EXPECT_EQ(dialog.ItemCount(busca::kHitList), 3000);

  // Walking the hits by the keys, far down the list: each row told is the
  // row selected, at its own index, and says chapter, verse and text; the
  // list still shows the chapter alone.
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_End);
  for (Qt::Key key :
       {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Home, Qt::Key_Down}) {
    ScopedEventRecorder recorder;
    QTest::keyClick(list, key);
    const int row = dialog.GetSelection(busca::kHitList);
    ASSERT_GE(row, 0);
    std::vector<int> told;
    for (const RecordedEvent& e : Recorded()) {
      if (e.type == QAccessible::Focus && e.object == list && e.child >= 0) {
        told.push_back(e.child);
      }
    }
    EXPECT_EQ(told, std::vector<int>{row});
    QAccessibleInterface* hit = iface->child(row);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->role(), QAccessible::ListItem);
    EXPECT_TRUE(hit->state().focused);
    EXPECT_TRUE(hit->state().selected);
    EXPECT_TRUE(iface->rect().contains(hit->rect().center()));
    const std::string heading = *dialog.ItemText(busca::kHitList, row);
    EXPECT_EQ(heading.find(':'), std::string::npos) << heading;
    const QString said = hit->text(QAccessible::Name);
    EXPECT_EQ(said,
              Latin1(SpokenHit(heading, dialog.GetText(busca::kHitView,
                                                       testing::kWholeText))));
    EXPECT_TRUE(said.startsWith(Latin1(heading) + ":")) << said.toStdString();
    EXPECT_FALSE(said.contains('[')) << said.toStdString();
    EXPECT_EQ(iface->focusChild(), hit);
  }
}

// Down and Up in a closed drop-down list change its item without opening
// it: the new item is told, as a change of the list's name and value and
// as an announcement. A change the program makes tells nothing.
TEST_F(AccessibilityTest, ClosedDropDownTellsTheNewItem) {
  QtDialog& reader = OpenReader();
  QtDialog& selfhelp = OpenSelfHelp();
  selfhelp.Notify(ajuda::kGreatChaptersButton, Notification::kClicked);
  ASSERT_GT(selfhelp.ItemCount(ajuda::kTopicBox), 2);
  const struct {
    QtDialog& dialog;
    int id;
    const char* name;  // UTF-8
  } boxes[] = {
      {reader, biblia::kOldChapterList, "Capítulos do Velho Testamento"},
      {selfhelp, ajuda::kTopicBox, "Tópicos"},
  };
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    auto* combo = qobject_cast<QComboBox*>(box.dialog.Control(box.id));
    box.dialog.ShowDropDown(box.id, false);
    Choose(box.dialog, box.id, 0);
    combo->setFocus(Qt::TabFocusReason);
    TurnEventLoop();  // what that said is said
    {
      ScopedEventRecorder recorder;
      box.dialog.SetSelection(box.id, 2);
      TurnEventLoop();
      EXPECT_TRUE(Announced().empty());
      EXPECT_TRUE(std::ranges::none_of(Recorded(), [](const RecordedEvent& e) {
        return e.type == QAccessible::NameChanged;
      }));
    }
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
      ScopedEventRecorder recorder;
      QTest::keyClick(combo, key);
      ASSERT_TRUE(QTest::qWaitFor([] { return !Announced().empty(); }));
      ASSERT_FALSE(combo->view()->isVisible());
      const QString item =
          Latin1(*box.dialog.ItemText(box.id, box.dialog.GetSelection(box.id)));
      std::vector<QString> names;
      std::vector<QString> announced;
      bool value_told = false;
      for (const RecordedEvent& e : Recorded()) {
        if (e.type == QAccessible::ObjectShow &&
            Accessible(e.object)->role() == QAccessible::Notification) {
          announced.push_back(e.name);
        }
        if (e.object != combo) continue;
        if (e.type == QAccessible::NameChanged) names.push_back(e.name);
        if (e.type == QAccessible::ValueChanged) value_told = true;
      }
      EXPECT_EQ(names, std::vector<QString>{QString::fromUtf8(box.name) + ": " +
                                            item});
      EXPECT_TRUE(value_told);
      // Where the item shows something new, that follows it.
      ASSERT_EQ(announced.size(), 1u);
      EXPECT_TRUE(announced.front().startsWith(item))
          << announced.front().toStdString();
    }
  }
}

// "Ir para": the field is named for what it takes, and a refusal under it
// is read out as it shows, again when the same refusal comes again.
TEST_F(AccessibilityTest, GoToFieldIsNamedAndItsRefusalReadOut) {
  GoToState state{files_, std::nullopt};
  OpenTestamentFiles(files_, translation_);
  QtDialog& box =
      Open(ir_para::kTemplate,
           [&state](platform::Dialog& d, const platform::Message& m) {
             return GoToDialogProc(d, m, state);
           });
  QWidget* field = box.Control(ir_para::kReferenceField);
  EXPECT_EQ(Accessible(field)->text(QAccessible::Name),
            QString::fromUtf8("Referência"));
  QWidget* refusal = box.Control(ir_para::kRefusalLine);
  EXPECT_EQ(Accessible(refusal)->role(), QAccessible::StatusBar);
  EXPECT_TRUE(Accessible(refusal)->state().invisible);

  ScopedEventRecorder recorder;
  for (std::size_t i = 1; i <= 2; ++i) {
    box.SetText(ir_para::kReferenceField, "Jo 3:99");
    box.Notify(ir_para::kOk, Notification::kClicked);
    ASSERT_TRUE(QTest::qWaitFor([i] { return Announced().size() == i; }));
  }
  const std::vector<QString> said = Announced();
  const QString shown = Latin1(box.GetText(ir_para::kRefusalLine, 200));
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(said, (std::vector<QString>{shown, shown}));
  EXPECT_FALSE(box.Ended());
}

// A reading chosen in Auto Ajuda is read out where the focus is: its first
// line and its verses; the same reading shown again says nothing.
TEST_F(AccessibilityTest, SelfHelpReadingIsReadOutWhenItChanges) {
  QtDialog& dialog = OpenSelfHelp();
  auto said = [] { return Announced(); };
  auto expected = [&] {
    const std::string text =
        dialog.GetText(ajuda::kTextView, testing::kWholeText);
    return Latin1(testing::FirstLine(text)) +
           QString::fromUtf8(", Ler versículos: ") +
           Latin1(dialog.GetText(ajuda::kVerseLabel, 100));
  };
  ScopedEventRecorder recorder;
  dialog.Notify(ajuda::kGreatChaptersButton, Notification::kClicked);
  Choose(dialog, ajuda::kTopicBox, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !said().empty(); }));
  EXPECT_EQ(said(), std::vector<QString>{expected()});
  dialog.Notify(ajuda::kTopicBox, Notification::kSetFocus);
  TurnEventLoop();
  EXPECT_EQ(said().size(), 1u) << "the same reading again";
  Choose(dialog, ajuda::kTopicBox, 2);
  const QString second = expected();
  dialog.Notify(ajuda::kInvitationButton, Notification::kClicked);
  ASSERT_TRUE(QTest::qWaitFor([&] { return said().size() > 1; }));
  ASSERT_EQ(said().size(), 2u) << "the words of one turn together";
  EXPECT_EQ(said().back(), second + ". " + expected());
  EXPECT_TRUE(said().back().endsWith(QString::fromUtf8("versículos: Todos")));
}

// The same chapter with other verses to read says the verses: the view's
// text did not change, what to read in it did.
TEST_F(AccessibilityTest, SelfHelpVersesOfTheSameChapterAreReadOut) {
  QtDialog& dialog = OpenSelfHelp();
  // Two topics of one category with one chapter and other verses.
  struct Shown {
    std::string text;
    std::string verses;
  };
  int button = 0;
  int first = -1;
  int second = -1;
  for (int b = ajuda::kWhatToReadButton;
       b <= ajuda::kPromisesButton && second < 0; ++b) {
    dialog.Notify(b, Notification::kClicked);
    std::vector<Shown> shown;
    for (int i = 0; i < dialog.ItemCount(ajuda::kTopicBox) && second < 0; ++i) {
      Choose(dialog, ajuda::kTopicBox, i);
      shown.push_back({dialog.GetText(ajuda::kTextView, testing::kWholeText),
                       dialog.GetText(ajuda::kVerseLabel, 100)});
      for (int j = 0; j < i; ++j) {
        if (shown[j].text == shown[i].text &&
            shown[j].verses != shown[i].verses) {
          button = b;
          first = j;
          second = i;
          break;
        }
      }
    }
  }
  ASSERT_GE(second, 0) << "no two topics share a chapter";

  dialog.Notify(button, Notification::kClicked);
  Choose(dialog, ajuda::kTopicBox, first);
  TurnEventLoop();
  ScopedEventRecorder recorder;
  Choose(dialog, ajuda::kTopicBox, second);
  ASSERT_TRUE(QTest::qWaitFor([] { return !Announced().empty(); }));
  EXPECT_EQ(Announced(), std::vector<QString>{
                             QString::fromUtf8("Ler versículos: ") +
                             Latin1(dialog.GetText(ajuda::kVerseLabel, 100))});
}

// Turning the chapter by the keys with the caret at the top moves no caret
// a screen reader would follow: the new chapter is said, by its caption. A
// caret further down moves up to the heading, which the screen reader then
// reads itself: nothing more is said. A key that turns nothing (no chapter
// further) says nothing.
TEST_F(AccessibilityTest, TurningTheChapterSaysTheNewChapterOnce) {
  QtDialog& reader = OpenReader();
  Choose(reader, biblia::kOldChapterList,
         reader.ItemCount(biblia::kOldChapterList) - 1);
  QWidget* text = reader.Control(biblia::kChapterText);
  text->setFocus(Qt::TabFocusReason);
  TurnEventLoop();
  const struct {
    bool caret_down;  // Down first, in the text
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    const char* said;  // UTF-8; nullptr: nothing
  } steps[] = {
      {false, Qt::Key_PageDown, Qt::ControlModifier, "Mateus 1"},
      {false, Qt::Key_PageDown, Qt::ControlModifier, "Mateus 2"},
      {false, Qt::Key_PageUp, Qt::ControlModifier, "Mateus 1"},
      {false, Qt::Key_PageUp, Qt::ControlModifier, "Malaquias 4"},
      {false, Qt::Key_Left, Qt::AltModifier, "Mateus 1"},
      {false, Qt::Key_Right, Qt::AltModifier, "Malaquias 4"},
      {false, Qt::Key_Right, Qt::AltModifier, nullptr},
      {true, Qt::Key_Left, Qt::AltModifier, nullptr},
      {true, Qt::Key_PageDown, Qt::ControlModifier, nullptr},
      {false, Qt::Key_PageUp, Qt::ControlModifier, "Mateus 1"},
  };
  ScopedEventRecorder recorder;
  std::vector<QString> expected;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.said != nullptr ? step.said : "nothing");
    if (step.caret_down)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), step.key, step.modifier);
    TurnEventLoop();
    if (step.said != nullptr) expected.push_back(QString::fromUtf8(step.said));
    EXPECT_EQ(Announced(), expected);
  }
  EXPECT_EQ(QApplication::focusWidget(), text);
}

// The copy buttons say what was copied, briefly, and the text stays
// selected for the eye.
TEST_F(AccessibilityTest, CopyButtonsSayWhatWasCopied) {
  QtDialog& reader = OpenReader();
  Choose(reader, biblia::kNewChapterList, 100);
  QtDialog& selfhelp = OpenSelfHelp();
  selfhelp.Notify(ajuda::kInvitationButton, Notification::kClicked);
  const struct {
    QtDialog& dialog;
    int button;
    int view;
    const char* what;
  } copies[] = {
      {reader, biblia::kCopy, biblia::kChapterText, "Capítulo copiado: "},
      {selfhelp, ajuda::kCopy, ajuda::kTextView, "Texto copiado: "},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.what);
    const std::string shown =
        copy.dialog.GetText(copy.view, testing::kWholeText);
    TurnEventLoop();
    ScopedEventRecorder recorder;
    QTest::mouseClick(copy.dialog.Control(copy.button), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Announced().empty(); }));
    // Named by its first line, or as much of it as a caption holds.
    const QString first_line = Latin1(testing::FirstLine(shown)).trimmed();
    ASSERT_EQ(Announced().size(), 1u);
    const QString said = Announced().front();
    ASSERT_TRUE(said.startsWith(QString::fromUtf8(copy.what)))
        << said.toStdString();
    const QString title = said.mid(QString::fromUtf8(copy.what).size());
    EXPECT_TRUE(first_line.startsWith(title)) << title.toStdString();
    EXPECT_GE(title.size(), std::min<qsizetype>(first_line.size(), 40));
    EXPECT_LE(title.size(), 62);
    auto* view = qobject_cast<QTextEdit*>(copy.dialog.Control(copy.view));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->textCursor().selectedText().size(),
              view->document()->characterCount() - 1);
  }
}

// A print sent is said, with what it was and its pages, as a failed one is.
TEST_F(AccessibilityTest, PrintDoneIsSaid) {
  QtDialog& reader = OpenReader();
  Choose(reader, biblia::kOldChapterList, 118);  // Salmos 119: pages
  QtDialog& search = OpenSearch();
  search.SetText(busca::kTermField, "Nazaré"_latin1);
  search.Notify(busca::kSearchNew, Notification::kClicked);
  ASSERT_GT(search.ItemCount(busca::kHitList), 0);
  Choose(search, busca::kHitList, 0);
  const struct {
    QtDialog& dialog;
    int button;
    QString title;
  } prints[] = {
      {reader, biblia::kPrint,
       Latin1(testing::FirstLine(
           reader.GetText(biblia::kChapterText, testing::kWholeText)))},
      {search, busca::kPrint, Latin1(*search.ItemText(busca::kHitList, 0))},
  };
  for (const auto& print : prints) {
    SCOPED_TRACE(print.title.toStdString());
    RecordingPrintTarget printer;
    testing::TestPrinter::Sending sending(printer_, &printer);
    TurnEventLoop();
    ScopedEventRecorder recorder;
    print.dialog.Notify(print.button, Notification::kClicked);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Announced().empty(); }));
    const std::size_t pages = printer.pages().size();
    ASSERT_GT(pages, 0u);
    EXPECT_EQ(Announced(),
              std::vector<QString>{
                  "Impresso: " + print.title + ", " + QString::number(pages) +
                  QString::fromUtf8(pages == 1 ? " página" : " páginas")});
  }
}

// The topic list of Auto Ajuda drops down with nothing chosen: its state
// is told as it changes, and the keys act on it: Return and Space close it,
// Tab and Shift+Tab close it and go on.
TEST_F(AccessibilityTest, TopicListTellsItsStateAndTakesTheKeys) {
  QtDialog& dialog = OpenSelfHelp();
  auto* combo = qobject_cast<QComboBox*>(dialog.Control(ajuda::kTopicBox));
  auto told_open = [&] {
    std::vector<bool> states;
    for (const RecordedEvent& e : Recorded()) {
      if (e.type == QAccessible::StateChanged && e.object == combo &&
          e.changed.expanded) {
        states.push_back(e.state.expanded && !e.state.collapsed);
      }
    }
    return states;
  };
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int focus_after;
  } keys[] = {
      {Qt::Key_Return, Qt::NoModifier, ajuda::kTopicBox},
      {Qt::Key_Space, Qt::NoModifier, ajuda::kTopicBox},
      {Qt::Key_Tab, Qt::NoModifier, ajuda::kTextView},
      {Qt::Key_Backtab, Qt::ShiftModifier, ajuda::kInvitationButton},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    ScopedEventRecorder recorder;
    dialog.Control(ajuda::kGreatChaptersButton)->setFocus();
    QTest::keyClick(dialog.Control(ajuda::kGreatChaptersButton), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
    EXPECT_EQ(dialog.GetSelection(ajuda::kTopicBox), -1);
    EXPECT_TRUE(Accessible(combo)->state().expanded);
    EXPECT_FALSE(Accessible(combo)->state().collapsed);
    EXPECT_EQ(told_open(), std::vector<bool>{true});
    QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }));
    EXPECT_TRUE(Accessible(combo)->state().collapsed);
    EXPECT_EQ(told_open(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return dialog.FocusId() == k.focus_after; }));
    EXPECT_EQ(dialog.GetSelection(ajuda::kTopicBox), -1);
  }
}

// ---------------------------------------------------------------------------
// Keys.

// Tabs into the list, presses Down, and answers the row then selected.
int TabInAndDown(QtDialog& dialog, int list_id) {
  auto* list = qobject_cast<QListWidget*>(dialog.Control(list_id));
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Down);
  return dialog.GetSelection(list_id);
}

// The Tab chains. In the reader, Tab from a testament's chapter list comes
// to the text and its buttons without crossing the other testament's list
// (forward from the Old Testament's, backward from the New Testament's):
// the chapter stays to be printed and copied.
std::vector<int> TabWalk(QtDialog& dialog, int from, int presses,
                         Qt::KeyboardModifiers modifiers) {
  dialog.Control(from)->setFocus(Qt::TabFocusReason);
  std::vector<int> walked;
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    walked.push_back(dialog.FocusId());
  }
  return walked;
}

TEST_F(AccessibilityTest, ReaderTabReachesTheTextAndButtonsKeepingTheChapter) {
  QtDialog& reader = OpenReader();
  EXPECT_EQ(TabWalk(reader, biblia::kClose, 8, Qt::NoModifier),
            (std::vector<int>{biblia::kOldChapterList, biblia::kChapterText,
                              biblia::kCopy, biblia::kPrint,
                              biblia::kNewChapterList, biblia::kNewBookList,
                              biblia::kOldBookList, biblia::kClose}));
  const struct {
    int list;
    Qt::KeyboardModifiers modifiers;
  } walks[] = {{biblia::kOldChapterList, Qt::NoModifier},
               {biblia::kNewChapterList, Qt::ShiftModifier}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.list);
    Choose(reader, walk.list, 3);
    const std::string chapter =
        reader.GetText(biblia::kChapterText, testing::kWholeText);
    ASSERT_EQ(testing::FirstLine(chapter), *reader.ItemText(walk.list, 3));
    const std::vector<int> walked =
        TabWalk(reader, walk.list, 3, walk.modifiers);
    EXPECT_EQ(
        std::set<int>(walked.begin(), walked.end()),
        (std::set<int>{biblia::kChapterText, biblia::kCopy, biblia::kPrint}));
    EXPECT_EQ(reader.GetText(biblia::kChapterText, testing::kWholeText),
              chapter);
  }
}

TEST_F(AccessibilityTest, SelfHelpTabFollowsTheDialogsUse) {
  QtDialog& selfhelp = OpenSelfHelp();
  EXPECT_EQ(selfhelp.FocusId(), ajuda::kWhatToReadButton);
  EXPECT_EQ(
      TabWalk(selfhelp, ajuda::kWhatToReadButton, 13, Qt::NoModifier),
      (std::vector<int>{ajuda::kWhereToFindButton, ajuda::kGreatChaptersButton,
                        ajuda::kThinkAboutItButton, ajuda::kQuestionsButton,
                        ajuda::kPromisesButton, ajuda::kSalvationButton,
                        ajuda::kInvitationButton, ajuda::kTopicBox,
                        ajuda::kTextView, ajuda::kCopy, ajuda::kPrint,
                        ajuda::kClose, ajuda::kWhatToReadButton}));
}

TEST_F(AccessibilityTest, DownInAListWithoutSelectionTakesTheFirstRow) {
  QtDialog& reader = OpenReader();
  EXPECT_EQ(TabInAndDown(reader, biblia::kOldBookList), 0);
  EXPECT_EQ(testing::FirstLine(
                reader.GetText(biblia::kChapterText, testing::kWholeText)),
            *reader.ItemText(biblia::kOldChapterList,
                             reader.GetSelection(biblia::kOldChapterList)));
  EXPECT_EQ(TabInAndDown(reader, biblia::kNewBookList), 0);
  EXPECT_EQ(reader.GetSelection(biblia::kOldBookList), -1);
  EXPECT_EQ(TabInAndDown(reader, biblia::kNewBookList), 1)
      << "a list with a selection goes on from it";

  QtDialog& search = OpenSearch();
  search.SetText(busca::kTermField, "Nazaré"_latin1);
  search.Notify(busca::kSearchNew, Notification::kClicked);
  ASSERT_GT(search.ItemCount(busca::kHitList), 1);
  EXPECT_EQ(TabInAndDown(search, busca::kHitList), 0);
  EXPECT_NE(search.GetText(busca::kHitView, testing::kWholeText), " ");
}

}  // namespace
}  // namespace orvalia
