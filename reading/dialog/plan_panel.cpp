/*
 * A Qt group box that keeps a reading plan. The user picks a plan kind and a start date, and Start
 * writes a fresh record to the plan file. Today's chapters then show as a checkable list. Checking
 * an item, or pressing the mark button for shown_, calls Mark, which changes the read set only for
 * the plan's own chapters, rewrites the file and refreshes. Refresh rebuilds the progress line and
 * today's list from plan_, its start and today_. Each change is announced in the window, and an
 * activated item sends its chapter to show_.
 */
#include "reading/dialog/plan_panel.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <vector>

#include "platform/qt_announcement.h"
#include "platform/qt_text.h"
#include "scripture/canonical_books.h"

namespace orvalia {
namespace {

// Goes through year_month_day to get the calendar fields, and FromQDate builds the same Date back
// from them.
QDate ToQDate(Date date) {
  const std::chrono::year_month_day ymd{date};
  return QDate(static_cast<int>(ymd.year()), unsigned(ymd.month()),
               unsigned(ymd.day()));
}

Date FromQDate(const QDate& date) {
  return Date(std::chrono::year(date.year()) /
              std::chrono::month(unsigned(date.month())) /
              std::chrono::day(unsigned(date.day())));
}

// "Salmos 23", as the chapter's heading reads.
QString ChapterName(ChapterKey chapter) {
  const CanonicalBook* book =
      FindBookOfChapter(chapter.testament, chapter.chapter);
  if (book == nullptr) return {};
  // The number within the book is the chapter index minus the book's first_chapter plus 1; e.g.
  // first_chapter 10 and chapter 12 give "3".
  return QStringLiteral("%1 %2")
      .arg(QString::fromLatin1(book->caption_name))
      .arg(chapter.chapter - book->first_chapter + 1);
}

// "1 dia", "3 dias".
QString Days(int count) {
  return count == 1 ? QStringLiteral("1 dia")
                    : QStringLiteral("%1 dias").arg(count);
}

// Each list item keeps its chapter, packed, under this role, and the activation and check handlers
// read it back.
constexpr int kChapterRole = Qt::UserRole;

// A chapter as one number, for a list item's data.
int Packed(ChapterKey chapter) {
  // Old Testament chapters keep their index, and New Testament ones are offset by kOldChapterCount
  // so the two ranges don't meet; e.g. New chapter 4 packs to kOldChapterCount + 4.
  return chapter.chapter +
         (chapter.testament == Testament::kNew ? kOldChapterCount : 0);
}

// Anything at or above kOldChapterCount is New Testament, and the modulo takes the offset back
// off.
ChapterKey Unpacked(int packed) {
  return {packed >= kOldChapterCount ? Testament::kNew : Testament::kOld,
          packed % kOldChapterCount};
}

}  // namespace

PlanPanel::PlanPanel(QWidget* parent, std::filesystem::path file, Date today,
                     std::function<void(ChapterKey)> show)
    : QGroupBox(QStringLiteral("Plano de leitura"), parent),
      file_(std::move(file)),
      today_(today),
      show_(std::move(show)) {
  setAccessibleName(title());
  kind_ = new QComboBox(this);
  kind_->setAccessibleName(QStringLiteral("Plano"));
  for (const PlanInfo& info : Plans()) {
    kind_->addItem(QString::fromLatin1(info.name), static_cast<int>(info.kind));
  }
  start_ = new QDateEdit(ToQDate(today_), this);
  start_->setAccessibleName(QStringLiteral("Início do plano"));
  start_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  start_->setCalendarPopup(true);
  begin_ = new QPushButton(QStringLiteral("Começa&r plano"), this);
  begin_->setAccessibleName(QStringLiteral("Começar plano"));
  // Not auto-default, so it doesn't take over the Enter key when it has the focus.
  begin_->setAutoDefault(false);
  connect(begin_, &QPushButton::clicked, this, [this] {
    Start(static_cast<PlanKind>(kind_->currentData().toInt()),
          FromQDate(start_->date()));
    // Focus goes to the new day's readings once the plan has started.
    today_list_->setFocus();
  });
  progress_ = new QLabel(this);
  progress_->setWordWrap(true);
  // Not in the Tab order; Refresh copies its text into its accessible name, and changes are
  // announced.
  progress_->setFocusPolicy(Qt::NoFocus);
  auto* today_label = new QLabel(QStringLiteral("Leitura de &hoje:"), this);
  today_list_ = new QListWidget(this);
  today_list_->setAccessibleName(QStringLiteral("Leitura de hoje"));
  today_label->setBuddy(today_list_);
  connect(today_list_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) {
            show_(Unpacked(item->data(kChapterRole).toInt()));
          });
  // Refresh blocks this list's signals while it sets checks, so only the user's toggles reach
  // Mark.
  connect(today_list_, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) {
            Mark(Unpacked(item->data(kChapterRole).toInt()),
                 item->checkState() == Qt::Checked);
          });
  mark_ = new QPushButton(QStringLiteral("&Marcar como lido"), this);
  mark_->setAccessibleName(
      QStringLiteral("Marcar como lido o capítulo aberto"));
  mark_->setAutoDefault(false);
  connect(mark_, &QPushButton::clicked, this, [this] {
    // With no chapter shown, the button does nothing.
    if (shown_) Mark(*shown_, true);
  });

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Pla&no:"), kind_);
  form->addRow(QStringLiteral("&Data de início:"), start_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(begin_);
  layout->addWidget(progress_);
  layout->addWidget(today_label);
  layout->addWidget(today_list_, 1);
  layout->addWidget(mark_);

  // A saved plan puts its kind and start into the controls; without one they keep the first plan
  // and today.
  plan_ = ReadPlanFile(file_);
  if (plan_) {
    kind_->setCurrentIndex(kind_->findData(static_cast<int>(plan_->kind)));
    start_->setDate(ToQDate(plan_->start));
  }
  Refresh();
}

