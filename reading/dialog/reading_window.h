// The reading window: the daily chapter in a window of our own, as large as
// the user likes, opened where the reading stopped. Qt layouts rather than
// a template; every control named for a screen reader.
#ifndef ORVALIA_READING_DIALOG_READING_WINDOW_H_
#define ORVALIA_READING_DIALOG_READING_WINDOW_H_

#include <QDialog>
#include <QKeySequence>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/view_settings_file.h"
#include "platform/window.h"
#include "reading/reading_place.h"
#include "reading/reading_plan.h"
#include "scripture/bible_reference.h"
#include "scripture/chapter.h"
#include "scripture/chapter_text.h"
#include "translation/loaded_translation.h"
#include "translation/translation_catalogue.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QSpinBox;
class QTextEdit;

namespace orvalia {

class PlanPanel;
class VerseColumns;

inline constexpr const char* kReadingWindowTitle = "Orvalia - Leitura";
// Where the window keeps its size, its place in each translation and its
// history, beside the text views' settings.
inline constexpr const char* kReadingSettingsName = "leitura.conf";

struct ReadingWindowState {
  const LoadedTranslation& translation;
  // Held open while the window is.
  TestamentFiles& files;
  std::filesystem::path settings_file;
  // The translations that can be shown beside it, in columns.
  std::vector<Translation> translations = {};
  // A passage to open at (a search hit), its verses selected; none: the
  // place where the reading stopped.
  std::optional<Passage> open_at = std::nullopt;
  // The same as a reference to read ("João 3:16", Latin-1, a search hit's),
  // checked against the text; used when no open_at is given.
  std::string open_reference = {};
  // Where the reading plan is kept; the date it is read against (none: the
  // system's today).
  std::filesystem::path plan_file = {};
  std::optional<Date> today = std::nullopt;
  // Where Ctrl+P prints.
  platform::PrinterSource& printer = platform::DefaultPrinterSource();
};

class ReadingWindow : public QDialog {
 public:
  ReadingWindow(QWidget* owner, ReadingWindowState& state);
  ~ReadingWindow() override;

  // What the window shows: for tests and for the owner.
  ReadingPlace Place() const;
  const Chapter& Shown() const { return chapter_; }
  QTextEdit& Text() const { return *text_; }
  PlanPanel& Plan() const { return *plan_; }
  const VerseColumns& Columns() const { return *columns_; }
  // Shows or hides the reading plan beside the text.
  void TogglePlan();
  // The translations shown, in their columns' order: the one read first.
  std::vector<std::string> ColumnAbbreviations() const;
  // Shows the translation of `translations` at `choice` (-1: none) in
  // column `column` (1 or 2, beside the first).
  void ChooseColumn(int column, int choice);

  // The commands its keys and menus run.
  void ShowPlace(const ReadingPlace& place);
  void ShowPassage(const Passage& passage);
  void StepChapter(int step);
  void WalkHistory(int step);
  void GoToReference();
  void CopySelection();
  void PrintChapter();

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void AddCommand(const QString& text, const QKeySequence& keys,
                  void (ReadingWindow::*command)());
  // Shows `place`'s chapter at its top verse; `record`: as a new step of
  // the history.
  void Load(const ReadingPlace& place, bool record = true);
  void ScrollToVerse(int verse);
  void SelectVerses(int first, int last);
  int VerseAtTop() const;
  void NextChapter();
  void PreviousChapter();
  void Back();
  void Forward();
  void ShowBookAndChapter();
  void ShowText();
  // Opens the translations the column choosers name.
  void LoadColumns();
  void ChooseFromControls();
  // A command's key pressed in the text: the command run, true.
  bool RunCommandKey(QKeyEvent& key, bool only_claim);
  void SaveSettings();
  std::string Key(const char* what) const;

  struct Command {
    QKeySequence keys;
    void (ReadingWindow::*run)();
    QAction* action;
  };

  ReadingWindowState& state_;
  std::vector<Command> commands_;
  // The verse at the top of the text, kept as the user scrolls and put
  // back on top when the lines wrap anew (a resize, the window shown).
  int top_verse_ = 0;
  bool restoring_scroll_ = false;
  platform::Settings settings_;
  ReadingHistory history_;
  Chapter chapter_;
  QComboBox* book_ = nullptr;
  QSpinBox* chapter_number_ = nullptr;
  std::vector<QComboBox*> column_choosers_;
  PlanPanel* plan_ = nullptr;
  QLabel* heading_ = nullptr;
  QTextEdit* text_ = nullptr;
  // What the text shows: the chapter alone or beside other translations.
  std::unique_ptr<VerseColumns> columns_;
  // The row of columns last read across to a screen reader.
  int announced_row_ = -1;
};

// Runs the window modally over `owner` until the user closes it.
void RunReadingWindow(platform::Window* owner, ReadingWindowState& state);

}  // namespace orvalia

#endif  // ORVALIA_READING_DIALOG_READING_WINDOW_H_
