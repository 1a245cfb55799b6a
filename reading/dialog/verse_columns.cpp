#include "reading/dialog/verse_columns.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <algorithm>
#include <set>

#include "platform/qt_text.h"

namespace orvalia {
namespace {

constexpr int kCellPadding = 3;
constexpr int kMinColumnWidth = 60;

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

VerseColumns::VerseColumns(QTextEdit& text) : text_(text) {}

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
  table_ = nullptr;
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
  // Made as one HTML text: laid out once, not cell by cell.
  const int width = ColumnWidth(count);
  QString html =
      QStringLiteral("<table cellspacing=\"0\" cellpadding=\"%1\"><tr>")
          .arg(kCellPadding);
  for (int c = 0; c < count; ++c) {
    html += QStringLiteral("<th align=\"left\" width=\"%1\">%2</th>")
                .arg(width)
                .arg(platform::ToQString(abbreviations[c]).toHtmlEscaped());
  }
  html += QStringLiteral("</tr>");
  for (std::size_t row = 1; row < rows_.size(); ++row) {
    html += QStringLiteral("<tr>");
    for (int c = 0; c < count; ++c) {
      html += QStringLiteral("<td valign=\"top\">") +
              platform::ToQString(ChapterOf(c).VerseLine(rows_[row]))
                  .toHtmlEscaped() +
              QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  text_.setHtml(html);
  QTextCursor cursor(text_.document());
  cursor.movePosition(QTextCursor::NextBlock);
  table_ = cursor.currentTable();
}

int VerseColumns::ColumnWidth(int count) const {
  // Columns of a fixed width, each an equal share of the view: a table
  // whose widths are left to fit their text lays every cell out again and
  // again to find them.
  const double share =
      (text_.viewport()->width() - 2 * text_.document()->documentMargin()) /
          count -
      2 * kCellPadding;
  return std::max(static_cast<int>(share), kMinColumnWidth);
}

void VerseColumns::FitWidth() {
  if (table_ == nullptr) return;
  const int width = ColumnWidth(table_->columns());
  QTextTableFormat format = table_->format();
  const auto constraints = format.columnWidthConstraints();
  if (!constraints.isEmpty() && constraints.front().rawValue() == width) return;
  format.setColumnWidthConstraints(QList<QTextLength>(
      table_->columns(), QTextLength(QTextLength::FixedLength, width)));
  table_->setFormat(format);
}

QTextCursor VerseColumns::CursorAtVerse(int verse) const {
  if (first_ == nullptr) return {};
  if (rows_.empty()) {
    const QTextBlock block =
        text_.document()->findBlockByNumber(LineOfVerse(*first_, verse));
    return block.isValid() ? QTextCursor(block) : QTextCursor();
  }
  const auto row = std::ranges::find(rows_, verse);
  if (row == rows_.end() || table_ == nullptr) return {};
  return table_->cellAt(static_cast<int>(row - rows_.begin()), 0)
      .firstCursorPosition();
}

QTextCursor VerseColumns::Selecting(int first, int last) const {
  QTextCursor cursor = CursorAtVerse(first);
  const QTextCursor end = CursorAtVerse(last);
  if (cursor.isNull() || end.isNull()) return {};
  if (rows_.empty()) {
    cursor.setPosition(end.block().position() + end.block().length() - 1,
                       QTextCursor::KeepAnchor);
  } else {
    cursor.setPosition(table_->cellAt(end).lastCursorPosition().position(),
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
  // A row of the table: where its first cell's line stands now, moved by
  // the scroll already made.
  return text_.verticalScrollBar()->value() + text_.cursorRect(at).top() -
         static_cast<int>(table_->format().cellPadding());
}

std::optional<int> VerseColumns::RowAt(const QTextCursor& cursor) const {
  if (table_ == nullptr || cursor.currentTable() != table_) return std::nullopt;
  const int row = table_->cellAt(cursor).row();
  if (row <= 0 || row >= static_cast<int>(rows_.size())) return std::nullopt;
  return row;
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
  // With columns, a copy takes the column it starts in: that translation's
  // words and reference.
  int first_row = -1, rows = 0, column = 0, columns = 0;
  cursor.selectedTableCells(&first_row, &rows, &column, &columns);
  if (first_row < 0) {
    QTextCursor at = cursor;
    at.setPosition(cursor.selectionStart());
    if (table_ == nullptr || at.currentTable() != table_) return std::nullopt;
    const QTextTableCell cell = table_->cellAt(at);
    first_row = cell.row();
    rows = 1;
    column = cell.column();
    copied.text = cursor.selectedText();
  } else {
    QStringList lines;
    for (int row = first_row; row < first_row + rows; ++row) {
      const QTextTableCell cell = table_->cellAt(row, column);
      QTextCursor whole = cell.firstCursorPosition();
      whole.setPosition(cell.lastCursorPosition().position(),
                        QTextCursor::KeepAnchor);
      if (!whole.selectedText().isEmpty()) lines << whole.selectedText();
    }
    copied.text = lines.join(QLatin1Char('\n'));
  }
  if (column > 0 && column <= static_cast<int>(columns_.size())) {
    copied.chapter = &columns_[column - 1]->chapter;
    copied.abbreviation =
        columns_[column - 1]->translation.description.abbreviation;
  }
  for (int row = std::max(first_row, 1); row < first_row + rows; ++row) {
    if (copied.chapter->Find(rows_[row]) != nullptr) {
      copied.verses.push_back(rows_[row]);
    }
  }
  return copied;
}

}  // namespace orvalia
