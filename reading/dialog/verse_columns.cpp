#include "reading/dialog/verse_columns.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/qt_text.h"

namespace orvalia {
namespace {

constexpr int kCellPadding = 3;
// The empty lines between two cells: before a row's first cell, between
// its cells, after its last and between two rows.
constexpr int kLinesAroundCells = 3;
// The columns' shares of the width add up to a little less than all of
// it, so that rounding never pushes the last one below the others.
constexpr double kWidthPercent = 99.9;

// The heading stands above the text in a label of its own: the text shown
// begins with the chapter's line after it, so the view's line n is the
// chapter's line n + kHeadingLines.
constexpr int kHeadingLines = 1;

std::string_view TextBelowHeading(const Chapter& chapter) {
  const std::string_view text = chapter.text;
  const std::size_t end = text.find('\n');
  return end == std::string_view::npos ? std::string_view()
                                       : text.substr(end + 1);
}

// The verse a line of the view belongs to: the last verse starting at or
// above it; 0 above the first verse.
int VerseOfLine(const Chapter& chapter, int line) {
  int verse = 0;
  for (const VersePosition& position : chapter.verses) {
    if (position.line_index - kHeadingLines > line) break;
    verse = position.number;
  }
  return verse;
}

int LineOfVerse(const Chapter& chapter, int verse) {
  const VersePosition* position = chapter.Find(verse);
  return position != nullptr ? position->line_index - kHeadingLines : 0;
}

}  // namespace

struct VerseColumns::Column {
  LoadedTranslation translation;
  TestamentFiles files;
  Chapter chapter;
};

VerseColumns::VerseColumns(QTextEdit& text) : text_(text) {
  // Read only: nothing to undo, and no copy of each text kept to undo it.
  text_.document()->setUndoRedoEnabled(false);
}

VerseColumns::~VerseColumns() = default;

void VerseColumns::Choose(const std::vector<std::filesystem::path>& folders) {
  columns_.clear();
  for (const std::filesystem::path& folder : folders) {
    TranslationLoad load = LoadTranslation(folder, WordingLoad::kWithout);
    if (!load.translation) continue;
    auto column = std::make_unique<Column>();
    column->translation = std::move(*load.translation);
    OpenTestamentFiles(column->files, column->translation);
    columns_.push_back(std::move(column));
  }
}

std::vector<std::string> VerseColumns::Abbreviations() const {
  std::vector<std::string> abbreviations = {first_abbreviation_};
  for (const auto& column : columns_) {
    abbreviations.push_back(column->translation.description.abbreviation);
  }
  return abbreviations;
}

const Chapter& VerseColumns::ChapterOf(std::size_t column) const {
  return column == 0 ? *first_ : columns_[column - 1]->chapter;
}

void VerseColumns::Show(const Chapter& first, const std::string& abbreviation) {
  first_ = &first;
  first_abbreviation_ = abbreviation;
  rows_.clear();
  cells_.clear();
  places_.clear();
  if (columns_.empty()) {
    text_.setPlainText(platform::ToEditText(TextBelowHeading(first)));
    return;
  }
  for (const auto& column : columns_) {
    column->chapter =
        ReadWholeChapter(column->files, first.testament, first.index);
  }
  // Verse beside verse: one row a verse number any column has, a cell left
  // empty where a translation lacks it; one scroll for all.
  const std::vector<std::string> abbreviations = Abbreviations();
  const int count = static_cast<int>(abbreviations.size());
  std::set<int> numbers;
  for (int c = 0; c < count; ++c) {
    for (const VersePosition& verse : ChapterOf(c).verses) {
      numbers.insert(verse.number);
    }
  }
  rows_.push_back(0);
  rows_.insert(rows_.end(), numbers.begin(), numbers.end());

  // A frame a row and in it a frame a cell, floating beside the cell
  // before it, each an equal share of the view's width: each cell is laid
  // out once, at its width, and the rows a few screens at a time as they
  // are reached. (A table is laid out whole, each cell twice, once to
  // measure it, before any of it shows.)
  QTextDocument& document = *text_.document();
  // Made in one edit from the empty text up, as the text alone is: laid
  // out as a new text is.
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  document.clear();
  // The lines between the frames, which hold nothing, take no room.
  QTextBlockFormat between;
  between.setLineHeight(0, QTextBlockFormat::FixedHeight);
  QTextFrameFormat row_format;
  QTextFrameFormat cell_format;
  cell_format.setPosition(QTextFrameFormat::FloatLeft);
  cell_format.setWidth(
      QTextLength(QTextLength::PercentageLength, kWidthPercent / count));
  cell_format.setPadding(kCellPadding);
  QTextCharFormat abbreviation_format;
  abbreviation_format.setFontWeight(QFont::Bold);
  cursor.setBlockFormat(between);
  const int row_count = static_cast<int>(rows_.size());
  for (int row = 0; row < row_count; ++row) {
    QTextFrame* row_frame = cursor.insertFrame(row_format);
    cursor.setBlockFormat(between);
    cells_.emplace_back();
    for (int c = 0; c < count; ++c) {
      QTextFrame* cell = cursor.insertFrame(cell_format);
      cells_.back().push_back(cell);
      places_[cell] = Place{row, c};
      if (row == 0) {
        cursor.insertText(platform::ToQString(abbreviations[c]),
                          abbreviation_format);
      } else {
        cursor.insertText(
            platform::ToQString(ChapterOf(c).VerseLine(rows_[row])));
      }
      cursor.setPosition(row_frame->lastPosition());
      cursor.setBlockFormat(between);
    }
    cursor.movePosition(QTextCursor::End);
    cursor.setBlockFormat(between);
  }
  cursor.endEditBlock();
}

QTextCursor VerseColumns::CursorAtVerse(int verse) const {
  if (first_ == nullptr) return {};
  if (rows_.empty()) {
    const QTextBlock block =
        text_.document()->findBlockByNumber(LineOfVerse(*first_, verse));
    return block.isValid() ? QTextCursor(block) : QTextCursor();
  }
  const auto row = std::ranges::find(rows_, verse);
  if (row == rows_.end()) return {};
  return cells_[row - rows_.begin()][0]->firstCursorPosition();
}

QTextCursor VerseColumns::Selecting(int first, int last) const {
  QTextCursor cursor = CursorAtVerse(first);
  const QTextCursor end = CursorAtVerse(last);
  if (cursor.isNull() || end.isNull()) return {};
  if (rows_.empty()) {
    cursor.setPosition(end.block().position() + end.block().length() - 1,
                       QTextCursor::KeepAnchor);
  } else {
    const auto row = std::ranges::find(rows_, last);
    cursor.setPosition(
        cells_[row - rows_.begin()][0]->lastCursorPosition().position(),
        QTextCursor::KeepAnchor);
  }
  return cursor;
}

int VerseColumns::VerseAtCursor(const QTextCursor& cursor) const {
  if (first_ == nullptr) return 0;
  if (rows_.empty()) return VerseOfLine(*first_, cursor.blockNumber());
  const std::optional<int> row = RowAt(cursor);
  return row ? rows_[*row] : 0;
}

std::optional<int> VerseColumns::TopOfVerse(int verse) const {
  const QTextCursor at = CursorAtVerse(verse);
  if (verse == 0 || at.isNull()) return std::nullopt;
  if (rows_.empty()) {
    return static_cast<int>(text_.document()
                                ->documentLayout()
                                ->blockBoundingRect(at.block())
                                .top() -
                            text_.document()->documentMargin());
  }
  // A row: where its first cell's line stands now, moved by the
  // scroll already made.
  return text_.verticalScrollBar()->value() + text_.cursorRect(at).top() -
         kCellPadding;
}

std::optional<VerseColumns::Place> VerseColumns::PlaceOf(int position,
                                                         Look look) const {
  if (rows_.empty()) return std::nullopt;
  // In a cell; else on one of the empty lines around the cells, which
  // belongs to the nearest cell before it (or after it). Found in the
  // text's structure: moving a cursor would lay the text out down to it.
  const QTextBlock at = text_.document()->findBlock(position);
  for (QTextBlock block = at;
       block.isValid() &&
       std::abs(block.blockNumber() - at.blockNumber()) <= kLinesAroundCells;
       block = look == Look::kBefore ? block.previous() : block.next()) {
    const auto cell = places_.find(QTextCursor(block).currentFrame());
    if (cell != places_.end()) return cell->second;
  }
  return std::nullopt;
}

std::optional<int> VerseColumns::RowAt(const QTextCursor& cursor) const {
  std::optional<Place> place = PlaceOf(cursor.position(), Look::kBefore);
  if (!place) place = PlaceOf(cursor.position(), Look::kAfter);
  if (!place || place->row <= 0 ||
      place->row >= static_cast<int>(rows_.size())) {
    return std::nullopt;
  }
  return place->row;
}

QTextCursor VerseColumns::Cell(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(cells_.size()) || column < 0 ||
      column >= static_cast<int>(cells_[row].size())) {
    return {};
  }
  const QTextFrame& cell = *cells_[row][column];
  QTextCursor whole = cell.firstCursorPosition();
  whole.setPosition(cell.lastCursorPosition().position(),
                    QTextCursor::KeepAnchor);
  return whole;
}

