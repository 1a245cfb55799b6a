// The control operations of the dialog procedures (texts, items,
// selections, check marks, the clipboard) carried out on the dialog's Qt
// widgets.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "platform/qt_accessibility.h"
#include "platform/qt_controls.h"
#include "platform/qt_dialog.h"
#include "platform/qt_dialog_font.h"
#include "platform/qt_list_accessible.h"
#include "platform/qt_message_box.h"
#include "platform/qt_picture.h"
#include "platform/qt_single_line.h"
#include "platform/qt_static_text.h"
#include "platform/qt_text.h"
#include "platform/qt_text_zoom.h"

namespace orvalia::platform {

void QtDialog::SetText(int id, Latin1View latin1) {
  QWidget* widget = Control(id);
  if (widget == nullptr) return;
  const QSignalBlocker blocker(widget);
  // The text a control already holds is left alone: setting it again would
  // reset the scroll position, the caret and the selection, and the dialogs
  // set the same text again on every notification of a list.
  const QString text = ToQString(latin1);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QString before = label->text();
    if (before != text) {
      label->setText(text);
      FitStaticText(*label, font_);
    }
    // Also for the same text: a status line set again is news again.
    StaticTextSet(*this, id, before);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    if (button->text() != text) button->setText(text);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    if (line->text() != text) line->setText(text);
  } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
    const QString edit_text = ToEditText(latin1);
    if (edit->toPlainText() == edit_text) return;
    edit->setPlainText(edit_text);
    edit->verticalScrollBar()->setValue(0);
  }
}

std::string QtDialog::GetText(int id, std::size_t max_chars) const {
  QWidget* widget = Control(id);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    return Truncated(label->text(), max_chars);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    return Truncated(button->text(), max_chars);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    return TypedText(line).latin1.substr(0, max_chars);
  } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
    return Truncated(FromEditText(edit->toPlainText()), max_chars);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    return Truncated(combo->currentText(), max_chars);
  }
  return {};
}

std::optional<std::string> QtDialog::GetTypedText(int id,
                                                  std::size_t max_chars) const {
  auto* line = qobject_cast<QLineEdit*>(Control(id));
  if (line == nullptr) return GetText(id, max_chars);
  const PlainText typed = TypedText(line);
  if (!typed.whole()) return std::nullopt;
  return typed.latin1.substr(0, max_chars);
}

int QtDialog::AddItem(int id, Latin1View latin1) {
  auto it = controls_.find(id);
  QWidget* widget = it == controls_.end() ? nullptr : it->second;
  if (widget == nullptr) return -1;
  const QSignalBlocker blocker(widget);
  if (auto* list = dynamic_cast<ListBox*>(widget)) {
    return list->AddRowSoon(ToQString(latin1));
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // Qt selects the first item added; the program's combo boxes do not.
    const int selected = combo->currentIndex();
    combo->addItem(ToQString(latin1));
    if (combo->currentIndex() != selected) combo->setCurrentIndex(selected);
    return combo->count() - 1;
  }
  return -1;
}

void QtDialog::ResetItems(int id) {
  QWidget* widget = Control(id);
  if (widget == nullptr) return;
  const QSignalBlocker blocker(widget);
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    list->clear();
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    combo->clear();
  }
}

int QtDialog::ItemCount(int id) const {
  QWidget* widget = Control(id);
  if (auto* list = qobject_cast<QListWidget*>(widget)) return list->count();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->count();
  return 0;
}

int QtDialog::GetSelection(int id) const {
  QWidget* widget = Control(id);
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    // The current row alone is not a selection: Qt makes the first row
    // current when the focus enters a list.
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    return combo->currentIndex();
  }
  return -1;
}

void QtDialog::SetSelection(int id, int index) {
  QWidget* widget = Control(id);
  if (widget == nullptr) return;
  const QSignalBlocker blocker(widget);
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    if (index < 0 || index >= list->count()) {
      list->clearSelection();
      list->setCurrentRow(-1);
    } else {
      list->setCurrentRow(index);
      list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    }
  } else if (auto* combo = dynamic_cast<ComboBox*>(widget)) {
    combo->setCurrentIndex(index < combo->count() ? index : -1);
    if (combo->view()->isVisible()) combo->ShowSelectionAtTop();
  }
}

std::optional<std::string> QtDialog::ItemText(int id, int index) const {
  QWidget* widget = Control(id);
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    if (index < 0 || index >= list->count()) return std::nullopt;
    return FromQString(list->item(index)->text()).str();
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (index < 0 || index >= combo->count()) return std::nullopt;
    return FromQString(combo->itemText(index)).str();
  }
  return std::nullopt;
}

void QtDialog::ShowDropDown(int id, bool show) {
  if (auto* combo = dynamic_cast<ComboBox*>(Control(id))) {
    const QSignalBlocker blocker(combo);
    combo->ShowListQuietly(show);
  }
}

bool QtDialog::IsChecked(int id) const {
  auto* box = qobject_cast<QCheckBox*>(Control(id));
  return box != nullptr && box->isChecked();
}

void QtDialog::SetChecked(int id, bool checked) {
  if (auto* box = qobject_cast<QCheckBox*>(Control(id))) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
  }
}

namespace {

void Unheard(QAccessibleEvent*) {}

}  // namespace

void QtDialog::SelectAll(int id) {
  QWidget* widget = Control(id);
  const QSignalBlocker blocker(widget);
  // A selection made where the focus is not (a copy button selects its
  // view's text) is for the eye: told of it, a screen reader reads out the
  // whole selection, a chapter at a time. What Qt tells meanwhile goes
  // nowhere; a screen reader finds the selection when the user comes to
  // the view.
  const bool unheard = widget != nullptr && !widget->hasFocus();
  const QAccessible::UpdateHandler before =
      unheard ? QAccessible::installUpdateHandler(&Unheard) : nullptr;
  if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
    edit->selectAll();
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    line->selectAll();
  }
  if (unheard) QAccessible::installUpdateHandler(before);
}

void QtDialog::Copy(int id) {
  QWidget* widget = Control(id);
  QString selection;
  if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
    // The editor's own copy also offers rich-text forms; the program's text
    // is plain, and so is what it puts on the clipboard.
    selection = edit->textCursor().selectedText();
    selection.replace(QChar::ParagraphSeparator, u'\n');
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    selection = line->selectedText();
  }
  if (!selection.isEmpty()) QGuiApplication::clipboard()->setText(selection);
}

}  // namespace orvalia::platform
