// The reading plan beside the text: the plan and its start, today's
// chapters to choose and mark, and how far the reader is.
#ifndef ORVALIA_READING_DIALOG_PLAN_PANEL_H_
#define ORVALIA_READING_DIALOG_PLAN_PANEL_H_

#include <QGroupBox>
#include <filesystem>
#include <functional>
#include <optional>

#include "reading/reading_plan.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvalia {

class PlanPanel : public QGroupBox {
 public:
  // `file` keeps the plan; `today` is the date the plan is read against;
  // `show` shows a chapter chosen in today's list.
  PlanPanel(QWidget* parent, std::filesystem::path file, Date today,
            std::function<void(ChapterKey)> show);

  // Starts `kind` on `start`, nothing read: what the button does.
  void Start(PlanKind kind, Date start);
  // Marks `chapter` read (or not); a chapter outside the plan stays as it
  // is. Kept at once.
  void Mark(ChapterKey chapter, bool read);
  // The chapter shown now, which "Marcar como lido" marks.
  void SetShown(ChapterKey chapter) { shown_ = chapter; }

  const std::optional<PlanRecord>& Plan() const { return plan_; }
  // Today's list once a plan is begun, else the choice of a plan.
  void TakeFocus();
  QString ProgressText() const;
  QListWidget& TodayList() const { return *today_list_; }

 private:
  void Refresh();

  std::filesystem::path file_;
  Date today_;
  std::function<void(ChapterKey)> show_;
  std::optional<PlanRecord> plan_;
  std::optional<ChapterKey> shown_;
  QComboBox* kind_ = nullptr;
  QDateEdit* start_ = nullptr;
  QPushButton* begin_ = nullptr;
  QLabel* progress_ = nullptr;
  QListWidget* today_list_ = nullptr;
  QPushButton* mark_ = nullptr;
};

}  // namespace orvalia

#endif  // ORVALIA_READING_DIALOG_PLAN_PANEL_H_