QString VerseColumns::RowWords(int row) const {
  const std::vector<std::string> abbreviations = Abbreviations();
  QStringList words;
  for (std::size_t c = 0; c < abbreviations.size(); ++c) {
    const std::string_view line = ChapterOf(c).VerseLine(rows_[row]);
    words << platform::ToQString(abbreviations[c]) + u' ' +
                 (line.empty() ? QStringLiteral("sem este versículo")
                               : platform::ToQString(line));
  }
  return words.join(u' ');
}

std::optional<VerseColumns::Copied> VerseColumns::Copy(
    const QTextCursor& cursor) const {
  if (first_ == nullptr || !cursor.hasSelection()) return std::nullopt;
  Copied copied{{}, first_, first_abbreviation_, {}};
  if (rows_.empty()) {
    QTextDocument* document = text_.document();
    const int first_line =
        document->findBlock(cursor.selectionStart()).blockNumber();
    const QTextBlock end = document->findBlock(cursor.selectionEnd());
    // A selection that stops at the start of a line holds none of it.
    const int last_line =
        end.blockNumber() - (end.position() == cursor.selectionEnd() &&
                                     end.blockNumber() > first_line
                                 ? 1
                                 : 0);
    copied.text = cursor.selectedText();
    for (const VersePosition& verse : first_->verses) {
      const int line = verse.line_index - kHeadingLines;
      if (line >= first_line && line <= last_line) {
        copied.verses.push_back(verse.number);
      }
    }
    return copied;
  }
  // With columns, a copy takes the column it starts in (where the user
  // began to select: a selection across cells is widened to whole rows):
  // that translation's words and reference; within one cell, the words
  // selected, else the column's whole cells, row by row.
  const std::optional<Place> from =
      PlaceOf(cursor.selectionStart(), Look::kAfter);
  const std::optional<Place> to = PlaceOf(cursor.selectionEnd(), Look::kBefore);
  const std::optional<Place> anchor = PlaceOf(cursor.anchor(), Look::kAfter);
  if (!from || !to || !anchor || to->row < from->row) return std::nullopt;
  const int first_row = from->row;
  const int last_row = to->row;
  const int column = anchor->column;
  QTextCursor start = cursor;
  start.setPosition(cursor.selectionStart());
  QTextCursor end = cursor;
  end.setPosition(cursor.selectionEnd());
  if (start.currentFrame() == end.currentFrame() &&
      places_.contains(start.currentFrame())) {
    copied.text = cursor.selectedText();
  } else {
    QStringList lines;
    for (int row = first_row; row <= last_row; ++row) {
      const QString words = Cell(row, column).selectedText();
      if (!words.isEmpty()) lines << words;
    }
    copied.text = lines.join(QLatin1Char('\n'));
  }
  if (column > 0 && column <= static_cast<int>(columns_.size())) {
    copied.chapter = &columns_[column - 1]->chapter;
    copied.abbreviation =
        columns_[column - 1]->translation.description.abbreviation;
  }
  for (int row = std::max(first_row, 1); row <= last_row; ++row) {
    if (copied.chapter->Find(rows_[row]) != nullptr) {
      copied.verses.push_back(rows_[row]);
    }
  }
  return copied;
}

}  // namespace orvalia
