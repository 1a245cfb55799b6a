/*
 * Gives a dialog's list box one command reached two ways: a shortcut that works only while the
 * list has the focus, and a context menu with a single entry showing the label and keys. Both send
 * command_id as kClicked through Notify; the dialog is held by a QPointer, so a shortcut or menu
 * outliving it sends nothing.
 */
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

#include "platform/list_commands.h"
#include "platform/qt_dialog.h"
#include "platform/qt_text.h"

namespace orvalia::platform {

void AddListCommand(Dialog& dialog, int id, Latin1View text,
                    Latin1View shortcut, int command_id) {
  auto* qt = dynamic_cast<QtDialog*>(&dialog);
  if (qt == nullptr) return;
  auto* list = qobject_cast<QListWidget*>(qt->Control(id));
  if (list == nullptr) return;
  const QString keys = ToQString(shortcut);
  const QString label = ToQString(text);
  QPointer<QtDialog> owner = qt;
  const auto send = [owner, command_id] {
    if (owner) owner->Notify(command_id, Notification::kClicked);
  };
  auto* key = new QShortcut(QKeySequence(keys), list);
  key->setContext(Qt::WidgetShortcut);
  QObject::connect(key, &QShortcut::activated, list, send);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(list, &QWidget::customContextMenuRequested, list,
                   [list, label, keys, send, owner, id](const QPoint& at) {
                     // A right-click on a row that is not current first makes it current and sends
                     // kSelChange, so the command acts on the row clicked; with no current row no
                     // menu appears.
                     if (QListWidgetItem* item = list->itemAt(at)) {
                       if (list->currentItem() != item) {
                         list->setCurrentItem(item);
                         if (owner) owner->Notify(id, Notification::kSelChange);
                       }
                     }
                     if (list->currentRow() < 0) return;
                     auto* menu = new QMenu(list);
                     menu->setAttribute(Qt::WA_DeleteOnClose);
                     QObject::connect(menu->addAction(label + u'\t' + keys),
                                      &QAction::triggered, menu, send);
                     menu->popup(list->viewport()->mapToGlobal(at));
                   });
}

}  // namespace orvalia::platform
