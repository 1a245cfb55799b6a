// The reading window's controls and their layout, and the commands its
// keys and context menu run.
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/qt_announcement.h"
#include "platform/qt_text.h"
#include "platform/qt_text_zoom.h"
#include "reading/dialog/plan_panel.h"
#include "reading/dialog/reading_window.h"
#include "reading/dialog/verse_columns.h"
#include "scripture/canonical_books.h"

namespace orvalia {
namespace {

// Columns beside the first translation.
constexpr int kExtraColumns = 2;

}  // namespace

void ReadingWindow::BuildControls() {
  auto* book_label = new QLabel(QStringLiteral("&Livro:"), this);
  book_ = new QComboBox(this);
  book_->setAccessibleName(QStringLiteral("Livro"));
  // The rows follow GetCanonicalBooks order, which ShowBookAndChapter and ChooseFromControls use
  // as book positions.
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
  // A new book starts at chapter 1. Setting it silently leaves one load, not two.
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
  // The window's filter sees the text's keys first, so its commands run before the text uses them.
  text_->installEventFilter(this);
  // Resizes arrive at the viewport, and the filter uses them to keep the top verse in place.
  text_->viewport()->installEventFilter(this);
  // The scroll bar always there: one that came and went with a chapter's
  // length would change the text's width and have it laid out again.
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  platform::FollowTextZoom(*text_);
  columns_ = std::make_unique<VerseColumns>(*text_);
  // With columns, a row the cursor enters is read across: each
  // translation's abbreviation, then its verse.
  connect(text_, &QTextEdit::cursorPositionChanged, this, [this] {
    const std::optional<int> row = columns_->RowAt(text_->textCursor());
    if (!row || *row == announced_row_) return;
    announced_row_ = *row;
    platform::AnnounceInWindow(*this, columns_->RowWords(*row));
  });
  connect(text_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (restoring_scroll_) return;
    top_verse_ = VerseAtTop();
    // Read to its end: the plan counts the chapter read.
    QScrollBar* bar = text_->verticalScrollBar();
    // A maximum of 0 means a chapter that fits without scrolling, which is never marked this way.
    if (bar->maximum() > 0 && bar->value() == bar->maximum()) {
      plan_->Mark({chapter_.testament, chapter_.index}, true);
    }
  });

  const QDate now = QDate::currentDate();
  // A date from the state overrides the system's today.
  const Date today =
      state_.today.value_or(Date(std::chrono::year(now.year()) /
                                 std::chrono::month(unsigned(now.month())) /
                                 std::chrono::day(unsigned(now.day()))));
  // A chapter chosen in the plan's list opens at its top, and the focus returns to the text.
  plan_ = new PlanPanel(this, state_.plan_file, today, [this](ChapterKey c) {
    Load({c.testament, c.chapter, 0});
    text_->setFocus();
  });
  plan_->hide();
  auto* plan_button =
      new QPushButton(QStringLiteral("&Plano de leitura"), this);
  plan_button->setAccessibleName(QStringLiteral("Plano de leitura"));
  // Without auto-default, Enter in the dialog does not press these buttons.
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
  // Columns 1 and 2 are labelled "Coluna 2" and "Coluna 3", the first translation being column 1.
  for (int column = 1; column <= kExtraColumns; ++column) {
    auto* label =
        new QLabel(QStringLiteral("Coluna &%1:").arg(column + 1), this);
    auto* chooser = new QComboBox(this);
    chooser->setAccessibleName(
        QStringLiteral("Tradução na coluna %1").arg(column + 1));
    // Item data is -1 for none, or else the position in `state_.translations` that LoadColumns and
    // SaveSettings read back.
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
      // `column` is 1-based, as ChooseColumn expects.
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
  // The text takes three parts of the width to the plan panel's one.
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
  // The shortcut works anywhere in the window. Inside the text, RunCommandKey runs the command
  // instead.
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
  addAction(action);
  // Kept so the key filter and the context menu use the same commands and actions.
  commands_.push_back({keys, run, action});
}

}  // namespace orvalia
