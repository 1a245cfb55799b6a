// The reading window's commands: moving through the chapters and the
// history, going to a reference, copying and printing, and the keys that
// run them before the text takes them.
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextEdit>

#include "output/dialog/print_text.h"
#include "platform/qt_text.h"
#include "platform/text_view.h"
#include "platform/window.h"
#include "reader/dialog/go_to_dialog.h"
#include "reading/dialog/reading_window.h"
#include "reading/dialog/verse_columns.h"
#include "scripture/canonical_books.h"
#include "scripture/reference_messages.h"

namespace orvalia {
namespace {

// The window as the owner of the boxes it opens ("Ir para").
class WidgetOwner : public platform::Window {
 public:
  // Wraps this dialog as a platform::Window so the "Ir para" box opens over it.
  explicit WidgetOwner(QWidget* widget) : widget_(widget) {}
  void* NativeHandle() const override { return widget_; }

 private:
  QWidget* widget_;
};

}  // namespace

void ReadingWindow::StepChapter(int step) {
  // Place carries the current top verse. When the step gives no chapter, nothing changes.
  const std::optional<ReadingPlace> next = orvalia::StepChapter(Place(), step);
  if (next) Load(*next);
}

void ReadingWindow::NextChapter() { StepChapter(1); }
void ReadingWindow::PreviousChapter() { StepChapter(-1); }
void ReadingWindow::Back() { WalkHistory(-1); }
void ReadingWindow::Forward() { WalkHistory(1); }

void ReadingWindow::WalkHistory(int step) {
  // Saved first so coming back to this entry restores the verse that was on top.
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
  const std::optional<VerseColumns::Copied> copied =
      columns_->Copy(text_->textCursor());
  if (!copied) return;
  QString text = copied->text;
  const std::string selected = platform::FromQString(platform::FromEditText(
      text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))));
  const Chapter& chapter = *copied->chapter;
  const CanonicalBook* book =
      FindBookOfChapter(chapter.testament, chapter.index);
  // With no known book the copy is the plain text, with no reference after it.
  if (book == nullptr) {
    platform::SetClipboardText(selected);
    return;
  }
  Passage passage;
  passage.book = book;
  passage.first_chapter = passage.last_chapter =
      chapter.index - book->first_chapter + 1;
  // With no verse numbers in the copy, the passage keeps Passage's default verses.
  if (!copied->verses.empty()) {
    passage.first_verse = copied->verses.front();
    passage.last_verse = copied->verses.back();
  }
  // The reference and the column's translation abbreviation follow the text on a new line, in
  // parentheses.
  platform::SetClipboardText(selected + "\r\n(" + PassageName(passage) + ", " +
                             copied->abbreviation + ")");
}

void ReadingWindow::PrintChapter() {
  // The whole chapter, however long: no view limits what is printed.
  PrintTextReporting(chapter_.text, state_.printer,
                     [this](const std::string& message) {
                       QMessageBox::warning(this, QStringLiteral("Orvalia"),
                                            platform::ToQString(message));
                     });
}

bool ReadingWindow::RunCommandKey(QKeyEvent& key, bool only_claim) {
  const QKeySequence pressed(key.keyCombination());
  for (const Command& command : commands_) {
    // Copy is matched through QKeyEvent::matches, because the standard key can have more than one
    // binding on a platform. Other commands must equal the pressed combination exactly.
    const bool matches = command.keys == QKeySequence(QKeySequence::Copy)
                             ? key.matches(QKeySequence::Copy)
                             : command.keys == pressed;
    if (!matches) continue;
    if (only_claim) {
      key.accept();
    } else {
      (this->*command.run)();
    }
    // Only the first command whose keys match is claimed or run.
    return true;
  }
  return false;
}

}  // namespace orvalia
