/*
 * Shows one translation's chapter in a resizable dialog and keeps the reading place between
 * sessions. The constructor builds the controls, opens the testament files and reads the settings
 * file (geometry, history, column choices). It then opens at a given passage, or else at the
 * history's current place. Load is the single path that changes chapters: it records history,
 * rebuilds the text through VerseColumns and puts the top verse back. `restoring_scroll_` and
 * signal blockers keep scrolls made by the code from overwriting `top_verse_` or marking a plan
 * chapter read. SaveSettings runs in done, and the destructor closes the files.
 */
#include "reading/dialog/reading_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "platform/qt_announcement.h"
#include "platform/qt_text.h"
#include "reader/dialog/go_to_dialog.h"
#include "reading/dialog/plan_panel.h"
#include "reading/dialog/verse_columns.h"
#include "scripture/canonical_books.h"
#include "scripture/reference_messages.h"

namespace orvalia {
namespace {

// The size the window first opens at, before the user chose one.
constexpr int kFirstWidth = 900;
constexpr int kFirstHeight = 680;
constexpr const char* kGeometryKey = "geometria";

// Called with a 1-based chooser position and adds one more, so chooser 0 is saved as "coluna2",
// matching its "Coluna 2" label.
std::string ColumnKey(std::size_t column) {
  return "coluna" + std::to_string(column + 1);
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
  // With no saved geometry the window opens at the first size instead.
  if (auto found = settings_.find(kGeometryKey); found != settings_.end()) {
    restoreGeometry(QByteArray::fromBase64(found->second.c_str()));
  } else {
    resize(kFirstWidth, kFirstHeight);
  }
  if (auto found = settings_.find(Key("historico")); found != settings_.end()) {
    history_ = ReadingHistory::Parse(found->second);
  }
  // Blocking the chooser's signals stops ChooseColumn from reloading and saving on each restored
  // choice. LoadColumns then applies them all at once.
  for (std::size_t c = 0; c < column_choosers_.size(); ++c) {
    const auto found = settings_.find(ColumnKey(c + 1));
    if (found == settings_.end()) continue;
    for (std::size_t i = 0; i < state_.translations.size(); ++i) {
      if (state_.translations[i].folder.string() != found->second) continue;
      const QSignalBlocker quiet(column_choosers_[c]);
      column_choosers_[c]->setCurrentIndex(
          column_choosers_[c]->findData(static_cast<int>(i)));
    }
  }
  LoadColumns();
  // A reference is parsed only when no passage was given. A refused parse leaves the window at the
  // history's place.
  if (!state_.open_at && !state_.open_reference.empty()) {
    const ReferenceParse parse = ParseReferences(
        state_.open_reference, [this](Testament t, ChapterIndex chapter) {
          return LastVerseOf(state_.files, t, chapter);
        });
    if (!parse.refused) state_.open_at = parse.passages.front();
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

// The abbreviation's non-alphanumeric characters become '_', so "A-B 1" gives "historico.A_B_1".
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
  // The scroll position is stored in the current history entry before leaving it, so Back returns
  // to the verse the reader was at.
  history_.SetTopVerse(top_verse_);
  // WalkHistory passes false so moving through the history does not add steps to it.
  if (record) history_.Visit(place);
  chapter_ = ReadWholeChapter(state_.files, place.testament, place.chapter);
  ShowText();
  heading_->setText(platform::ToQString(chapter_.Heading()));
  // Tells the plan which chapter "Marcar como lido" would mark.
  plan_->SetShown({chapter_.testament, chapter_.index});
  ShowBookAndChapter();
  ScrollToVerse(place.top_verse);
  platform::AnnounceInWindow(*this, platform::ToQString(chapter_.Heading()));
}

void ReadingWindow::ShowText() {
  // Rebuilding the text moves the scroll bar. Blocked, the move cannot change `top_verse_` or mark
  // the chapter read.
  const QSignalBlocker quiet(text_->verticalScrollBar());
  // Reset so the first row the cursor enters in the new text is announced.
  announced_row_ = -1;
  columns_->Show(chapter_, state_.translation.description.abbreviation);
}

std::vector<std::string> ReadingWindow::ColumnAbbreviations() const {
  return columns_->Abbreviations();
}

void ReadingWindow::LoadColumns() {
  std::vector<std::filesystem::path> folders;
  for (QComboBox* chooser : column_choosers_) {
    const int choice = chooser->currentData().toInt();
    // The "(nenhuma)" item carries -1 and is skipped, so zero, one or two folders are passed.
    if (choice >= 0 && choice < static_cast<int>(state_.translations.size())) {
      folders.push_back(state_.translations[choice].folder);
    }
  }
  columns_->Choose(folders);
}

void ReadingWindow::ChooseColumn(int column, int choice) {
  if (column < 1 || column > static_cast<int>(column_choosers_.size())) return;
  QComboBox* chooser = column_choosers_[column - 1];
  {
    const QSignalBlocker quiet(chooser);
    // findData gives -1 for an unknown choice, and max turns that into index 0, "(nenhuma)".
    chooser->setCurrentIndex(std::max(0, chooser->findData(choice)));
  }
  // Kept before the text is rebuilt so the same verse is back on top afterwards.
  const int verse = top_verse_;
  LoadColumns();
  ShowText();
  ScrollToVerse(verse);
  SaveSettings();
}

void ReadingWindow::ShowBookAndChapter() {
  const CanonicalBook* book =
      FindBookOfChapter(chapter_.testament, chapter_.index);
  if (book == nullptr) return;
  const QSignalBlocker quiet_book(book_);
  const QSignalBlocker quiet_chapter(chapter_number_);
  // The combo lists the books in GetCanonicalBooks order, so the book's offset in that array is
  // its row.
  book_->setCurrentIndex(static_cast<int>(book - GetCanonicalBooks().data()));
  chapter_number_->setRange(1, BookChapterCount(*book));
  // Chapter indexes run across the testament. A book whose first chapter is 50, showing index 52,
  // puts 3 in the box.
  chapter_number_->setValue(chapter_.index - book->first_chapter + 1);
}

void ReadingWindow::ChooseFromControls() {
  const auto books = GetCanonicalBooks();
  const int position = book_->currentIndex();
  if (position < 0 || position >= static_cast<int>(books.size())) return;
  const CanonicalBook& book = books[position];
  // The range is set before the value is read, so a value beyond the new book's chapters is
  // clamped to its last.
  chapter_number_->setRange(1, BookChapterCount(book));
  Load({book.testament, book.first_chapter + chapter_number_->value() - 1, 0});
}

void ReadingWindow::ShowPlace(const ReadingPlace& place) { Load(place); }

void ReadingWindow::TogglePlan() {
  plan_->setVisible(!plan_->isVisible());
  if (plan_->isVisible()) {
    plan_->TakeFocus();
  } else {
    text_->setFocus();
  }
}

void ReadingWindow::ShowPassage(const Passage& passage) {
  const Testament t = passage.book->testament;
  const ChapterIndex chapter = passage.ChapterIndexOf(passage.first_chapter);
  Load({t, chapter, 0});
  // A whole-chapter passage, or a first verse the chapter lacks, shows the chapter at its top with
  // nothing selected.
  if (passage.first_verse == kWholeChapter ||
      chapter_.Find(passage.first_verse) == nullptr) {
    return;
  }
  const bool ends_here = passage.last_chapter == passage.first_chapter &&
                         passage.last_verse != kWholeChapter;
  // "3:16-18" selects 16 to 18. A passage running into a later chapter selects from 16 to this
  // chapter's last verse.
  int last = ends_here ? passage.last_verse : chapter_.verses.back().number;
  if (chapter_.Find(last) == nullptr) last = passage.first_verse;
  SelectVerses(passage.first_verse, last);
}

void ReadingWindow::SelectVerses(int first, int last) {
  const QTextCursor cursor = columns_->Selecting(first, last);
  // A null cursor means the verses were not found in the text, and nothing is selected.
  if (cursor.isNull()) return;
  {
    // setTextCursor scrolls to the cursor. Blocked, that scroll does not replace `top_verse_`
    // before the explicit scroll below.
    const QSignalBlocker quiet(text_->verticalScrollBar());
    text_->setTextCursor(cursor);
  }
  ScrollToVerse(first);
}

void ReadingWindow::ScrollToVerse(int verse) {
  top_verse_ = verse;
  // While set, the scroll bar's handler neither recomputes the top verse nor marks the chapter
  // read.
  restoring_scroll_ = true;
  QScrollBar* bar = text_->verticalScrollBar();
  // Laid out down to the verse first: the scroll's range grows with it.
  const int top = columns_->TopOfVerse(verse).value_or(0);
  bar->setValue(std::clamp(top, 0, bar->maximum()));
  restoring_scroll_ = false;
}

int ReadingWindow::VerseAtTop() const {
  // The point just inside the viewport's corner falls on the first visible line.
  return columns_->VerseAtCursor(text_->cursorForPosition(QPoint(2, 2)));
}

bool ReadingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && (event->type() == QEvent::ShortcutOverride ||
                           event->type() == QEvent::KeyPress)) {
    // The text would take some of these keys for itself (Ctrl+C, the page
    // keys): the window's commands come first.
    if (RunCommandKey(*static_cast<QKeyEvent*>(event),
                      event->type() == QEvent::ShortcutOverride)) {
      // The ShortcutOverride is accepted, so the key reaches the text as a KeyPress, and there the
      // command runs. Returning true keeps the text from handling it too.
      return true;
    }
  }
  if (watched == text_->viewport() && event->type() == QEvent::Resize) {
    // Lines wrap anew at another width: the same verse stays on top.
    const int verse = top_verse_;
    // Set at once so scroll changes from the relayout are ignored until the deferred scroll, which
    // clears the flag.
    restoring_scroll_ = true;
    QTimer::singleShot(0, this, [this, verse] { ScrollToVerse(verse); });
  }
  return QDialog::eventFilter(watched, event);
}

void ReadingWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  text_->setFocus();
  const int verse = top_verse_;
  // Deferred until the shown window has laid out its text, when verse positions are known.
  QTimer::singleShot(0, this, [this, verse] { ScrollToVerse(verse); });
}

void ReadingWindow::SaveSettings() {
  history_.SetTopVerse(top_verse_);
  settings_[kGeometryKey] = saveGeometry().toBase64().toStdString();
  settings_[Key("historico")] = history_.Format();
  for (std::size_t c = 0; c < column_choosers_.size(); ++c) {
    const int choice = column_choosers_[c]->currentData().toInt();
    // A chooser set to none is saved as an empty value.
    settings_[ColumnKey(c + 1)] =
        choice >= 0 && choice < static_cast<int>(state_.translations.size())
            ? state_.translations[choice].folder.string()
            : std::string();
  }
  platform::WriteSettings(state_.settings_file, settings_);
}

void ReadingWindow::done(int result) {
  // Both accept and reject pass through done, so each way of closing saves.
  SaveSettings();
  QDialog::done(result);
}

void RunReadingWindow(platform::Window* owner, ReadingWindowState& state) {
  ReadingWindow window(
      owner != nullptr ? static_cast<QWidget*>(owner->NativeHandle()) : nullptr,
      state);
  // Blocks until closed; the window's destructor then closes the testament files.
  window.exec();
}

}  // namespace orvalia
