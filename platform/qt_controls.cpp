#include "platform/qt_controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "platform/qt_accessibility.h"
#include "platform/qt_list_accessible.h"

namespace orvalia::platform {

int ListBox::AddRowSoon(const QString& text) {
  if (pending_.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this] { AddPendingRows(); }, Qt::QueuedConnection);
  }
  pending_.append(text);
  return count() + static_cast<int>(pending_.size()) - 1;
}

void ListBox::AddPendingRows() {
  if (pending_.isEmpty()) return;
  const QSignalBlocker blocker(this);
  addItems(pending_);
  pending_.clear();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  // With nothing selected, Home selects the first row and End the last.
  // Qt would move from its current row, and there is none when nothing is
  // selected: the list leaves none when it takes the focus, and the
  // program's clearing of the selection leaves none (End would then land
  // on the first row).
  const bool home = event->key() == Qt::Key_Home;
  if ((home || event->key() == Qt::Key_End) &&
      event->modifiers() == Qt::NoModifier && selectedItems().isEmpty() &&
      count() > 0) {
    event->accept();
    const int row = home ? 0 : count() - 1;
    setCurrentRow(row);
    scrollToItem(item(row));
    return;
  }
  QListWidget::keyPressEvent(event);
}

void ListBox::FocusCameIn() {
  // Qt makes the first row current when the focus comes in; with nothing
  // selected the first Down would then select the second row. No current
  // row: Down selects the first.
  if (selectedItems().isEmpty() && currentItem() != nullptr) {
    const QSignalBlocker blocker(this);
    setCurrentItem(nullptr);
  }
  ListFocused(*this);
}

void ListBox::currentChanged(const QModelIndex& current,
                             const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
  if (current.isValid()) TellRowCurrent(*this, current.row());
}

void ListBox::selectionChanged(const QItemSelection& selected,
                               const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);
  if (const QModelIndex on = selected.indexes().value(0); on.isValid()) {
    TellRowSelected(*this, on.row(), true);
  }
  if (const QModelIndex off = deselected.indexes().value(0); off.isValid()) {
    TellRowSelected(*this, off.row(), false);
  }
}

ComboBox::ComboBox(QWidget* parent, NotifyFn notify)
    : FocusNotifying(parent, std::move(notify)) {
  // Only the user's changes come through: the program's are made with the
  // signals blocked.
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (!list_open_) ComboChoiceChanged(*this);
  });
  view()->installEventFilter(this);
}

QWidget* ComboBox::NextInTabOrder(bool forward, QWidget* from) {
  if (from == nullptr) from = this;
  return forward ? from->nextInFocusChain() : from->previousInFocusChain();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view() || event->type() != QEvent::KeyPress) {
    return FocusNotifying::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  const QModelIndex highlighted = view()->currentIndex();
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (highlighted.isValid()) break;
      hidePopup();
      // The list was the user's place, whatever had the focus before the
      // program opened it.
      setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      hidePopup();
      if (highlighted.isValid() && highlighted.row() != currentIndex()) {
        setCurrentIndex(highlighted.row());
        emit activated(highlighted.row());
      }
      const bool forward =
          key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
      // On from the box, along the dialog's tab order: the window may not
      // have the focus back from the list yet.
      for (QWidget* next = NextInTabOrder(forward); next != this;
           next = NextInTabOrder(forward, next)) {
        if (next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
          next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
          break;
        }
      }
      return true;
    }
    default:
      break;
  }
  return FocusNotifying::eventFilter(watched, event);
}

void ComboBox::ShowListQuietly(bool show) {
  quiet_ = true;
  if (show) {
    showPopup();
  } else {
    hidePopup();
  }
  quiet_ = false;
}

void ComboBox::showPopup() {
  if (!quiet_) Notify(Notification::kDropDown);
  list_open_ = true;
  QComboBox::showPopup();
  // The list below the box would otherwise scroll by the wheel alone, with
  // nothing to show there are more rows than it holds.
  view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ShowSelectionAtTop();
  ComboListShownOrHidden(*this);
}

void ComboBox::ShowSelectionAtTop() {
  QAbstractItemView* list = view();
  if (currentIndex() < 0) {
    list->setCurrentIndex(QModelIndex());
    list->scrollToTop();
  } else {
    list->scrollTo(model()->index(currentIndex(), modelColumn()),
                   QAbstractItemView::PositionAtTop);
  }
}

void ComboBox::hidePopup() {
  QComboBox::hidePopup();
  list_open_ = false;
  ComboListShownOrHidden(*this);
  if (!quiet_) Notify(Notification::kCloseUp);
}

}  // namespace orvalia::platform