void PlanPanel::Start(PlanKind kind, Date start) {
  // A fresh start has an empty read set, so earlier marks are dropped.
  plan_ = PlanRecord{kind, start, {}};
  WritePlanFile(file_, *plan_);
  Refresh();
  platform::AnnounceInWindow(*window(), ProgressText());
}

void PlanPanel::Mark(ChapterKey chapter, bool read) {
  // Returns early with no plan, or when the chapter is already marked as asked, so a repeated mark
  // rewrites nothing.
  if (!plan_ || plan_->read.contains(chapter) == read) return;
  // Only the plan's own chapters count.
  bool in_plan = false;
  // Walks every day of the plan, stopping once the chapter is found.
  for (int day = 0; day < InfoOf(plan_->kind).days && !in_plan; ++day) {
    for (const ChapterKey& key : PlanDay(plan_->kind, plan_->start, day)) {
      in_plan = in_plan || key == chapter;
    }
  }
  if (!in_plan) return;
  if (read) {
    plan_->read.insert(chapter);
  } else {
    plan_->read.erase(chapter);
  }
  WritePlanFile(file_, *plan_);
  Refresh();
  platform::AnnounceInWindow(*window(), ProgressText());
}

void PlanPanel::TakeFocus() {
  if (plan_) {
    today_list_->setFocus();
  } else {
    kind_->setFocus();
  }
}

QString PlanPanel::ProgressText() const {
  // With no plan, the progress line says only this.
  if (!plan_) return QStringLiteral("Nenhum plano começado.");
  const PlanProgress progress =
      ProgressOf(plan_->kind, plan_->start, today_, plan_->read);
  QString text = QStringLiteral("%1 de %2 capítulos lidos; ")
                     .arg(progress.chapters_read)
                     .arg(progress.chapters_total);
  // Positive means ahead and negative behind; e.g. -3 gives "3 dias atrasado".
  const int ahead = progress.DaysAhead();
  if (ahead > 0) return text + Days(ahead) + QStringLiteral(" adiantado");
  if (ahead < 0) return text + Days(-ahead) + QStringLiteral(" atrasado");
  return text + QStringLiteral("em dia");
}

void PlanPanel::Refresh() {
  progress_->setText(ProgressText());
  progress_->setAccessibleName(progress_->text());
  // Held for the whole of Refresh; without it, setCheckState would fire itemChanged, and Mark
  // would call Refresh again.
  const QSignalBlocker quiet(today_list_);
  std::vector<ChapterKey> today;
  if (plan_) {
    // PlanDayOf gives today's day within the plan, counted from its start.
    today = PlanDay(plan_->kind, plan_->start, PlanDayOf(plan_->start, today_));
  }
  // The same chapters listed: only their marks change, and the row the
  // user is on stays where it is.
  bool same = today_list_->count() == static_cast<int>(today.size());
  for (int row = 0; same && row < today_list_->count(); ++row) {
    same = today_list_->item(row)->data(kChapterRole).toInt() ==
           Packed(today[row]);
  }
  // The list is rebuilt only when the chapters differ, and its first row is selected.
  if (!same) {
    today_list_->clear();
    for (const ChapterKey& chapter : today) {
      auto* item = new QListWidgetItem(ChapterName(chapter), today_list_);
      item->setData(kChapterRole, Packed(chapter));
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    if (today_list_->count() > 0) today_list_->setCurrentRow(0);
  }
  for (int row = 0; row < today_list_->count(); ++row) {
    // Rows now match today index by index; with no plan, today is empty and the list was cleared
    // above, so plan_ is not read.
    today_list_->item(row)->setCheckState(
        plan_->read.contains(today[row]) ? Qt::Checked : Qt::Unchecked);
  }
}

}  // namespace orvalia
