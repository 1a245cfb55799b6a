#include "reading/dialog/reading_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDate>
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
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <set>

#include "output/dialog/print_text.h"
#include "platform/qt_announcement.h"
#include "platform/qt_text.h"
#include "platform/qt_text_zoom.h"
#include "platform/text_view.h"
#include "reader/dialog/go_to_dialog.h"
#include "reading/dialog/plan_panel.h"
#include "scripture/canonical_books.h"
#include "scripture/latin1.h"
#include "scripture/reference_messages.h"

namespace orvalia {
namespace {

// The size the window first opens at, before the user chose one.
constexpr int kFirstWidth = 900;
constexpr int kFirstHeight = 680;
constexpr const char* kGeometryKey = "geometria";
// Columns beside the first translation.
constexpr int kExtraColumns = 2;
constexpr int kCellPadding = 3;
constexpr int kMinColumnWidth = 60;

std::string ColumnKey(std::size_t column) {
  return "coluna" + std::to_string(column + 1);
}

// The window as the owner of the boxes it opens ("Ir para").
class WidgetOwner : public platform::Window {
 public:
  explicit WidgetOwner(QWidget* widget) : widget_(widget) {}
  void* NativeHandle() const override { return widget_; }

 private:
  QWidget* widget_;
};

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
  // With columns, a row the cursor enters is read across: each
  // translation's abbreviation, then its verse.
  connect(text_, &QTextEdit::cursorPositionChanged, this, [this] {
    if (table_ == nullptr || text_->textCursor().currentTable() != table_) {
      return;
    }
    const int row = table_->cellAt(text_->textCursor()).row();
    if (row <= 0 || row == announced_row_) return;
    announced_row_ = row;
    platform::AnnounceInWindow(*this, RowWords(row));
  });
  connect(text_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (restoring_scroll_) return;
    top_verse_ = VerseAtTop();
    // Read to its end: the plan counts the chapter read.
    QScrollBar* bar = text_->verticalScrollBar();
    if (bar->maximum() > 0 && bar->value() == bar->maximum()) {
      plan_->Mark({chapter_.testament, chapter_.index}, true);
    }
  });

  const QDate now = QDate::currentDate();
  const Date today =
      state_.today.value_or(Date(std::chrono::year(now.year()) /
                                 std::chrono::month(unsigned(now.month())) /
                                 std::chrono::day(unsigned(now.day()))));
  plan_ = new PlanPanel(this, state_.plan_file, today, [this](ChapterKey c) {
    Load({c.testament, c.chapter, 0});
    text_->setFocus();
  });
  plan_->hide();
  auto* plan_button =
      new QPushButton(QStringLiteral("&Plano de leitura"), this);
  plan_button->setAccessibleName(QStringLiteral("Plano de leitura"));
  plan_button->setAutoDefault(false);
  connect(plan_button, &QPushButton::clicked, this, [this] { TogglePlan(); });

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
  // Up to two more translations beside the first, verse beside verse.
  auto* columns = new QHBoxLayout;
  for (int column = 1; column <= kExtraColumns; ++column) {
    auto* label =
        new QLabel(QStringLiteral("Coluna &%1:").arg(column + 1), this);
    auto* chooser = new QComboBox(this);
    chooser->setAccessibleName(
        QStringLiteral("Tradução na coluna %1").arg(column + 1));
    chooser->addItem(QStringLiteral("(nenhuma)"), -1);
    for (std::size_t i = 0; i < state_.translations.size(); ++i) {
      const TranslationDescription& description =
          state_.translations[i].description;
      chooser->addItem(platform::ToQString(description.abbreviation + " - " +
                                           description.name),
                       static_cast<int>(i));
    }
    label->setBuddy(chooser);
    connect(chooser, &QComboBox::activated, this, [this, column, chooser] {
      ChooseColumn(column, chooser->currentData().toInt());
    });
    column_choosers_.push_back(chooser);
    columns->addWidget(label);
    columns->addWidget(chooser, 1);
  }
  columns->addSpacing(12);
  columns->addWidget(plan_button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choosers);
  layout->addLayout(columns);
  layout->addWidget(heading_);
  auto* reading = new QHBoxLayout;
  reading->addWidget(text_, 3);
  reading->addWidget(plan_, 1);
  layout->addLayout(reading, 1);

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
  for (const auto& column : columns_) {
    column->chapter =
        ReadWholeChapter(column->files, place.testament, place.chapter);
  }
  ShowText();
  heading_->setText(platform::ToQString(chapter_.Heading()));
  plan_->SetShown({chapter_.testament, chapter_.index});
  ShowBookAndChapter();
  ScrollToVerse(place.top_verse);
  platform::AnnounceInWindow(*this, platform::ToQString(chapter_.Heading()));
}

