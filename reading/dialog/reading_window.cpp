#include "reading/dialog/reading_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "output/dialog/print_text.h"
#include "platform/qt_announcement.h"
#include "platform/qt_text.h"
#include "platform/qt_text_zoom.h"
#include "platform/text_view.h"
#include "reader/dialog/go_to_dialog.h"
#include "scripture/canonical_books.h"
#include "scripture/latin1.h"
#include "scripture/reference_messages.h"

namespace orvalia {
namespace {

// The size the window first opens at, before the user chose one.
constexpr int kFirstWidth = 900;
constexpr int kFirstHeight = 680;
constexpr const char* kGeometryKey = "geometria";

// The window as the owner of the boxes it opens ("Ir para").
class WidgetOwner : public platform::Window {
 public:
  explicit WidgetOwner(QWidget* widget) : widget_(widget) {}
  void* NativeHandle() const override { return widget_; }

 private:
  QWidget* widget_;
};

// The verse a line of the chapter belongs to: the last verse starting at or
// above it; 0 for the heading.
int VerseOfLine(const Chapter& chapter, int line) {
  int verse = 0;
  for (const VersePosition& position : chapter.verses) {
    if (position.line_index > line) break;
    verse = position.number;
  }
  return verse;
}

int LineOfVerse(const Chapter& chapter, int verse) {
  const VersePosition* position = chapter.Find(verse);
  return position != nullptr ? position->line_index : 0;
}

}  // namespace

ReadingWindow::ReadingWindow(QWidget* owner, ReadingWindowState& state)
    : QDialog(owner), state_(state) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromLatin1(kReadingWindowTitle));
  setAccessibleName(windowTitle());
  setAccessibleDescription(QStringLiteral(
      "Leitura diária: o capítulo onde a leitura parou, em tamanho livre."));
  setSizeGripEnabled(true);
  BuildControls();
  OpenTestamentFiles(state_.files, state_.translation);

  settings_ = platform::ReadSettings(state_.settings_file);
  if (auto found = settings_.find(kGeometryKey); found != settings_.end()) {
    restoreGeometry(QByteArray::fromBase64(found->second.c_str()));
  } else {
    resize(kFirstWidth, kFirstHeight);
  }
  if (auto found = settings_.find(Key("historico")); found != settings_.end()) {
    history_ = ReadingHistory::Parse(found->second);
  }
  if (state_.open_at) {
    ShowPassage(*state_.open_at);
  } else {
    const ReadingPlace place = history_.Current().value_or(ReadingPlace{});
    Load(place);
    ScrollToVerse(place.top_verse);
  }
}

ReadingWindow::~ReadingWindow() { CloseTestamentFiles(state_.files); }

