/*
 * Gives a dialog's list box a screen-reader interface whose children are its rows, one per item,
 * each a RowAccessible registered with Qt the first time it is asked for and kept until the list's
 * interface is destroyed. A row reads its name only when asked: from the RowSpeech function held
 * as a child object of the list when that returns non-empty text, else from the item's own text.
 * TellRowCurrent and TellRowSelected name a row by the child index AccessibleChildOfRow gives, the
 * same index child() takes, so events and children agree.
 */
#include "platform/qt_list_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>
#include <QPointer>
#include <QWindow>
#include <map>

#include "platform/list_speech.h"
#include "platform/qt_accessibility.h"
#include "platform/qt_template_dialog.h"
#include "platform/qt_text.h"

namespace orvalia::platform {
namespace {

// Holds the speech of a list's rows, as a child of the list.
class RowSpeech : public QObject {
 public:
  RowSpeech(QListWidget* list, std::function<QString(int)> speech)
      : QObject(list), speech_(std::move(speech)) {}

  // Found by scanning the list's children rather than kept in a field; SetRowSpeech replaces the
  // function of one already there, so a list holds at most one.
  static RowSpeech* Of(const QListWidget& list) {
    for (QObject* child : list.children()) {
      if (auto* speech = dynamic_cast<RowSpeech*>(child)) return speech;
    }
    return nullptr;
  }

  QString operator()(int row) const { return speech_(row); }
  void Set(std::function<QString(int)> speech) { speech_ = std::move(speech); }

 private:
  std::function<QString(int)> speech_;
};

class RowAccessible : public QAccessibleInterface {
 public:
  RowAccessible(QListWidget* list, int row) : list_(list), row_(row) {}

  int Row() const { return row_; }
  const QListWidget* List() const { return list_; }

  // list_ is a QPointer and turns null when the list is destroyed; a row past the end after items
  // are removed makes the interface invalid, and text, rect and state then return empty or an
  // invalid state instead of reaching a missing item.
  bool isValid() const override {
    return list_ != nullptr && row_ < list_->count();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return list_ != nullptr ? list_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(list_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  // An empty string from the speech function falls back to the item's text, so speech can be given
  // for some rows only.
  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    if (const RowSpeech* speech = RowSpeech::Of(*list_)) {
      const QString said = (*speech)(row_);
      if (!said.isEmpty()) return said;
    }
    return list_->item(row_)->text();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // visualItemRect is in viewport coordinates, so its corner is mapped to the screen.
    const QRect shown = list_->visualItemRect(list_->item(row_));
    return QRect(list_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.selectable = true;
    state.focusable = true;
    QListWidgetItem* item = list_->item(row_);
    state.selected = item->isSelected();
    state.focused = list_->hasFocus() && list_->currentRow() == row_;
    const QRect shown = list_->visualItemRect(item);
    // A row scrolled out of the viewport, such as row 40 of a list showing rows 0 to 9, is marked
    // offscreen.
    if (!list_->viewport()->rect().intersects(shown)) state.offscreen = true;
    return state;
  }

 private:
  QPointer<QListWidget> list_;
  int row_;
};

class ListAccessible : public QAccessibleWidget {
 public:
  explicit ListAccessible(QListWidget* list)
      : QAccessibleWidget(list, QAccessible::List) {}
  ~ListAccessible() override {
    for (const auto& [row, id] : rows_)
      QAccessible::deleteAccessibleInterface(id);
  }

  // Every row, for its true place and the list's true length ("32 of
  // 121"); each row's interface is made when first asked for.
  int childCount() const override { return List()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= List()->count()) return nullptr;
    return Row(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* row = dynamic_cast<const RowAccessible*>(child);
    if (row == nullptr || row->List() != List()) return -1;
    // A row of another list, or one out of range, gives -1.
    return AccessibleChildOfRow(*List(), row->Row());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = List()->viewport()->mapFromGlobal(QPoint(x, y));
    // A point over no item gives row -1 from indexAt, which stays -1 here, so no child.
    const int index = AccessibleChildOfRow(*List(), List()->indexAt(at).row());
    return index < 0 ? nullptr : child(index);
  }
  QAccessibleInterface* focusChild() const override {
    if (!List()->hasFocus()) return nullptr;
    const int index = AccessibleChildOfRow(*List(), List()->currentRow());
    return index < 0 ? nullptr : child(index);
  }

 private:
  QListWidget* List() const { return static_cast<QListWidget*>(widget()); }
  // One interface for each row, made when first asked for: a screen reader
  // knows a row by it.
  QAccessibleInterface* Row(int row) const {
    // The same row always gives the same registered id and object until the list's interface goes;
    // rows_ is mutable because child() is const.
    auto it = rows_.find(row);
    if (it == rows_.end()) {
      auto* made = new RowAccessible(List(), row);
      it = rows_.emplace(row, QAccessible::registerAccessibleInterface(made))
               .first;
    }
    return QAccessible::accessibleInterface(it->second);
  }

  mutable std::map<int, QAccessible::Id> rows_;
};

}  // namespace

QAccessibleInterface* MakeListAccessible(QListWidget* list) {
  return new ListAccessible(list);
}

int AccessibleChildOfRow(const QListWidget& list, int row) {
  return row >= 0 && row < list.count() ? row : -1;
}

void TellRowCurrent(QListWidget& list, int row) {
  // Moving the current row from code while the list lacks the focus says nothing.
  if (!list.hasFocus()) return;
  const int index = AccessibleChildOfRow(list, row);
  if (index < 0) return;
  QAccessibleEvent focus(&list, QAccessible::Focus);
  focus.setChild(index);
  TellAccessible(focus);
}

void TellRowSelected(QListWidget& list, int row, bool selected) {
  const int index = AccessibleChildOfRow(list, row);
  if (index < 0) return;
  QAccessibleEvent event(&list, selected ? QAccessible::SelectionAdd
                                         : QAccessible::SelectionRemove);
  event.setChild(index);
  TellAccessible(event);
}

void SetRowSpeech(QListWidget& list, std::function<QString(int row)> speech) {
  if (RowSpeech* held = RowSpeech::Of(list)) {
    held->Set(std::move(speech));
  } else {
    new RowSpeech(&list, std::move(speech));
  }
}

void SetRowSpeech(Dialog& dialog, int id,
                  std::function<std::string(int index)> speech) {
  // Only a TemplateDialog has Qt controls; for another dialog, or an id that is not a list box,
  // nothing is set.
  auto* shown = dynamic_cast<TemplateDialog*>(&dialog);
  auto* list = shown != nullptr ? qobject_cast<QListWidget*>(shown->Control(id))
                                : nullptr;
  if (list == nullptr) return;
  SetRowSpeech(*list, [speech = std::move(speech)](int row) {
    return ToQString(speech(row));
  });
}

}  // namespace orvalia::platform