void ReadingWindow::ShowText() {
  const QSignalBlocker quiet(text_->verticalScrollBar());
  rows_.clear();
  table_ = nullptr;
  announced_row_ = -1;
  if (columns_.empty()) {
    text_->setPlainText(platform::ToEditText(TextBelowHeading(chapter_)));
    return;
  }
  // Verse beside verse: one row a verse number any column has, a cell left
  // empty where a translation lacks it; one scroll for all.
  std::vector<const Chapter*> chapters = {&chapter_};
  std::vector<std::string> abbreviations = ColumnAbbreviations();
  for (const auto& column : columns_) chapters.push_back(&column->chapter);
  std::set<int> numbers;
  for (const Chapter* chapter : chapters) {
    for (const VersePosition& verse : chapter->verses) {
      numbers.insert(verse.number);
    }
  }
  rows_.push_back(0);
  rows_.insert(rows_.end(), numbers.begin(), numbers.end());
  // Made as one HTML text: laid out once, not cell by cell.
  const int count = static_cast<int>(chapters.size());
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
              platform::ToQString(chapters[c]->VerseLine(rows_[row]))
                  .toHtmlEscaped() +
              QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  text_->setHtml(html);
  QTextCursor cursor(text_->document());
  cursor.movePosition(QTextCursor::NextBlock);
  table_ = cursor.currentTable();
}

int ReadingWindow::ColumnWidth(int count) const {
  // Columns of a fixed width, each an equal share of the view: a table
  // whose widths are left to fit their text lays every cell out again and
  // again to find them.
  const double share =
      (text_->viewport()->width() - 2 * text_->document()->documentMargin()) /
          count -
      2 * kCellPadding;
  return std::max(static_cast<int>(share), kMinColumnWidth);
}

void ReadingWindow::FitColumns() {
  if (table_ == nullptr) return;
  const int width = ColumnWidth(table_->columns());
  QTextTableFormat format = table_->format();
  const auto constraints = format.columnWidthConstraints();
  if (!constraints.isEmpty() && constraints.front().rawValue() == width) return;
  format.setColumnWidthConstraints(QList<QTextLength>(
      table_->columns(), QTextLength(QTextLength::FixedLength, width)));
  table_->setFormat(format);
}

QString ReadingWindow::RowWords(int row) const {
  const std::vector<std::string> abbreviations = ColumnAbbreviations();
  QStringList words;
  for (std::size_t c = 0; c < abbreviations.size(); ++c) {
    const Chapter& chapter = c == 0 ? chapter_ : columns_[c - 1]->chapter;
    const std::string_view line = chapter.VerseLine(rows_[row]);
    words << platform::ToQString(abbreviations[c]) + u' ' +
                 (line.empty() ? QStringLiteral("sem este versículo")
                               : platform::ToQString(line));
  }
  return words.join(u' ');
}

std::vector<std::string> ReadingWindow::ColumnAbbreviations() const {
  std::vector<std::string> abbreviations = {
      state_.translation.description.abbreviation};
  for (const auto& column : columns_) {
    abbreviations.push_back(column->translation.description.abbreviation);
  }
  return abbreviations;
}

void ReadingWindow::LoadColumns() {
  columns_.clear();
  for (QComboBox* chooser : column_choosers_) {
    const int choice = chooser->currentData().toInt();
    if (choice < 0 || choice >= static_cast<int>(state_.translations.size())) {
      continue;
    }
    TranslationLoad load = LoadTranslation(state_.translations[choice].folder,
                                           WordingLoad::kWithout);
    if (!load.translation) continue;
    auto column = std::make_unique<Column>();
    column->translation = std::move(*load.translation);
    OpenTestamentFiles(column->files, column->translation);
    column->chapter =
        ReadWholeChapter(column->files, chapter_.testament, chapter_.index);
    columns_.push_back(std::move(column));
  }
}

void ReadingWindow::ChooseColumn(int column, int choice) {
  if (column < 1 || column > static_cast<int>(column_choosers_.size())) return;
  QComboBox* chooser = column_choosers_[column - 1];
  {
    const QSignalBlocker quiet(chooser);
    chooser->setCurrentIndex(std::max(0, chooser->findData(choice)));
  }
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
  QTextCursor cursor = CursorAtVerse(first);
  const QTextCursor end = CursorAtVerse(last);
  if (cursor.isNull() || end.isNull()) return;
  if (rows_.empty()) {
    cursor.setPosition(end.block().position() + end.block().length() - 1,
                       QTextCursor::KeepAnchor);
  } else {
    cursor.setPosition(table_->cellAt(end).lastCursorPosition().position(),
                       QTextCursor::KeepAnchor);
  }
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
  const QTextCursor at = CursorAtVerse(verse);
  if (verse == 0 || at.isNull()) {
    bar->setValue(0);
  } else if (rows_.empty()) {
    const double top = text_->document()
                           ->documentLayout()
                           ->blockBoundingRect(at.block())
                           .top() -
                       text_->document()->documentMargin();
    bar->setValue(std::clamp(static_cast<int>(top), 0, bar->maximum()));
  } else {
    // A row of the table: where its first cell's line stands now, moved
    // by the scroll already made.
    const int top = bar->value() + text_->cursorRect(at).top() -
                    static_cast<int>(table_->format().cellPadding());
    bar->setValue(std::clamp(top, 0, bar->maximum()));
  }
  restoring_scroll_ = false;
}
int ReadingWindow::VerseAtTop() const {
  return VerseAtCursor(text_->cursorForPosition(QPoint(2, 2)));
}

