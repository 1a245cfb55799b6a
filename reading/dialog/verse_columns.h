// The chapter in the reading window's text: alone, line by line, or with up
// to two more translations beside it, verse beside verse. Knows where each
// verse stands in the text, what a row says to a screen reader and what a
// selection copies.
#ifndef ORVALIA_READING_DIALOG_VERSE_COLUMNS_H_
#define ORVALIA_READING_DIALOG_VERSE_COLUMNS_H_

#include <QString>
#include <QTextCursor>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "scripture/chapter.h"
#include "scripture/chapter_text.h"
#include "translation/loaded_translation.h"

class QTextEdit;
class QTextFrame;

namespace orvalia {

class VerseColumns {
 public:
  // Fills `text`, which outlives it.
  explicit VerseColumns(QTextEdit& text);
  ~VerseColumns();
  VerseColumns(const VerseColumns&) = delete;
  VerseColumns& operator=(const VerseColumns&) = delete;

  // The translations in `folders` beside the first, in their order; one
  // that does not load is left out.
  void Choose(const std::vector<std::filesystem::path>& folders);
  // Shows `first` (read in the translation `abbreviation`), and the same
  // chapter of each translation beside it. `first` outlives the showing.
  void Show(const Chapter& first, const std::string& abbreviation);
  // With more than one column.
  bool Beside() const { return !columns_.empty(); }
  // The translations shown, in their columns' order.
  std::vector<std::string> Abbreviations() const;

  // Where verse `verse`'s line (or row) begins; null when it is not shown.
  QTextCursor CursorAtVerse(int verse) const;
  // Verses `first` to `last` selected (in the first column).
  QTextCursor Selecting(int first, int last) const;
  // The verse whose line (or row) holds `cursor`; 0 for none.
  int VerseAtCursor(const QTextCursor& cursor) const;
  // The distance from the text's top to verse `verse`'s line (or row), in
  // the view's pixels, laid out as it is now; none when it is not shown.
  std::optional<int> TopOfVerse(int verse) const;

  // With columns: the row of the verses `cursor` stands in (none for the
  // abbreviations' row), and that row as a screen reader hears it:
  // "BLIVRE 1 ... AAA 1 ...".
  std::optional<int> RowAt(const QTextCursor& cursor) const;
  QString RowWords(int row) const;
  // With columns, the cell of row `row` (0: the abbreviations) in column
  // `column`, its words selected; null when there is none.
  QTextCursor Cell(int row, int column) const;

  // What a selection copies: its words, from which translation's chapter,
  // and the verses it touches. With columns, the column it starts in.
  struct Copied {
    QString text;
    const Chapter* chapter = nullptr;
    std::string abbreviation;
    std::vector<int> verses;
  };
  std::optional<Copied> Copy(const QTextCursor& selection) const;

 private:
  // A translation shown beside the first, with its files held open.
  struct Column;

  const Chapter& ChapterOf(std::size_t column) const;
  // The row and column a position is in.
  struct Place {
    int row = 0;
    int column = 0;
  };
  // The cell at `position`, or the nearest one before or after it.
  enum class Look { kBefore, kAfter };
  std::optional<Place> PlaceOf(int position, Look look) const;

  QTextEdit& text_;
  const Chapter* first_ = nullptr;
  std::string first_abbreviation_;
  std::vector<std::unique_ptr<Column>> columns_;
  // With columns, the verse each row stands for (row 0: the
  // abbreviations), and each row's cells, owned by the text's document.
  std::vector<int> rows_;
  std::vector<std::vector<QTextFrame*>> cells_;
  std::unordered_map<const QTextFrame*, Place> places_;
};

}  // namespace orvalia

#endif  // ORVALIA_READING_DIALOG_VERSE_COLUMNS_H_