void ReadingWindow::BuildControls() {
  auto* book_label = new QLabel(QStringLiteral("&Livro:"), this);
  book_ = new QComboBox(this);
  book_->setAccessibleName(QStringLiteral("Livro"));
  for (const CanonicalBook& book : GetCanonicalBooks()) {
    book_->addItem(QString::fromLatin1(book.caption_name));
  }
  book_label->setBuddy(book_);
  auto* chapter_label = new QLabel(QStringLiteral("&Capítulo:"), this);
  chapter_number_ = new QSpinBox(this);
  chapter_number_->setAccessibleName(QStringLiteral("Capítulo"));
  // The field inside the box takes the focus: a screen reader names it.
  for (QLineEdit* field : chapter_number_->findChildren<QLineEdit*>()) {
    field->setAccessibleName(QStringLiteral("Capítulo"));
  }
  chapter_label->setBuddy(chapter_number_);
  connect(book_, &QComboBox::activated, this, [this] {
    {
      const QSignalBlocker quiet(chapter_number_);
      chapter_number_->setValue(1);
    }
    ChooseFromControls();
  });
  connect(chapter_number_, &QSpinBox::valueChanged, this,
          [this] { ChooseFromControls(); });

  // The chapter's name above its text, large: where the reader is, at a
  // glance from across the room.
  heading_ = new QLabel(this);
  QFont heading_font = heading_->font();
  heading_font.setPointSizeF(heading_font.pointSizeF() * 1.4);
  heading_font.setBold(true);
  heading_->setFont(heading_font);

  text_ = new QTextEdit(this);
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                 Qt::TextSelectableByMouse);
  text_->setAccessibleName(QStringLiteral("Texto do capítulo"));
  text_->setContextMenuPolicy(Qt::CustomContextMenu);
  text_->installEventFilter(this);
  text_->viewport()->installEventFilter(this);
  platform::FollowTextZoom(*text_);
  connect(text_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (!restoring_scroll_) top_verse_ = VerseAtTop();
  });

  auto* previous = new QPushButton(QStringLiteral("&Anterior"), this);
  previous->setAccessibleName(QStringLiteral("Capítulo anterior"));
  connect(previous, &QPushButton::clicked, this, [this] { StepChapter(-1); });
  auto* next = new QPushButton(QStringLiteral("&Seguinte"), this);
  next->setAccessibleName(QStringLiteral("Capítulo seguinte"));
  connect(next, &QPushButton::clicked, this, [this] { StepChapter(1); });
  auto* go_to = new QPushButton(QStringLiteral("&Ir para..."), this);
  go_to->setAccessibleName(QStringLiteral("Ir para referência"));
  connect(go_to, &QPushButton::clicked, this, [this] { GoToReference(); });
  for (QPushButton* button : {previous, next, go_to}) {
    button->setAutoDefault(false);
  }

  auto* choosers = new QHBoxLayout;
  choosers->addWidget(book_label);
  choosers->addWidget(book_, 1);
  choosers->addWidget(chapter_label);
  choosers->addWidget(chapter_number_);
  choosers->addSpacing(12);
  choosers->addWidget(previous);
  choosers->addWidget(next);
  choosers->addWidget(go_to);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choosers);
  layout->addWidget(heading_);
  layout->addWidget(text_, 1);

  AddCommand(QStringLiteral("Ir para referência..."), QKeySequence("Ctrl+L"),
             &ReadingWindow::GoToReference);
  AddCommand(QStringLiteral("Capítulo seguinte"), QKeySequence("Ctrl+PgDown"),
             &ReadingWindow::NextChapter);
  AddCommand(QStringLiteral("Capítulo anterior"), QKeySequence("Ctrl+PgUp"),
             &ReadingWindow::PreviousChapter);
  AddCommand(QStringLiteral("Voltar"), QKeySequence("Alt+Left"),
             &ReadingWindow::Back);
  AddCommand(QStringLiteral("Avançar"), QKeySequence("Alt+Right"),
             &ReadingWindow::Forward);
  AddCommand(QStringLiteral("Imprimir capítulo"), QKeySequence("Ctrl+P"),
             &ReadingWindow::PrintChapter);
  AddCommand(QStringLiteral("Copiar"), QKeySequence::Copy,
             &ReadingWindow::CopySelection);
  connect(text_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) {
            QMenu menu(this);
            for (const Command& command : commands_) {
              menu.addAction(command.action);
            }
            menu.exec(text_->viewport()->mapToGlobal(at));
          });
}

void ReadingWindow::AddCommand(const QString& text, const QKeySequence& keys,
                               void (ReadingWindow::*run)()) {
  auto* action = new QAction(text, this);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
  addAction(action);
  commands_.push_back({keys, run, action});
}