QTextCursor ReadingWindow::CursorAtVerse(int verse) const {
  if (rows_.empty()) {
    const QTextBlock block =
        text_->document()->findBlockByNumber(LineOfVerse(chapter_, verse));
    return block.isValid() ? QTextCursor(block) : QTextCursor();
  }
  const auto row = std::ranges::find(rows_, verse);
  if (row == rows_.end() || table_ == nullptr) return {};
  return table_->cellAt(static_cast<int>(row - rows_.begin()), 0)
      .firstCursorPosition();
}

int ReadingWindow::VerseAtCursor(const QTextCursor& cursor) const {
  if (rows_.empty()) return VerseOfLine(chapter_, cursor.blockNumber());
  if (table_ == nullptr || cursor.currentTable() != table_) return 0;
  const int row = table_->cellAt(cursor).row();
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row] : 0;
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
  // What is copied, from which translation, and which verses it touches.
  QString text;
  const Chapter* chapter = &chapter_;
  std::string abbreviation = state_.translation.description.abbreviation;
  std::vector<int> verses;
  if (rows_.empty()) {
    QTextDocument* document = text_->document();
    const int first_line =
        document->findBlock(cursor.selectionStart()).blockNumber();
    const QTextBlock end = document->findBlock(cursor.selectionEnd());
    // A selection that stops at the start of a line holds none of it.
    const int last_line =
        end.blockNumber() - (end.position() == cursor.selectionEnd() &&
                                     end.blockNumber() > first_line
                                 ? 1
                                 : 0);
    text = cursor.selectedText();
    for (const VersePosition& verse : chapter_.verses) {
      const int line = verse.line_index - kHeadingLines;
      if (line >= first_line && line <= last_line) {
        verses.push_back(verse.number);
      }
    }
  } else {
    // With columns, a copy takes the column it starts in: that
    // translation's words and reference.
    int first_row = -1, rows = 0, column = 0, columns = 0;
    cursor.selectedTableCells(&first_row, &rows, &column, &columns);
    if (first_row < 0) {
      QTextCursor at = cursor;
      at.setPosition(cursor.selectionStart());
      if (table_ == nullptr || at.currentTable() != table_) return;
      const QTextTableCell cell = table_->cellAt(at);
      first_row = cell.row();
      rows = 1;
      column = cell.column();
      text = cursor.selectedText();
    } else {
      QStringList lines;
      for (int row = first_row; row < first_row + rows; ++row) {
        const QTextTableCell cell = table_->cellAt(row, column);
        QTextCursor whole = cell.firstCursorPosition();
        whole.setPosition(cell.lastCursorPosition().position(),
                          QTextCursor::KeepAnchor);
        if (!whole.selectedText().isEmpty()) lines << whole.selectedText();
      }
      text = lines.join(QLatin1Char('\n'));
    }
    if (column > 0 && column <= static_cast<int>(columns_.size())) {
      chapter = &columns_[column - 1]->chapter;
      abbreviation = columns_[column - 1]->translation.description.abbreviation;
    }
    for (int row = std::max(first_row, 1); row < first_row + rows; ++row) {
      if (chapter->Find(rows_[row]) != nullptr) verses.push_back(rows_[row]);
    }
  }
  const std::string selected = platform::FromQString(platform::FromEditText(
      text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))));
  const CanonicalBook* book =
      FindBookOfChapter(chapter->testament, chapter->index);
  if (book == nullptr) {
    platform::SetClipboardText(selected);
    return;
  }
  Passage passage;
  passage.book = book;
  passage.first_chapter = passage.last_chapter =
      chapter->index - book->first_chapter + 1;
  if (!verses.empty()) {
    passage.first_verse = verses.front();
    passage.last_verse = verses.back();
  }
  platform::SetClipboardText(selected + "\r\n(" + PassageName(passage) + ", " +
                             abbreviation + ")");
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
    FitColumns();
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
  for (std::size_t c = 0; c < column_choosers_.size(); ++c) {
    const int choice = column_choosers_[c]->currentData().toInt();
    settings_[ColumnKey(c + 1)] =
        choice >= 0 && choice < static_cast<int>(state_.translations.size())
            ? state_.translations[choice].folder.string()
            : std::string();
  }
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