std::string ReadingWindow::Key(const char* what) const {
  // One place and history per translation, by its abbreviation.
  std::string key = std::string(what) + ".";
  for (const char c : state_.translation.description.abbreviation) {
    key += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return key;
}

ReadingPlace ReadingWindow::Place() const {
  ReadingPlace place = history_.Current().value_or(ReadingPlace{});
  place.top_verse = top_verse_;
  return place;
}

void ReadingWindow::Load(const ReadingPlace& place, bool record) {
  history_.SetTopVerse(top_verse_);
  if (record) history_.Visit(place);
  chapter_ = ReadWholeChapter(state_.files, place.testament, place.chapter);
  {
    const QSignalBlocker quiet(text_->verticalScrollBar());
    text_->setPlainText(platform::ToEditText(chapter_.text));
  }
  heading_->setText(platform::ToQString(chapter_.Heading()));
  ShowBookAndChapter();
  ScrollToVerse(place.top_verse);
  platform::AnnounceInWindow(*this, platform::ToQString(chapter_.Heading()));
}

void ReadingWindow::ShowBookAndChapter() {
  const CanonicalBook* book =
      FindBookOfChapter(chapter_.testament, chapter_.index);
  if (book == nullptr) return;
  const QSignalBlocker quiet_book(book_);
  const QSignalBlocker quiet_chapter(chapter_number_);
  book_->setCurrentIndex(static_cast<int>(book - GetCanonicalBooks().data()));
  chapter_number_->setRange(1, BookChapterCount(*book));
  chapter_number_->setValue(chapter_.index - book->first_chapter + 1);
}

void ReadingWindow::ChooseFromControls() {
  const auto books = GetCanonicalBooks();
  const int position = book_->currentIndex();
  if (position < 0 || position >= static_cast<int>(books.size())) return;
  const CanonicalBook& book = books[position];
  chapter_number_->setRange(1, BookChapterCount(book));
  Load({book.testament, book.first_chapter + chapter_number_->value() - 1, 0});
}

void ReadingWindow::ShowPlace(const ReadingPlace& place) { Load(place); }

void ReadingWindow::ShowPassage(const Passage& passage) {
  const Testament t = passage.book->testament;
  const ChapterIndex chapter = passage.ChapterIndexOf(passage.first_chapter);
  Load({t, chapter, 0});
  if (passage.first_verse == kWholeChapter ||
      chapter_.Find(passage.first_verse) == nullptr) {
    return;
  }
  const bool ends_here = passage.last_chapter == passage.first_chapter &&
                         passage.last_verse != kWholeChapter;
  int last = ends_here ? passage.last_verse : chapter_.verses.back().number;
  if (chapter_.Find(last) == nullptr) last = passage.first_verse;
  SelectVerses(passage.first_verse, last);
}

void ReadingWindow::SelectVerses(int first, int last) {
  QTextDocument* document = text_->document();
  const QTextBlock from =
      document->findBlockByNumber(LineOfVerse(chapter_, first));
  const QTextBlock to =
      document->findBlockByNumber(LineOfVerse(chapter_, last));
  QTextCursor cursor(document);
  cursor.setPosition(from.position());
  cursor.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
  {
    const QSignalBlocker quiet(text_->verticalScrollBar());
    text_->setTextCursor(cursor);
  }
  ScrollToVerse(first);
}

void ReadingWindow::ScrollToVerse(int verse) {
  top_verse_ = verse;
  restoring_scroll_ = true;
  QScrollBar* bar = text_->verticalScrollBar();
  const QTextBlock block =
      text_->document()->findBlockByNumber(LineOfVerse(chapter_, verse));
  if (verse == 0 || !block.isValid()) {
    bar->setValue(0);
  } else {
    const double top =
        text_->document()->documentLayout()->blockBoundingRect(block).top() -
        text_->document()->documentMargin();
    bar->setValue(std::clamp(static_cast<int>(top), 0, bar->maximum()));
  }
  restoring_scroll_ = false;
}

int ReadingWindow::VerseAtTop() const {
  const QTextCursor at = text_->cursorForPosition(QPoint(2, 2));
  return VerseOfLine(chapter_, at.blockNumber());
}

void ReadingWindow::StepChapter(int step) {
  const std::optional<ReadingPlace> next = orvalia::StepChapter(Place(), step);
  if (next) Load(*next);
}

void ReadingWindow::NextChapter() { StepChapter(1); }
void ReadingWindow::PreviousChapter() { StepChapter(-1); }
void ReadingWindow::Back() { WalkHistory(-1); }
void ReadingWindow::Forward() { WalkHistory(1); }

void ReadingWindow::WalkHistory(int step) {
  history_.SetTopVerse(top_verse_);
  const std::optional<ReadingPlace> to =
      step < 0 ? history_.Back() : history_.Forward();
  if (to) Load(*to, /*record=*/false);
}

void ReadingWindow::GoToReference() {
  WidgetOwner owner(this);
  if (std::optional<Passage> passage = AskForPassage(&owner, state_.files)) {
    ShowPassage(*passage);
    text_->setFocus();
  }
}

void ReadingWindow::CopySelection() {
  const QTextCursor cursor = text_->textCursor();
  if (!cursor.hasSelection()) return;
  QTextDocument* document = text_->document();
  const int first_line =
      document->findBlock(cursor.selectionStart()).blockNumber();
  const int last_line =
      document->findBlock(cursor.selectionEnd()).blockNumber();
  const std::string selected = platform::FromQString(
      platform::FromEditText(cursor.selectedText().replace(
          QChar::ParagraphSeparator, QLatin1Char('\n'))));
  const CanonicalBook* book =
      FindBookOfChapter(chapter_.testament, chapter_.index);
  if (book == nullptr) {
    platform::SetClipboardText(selected);
    return;
  }
  Passage passage;
  passage.book = book;
  passage.first_chapter = passage.last_chapter =
      chapter_.index - book->first_chapter + 1;
  for (const VersePosition& verse : chapter_.verses) {
    if (verse.line_index < first_line || verse.line_index > last_line) {
      continue;
    }
    if (passage.first_verse == kWholeChapter)
      passage.first_verse = verse.number;
    passage.last_verse = verse.number;
  }
  platform::SetClipboardText(selected + "\r\n(" + PassageName(passage) + ", " +
                             state_.translation.description.abbreviation + ")");
}

void ReadingWindow::PrintChapter() {
  // The whole chapter, however long: no view limits what is printed.
  PrintTextReporting(chapter_.text, [this](const std::string& message) {
    QMessageBox::warning(this, QStringLiteral("Orvalia"),
                         platform::ToQString(message));
  });
}

bool ReadingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && (event->type() == QEvent::ShortcutOverride ||
                           event->type() == QEvent::KeyPress)) {
    // The text would take some of these keys for itself (Ctrl+C, the page
    // keys): the window's commands come first.
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const Command& command : commands_) {
      const bool matches = command.keys == QKeySequence(QKeySequence::Copy)
                               ? key->matches(QKeySequence::Copy)
                               : command.keys == pressed;
      if (!matches) continue;
      if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
      } else {
        (this->*command.run)();
      }
      return true;
    }
  }
  if (watched == text_->viewport() && event->type() == QEvent::Resize) {
    // Lines wrap anew at another width: the same verse stays on top.
    const int verse = top_verse_;
    restoring_scroll_ = true;
    QTimer::singleShot(0, this, [this, verse] { ScrollToVerse(verse); });
  }
  return QDialog::eventFilter(watched, event);
}

void ReadingWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  text_->setFocus();
  const int verse = top_verse_;
  QTimer::singleShot(0, this, [this, verse] { ScrollToVerse(verse); });
}

void ReadingWindow::SaveSettings() {
  history_.SetTopVerse(top_verse_);
  settings_[kGeometryKey] = saveGeometry().toBase64().toStdString();
  settings_[Key("historico")] = history_.Format();
  platform::WriteSettings(state_.settings_file, settings_);
}

void ReadingWindow::done(int result) {
  SaveSettings();
  QDialog::done(result);
}

void RunReadingWindow(platform::Window* owner, ReadingWindowState& state) {
  ReadingWindow window(
      owner != nullptr ? static_cast<QWidget*>(owner->NativeHandle()) : nullptr,
      state);
  window.exec();
}

}  // namespace orvalia
