/*
 * Implements the platform's text-view calls on dialogs whose controls are QTextEdits: selecting
 * and scrolling to lines, reading the first visible line and the selection, and adding
 * context-menu commands and a copy route. Each call finds the QTextEdit through QtDialog::Control,
 * and does nothing, or returns -1, nullopt or true, when the dialog is not a QtDialog or the id
 * holds no text edit. Lines are the document's blocks, counted from 0. Helper objects are parented
 * to the edit and found again among its children, so an edit has at most one of each kind, and
 * they are deleted with it.
 */
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "platform/qt_dialog.h"
#include "platform/text_view.h"

namespace orvalia::platform {
namespace {

// The dynamic_cast gives nullptr for a dialog of another kind, and every caller checks for it.
QtDialog* AsQt(Dialog& dialog) { return dynamic_cast<QtDialog*>(&dialog); }
const QtDialog* AsQt(const Dialog& dialog) {
  return dynamic_cast<const QtDialog*>(&dialog);
}

QTextEdit* TextView(const Dialog& dialog, int id) {
  const QtDialog* qt = AsQt(dialog);
  return qt == nullptr ? nullptr : qobject_cast<QTextEdit*>(qt->Control(id));
}

// Puts `block` at the top of the view, as far as the scroll range allows.
void ScrollBlockToTopNow(QTextEdit* edit, const QTextBlock& block) {
  QScrollBar* bar = edit->verticalScrollBar();
  // The scroll bar counts pixels of the laid-out text, whose margin stays
  // above the line as above the first.
  QTextDocument* document = edit->document();
  // The block's rectangle is in document coordinates, which include the margin. Subtracting the
  // margin sets the block's first line flush with the view's top: a block at 124 px with a margin
  // of 4 scrolls to 120.
  const double top =
      document->documentLayout()->blockBoundingRect(block).top() -
      document->documentMargin();
  // Blocks near the end cannot reach the top, so the value stops at the scroll bar's maximum, and
  // it never goes below 0.
  bar->setValue(std::clamp(static_cast<int>(top), 0, bar->maximum()));
}

// A scroll asked for before the view first shows, done again as it shows:
// until then the view has no size of its own, and its text is laid out in
// lines of another width.
class ScrollWhenShown : public QObject {
 public:
  // Parented to the edit, so it is deleted with the edit even when the view never shows.
  ScrollWhenShown(QTextEdit* edit, int block)
      : QObject(edit), edit_(edit), block_(block) {
    edit->installEventFilter(this);
  }

  // A second request made before the show replaces the block number of the first instead of adding
  // another filter, so only the last request runs.
  static void Ask(QTextEdit* edit, int block) {
    for (QObject* child : edit->children()) {
      if (auto* pending = dynamic_cast<ScrollWhenShown*>(child)) {
        pending->block_ = block;
        return;
      }
    }
    new ScrollWhenShown(edit, block);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == edit_ && event->type() == QEvent::Show) {
      // The block is looked up by number at show time, and an invalid number there just skips the
      // scroll.
      const QTextBlock block = edit_->document()->findBlockByNumber(block_);
      if (block.isValid()) ScrollBlockToTopNow(edit_, block);
      // The object is still inside its own eventFilter call, so it is deleted later rather than at
      // once.
      deleteLater();
      edit_->removeEventFilter(this);
    }
    // The Show event is always passed on, so the view still shows normally.
    return QObject::eventFilter(watched, event);
  }

 private:
  QTextEdit* edit_;
  int block_;
};

// Scrolls at once and, for a hidden view, again when it first shows, because the first scroll used
// a layout of another width.
void ScrollBlockToTop(QTextEdit* edit, const QTextBlock& block) {
  ScrollBlockToTopNow(edit, block);
  if (!edit->isVisible()) ScrollWhenShown::Ask(edit, block.blockNumber());
}

// What a text view does beyond Qt's own: the commands at the top of its
// context menu, and copying through the procedure.
class TextViewExtras : public QObject {
 public:
  TextViewExtras(QTextEdit* edit, QtDialog* dialog)
      : QObject(edit), edit_(edit), dialog_(dialog) {
    // The custom policy replaces Qt's menu with ShowMenu, which still starts from Qt's standard
    // menu.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowMenu(at); });
    edit->installEventFilter(this);
  }

  // Once extras exist for an edit, the dialog passed by a later call is not used.
  static TextViewExtras* Of(QTextEdit* edit, QtDialog* dialog) {
    for (QObject* child : edit->children()) {
      if (auto* extras = dynamic_cast<TextViewExtras*>(child)) return extras;
    }
    return new TextViewExtras(edit, dialog);
  }

  void AddCommand(const QString& text, const QString& shortcut, int id) {
    commands_.push_back({text, shortcut, id});
  }
  void RouteCopy(int id) { copy_command_ = id; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The copy keys reach the dialog as a click of the routed command and are consumed, so the
    // edit's own copy never runs; 0 means no routing.
    if (watched == edit_ && copy_command_ != 0 &&
        event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      dialog_->Notify(copy_command_, Notification::kClicked);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  struct Command {
    QString text;
    QString shortcut;
    int id;
  };

  // Qt's standard menu is made anew for each request, so the added commands and the copy rewiring
  // are applied every time.
  void ShowMenu(const QPoint& at) {
    QMenu* menu = edit_->createStandardContextMenu(at);
    // value(0) gives nullptr for an empty menu, and insertAction with nullptr appends.
    QAction* first = menu->actions().value(0);
    for (const Command& command : commands_) {
      // The tab puts the shortcut text in the menu's shortcut column; the keys themselves work
      // through the QShortcut that AddTextViewCommand makes.
      auto* action = new QAction(command.text + u'\t' + command.shortcut, menu);
      const int id = command.id;
      // With QPointer, a trigger that arrives after the dialog is destroyed does nothing.
      QPointer<QtDialog> dialog = dialog_;
      connect(action, &QAction::triggered, menu, [dialog, id] {
        if (dialog) dialog->Notify(id, Notification::kClicked);
      });
      menu->insertAction(first, action);
    }
    if (!commands_.empty() && first != nullptr) menu->insertSeparator(first);
    if (copy_command_ != 0) {
      for (QAction* action : menu->actions()) {
        // Dropping every slot of Qt's copy action leaves only the dialog's command on it.
        if (action->objectName() != QStringLiteral("edit-copy")) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        const int id = copy_command_;
        QPointer<QtDialog> dialog = dialog_;
        connect(action, &QAction::triggered, menu, [dialog, id] {
          if (dialog) dialog->Notify(id, Notification::kClicked);
        });
      }
    }
    // The menu deletes itself when it closes; popup does not block.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(edit_->viewport()->mapToGlobal(at));
  }

  QTextEdit* edit_;
  QtDialog* dialog_;
  std::vector<Command> commands_;
  int copy_command_ = 0;
};

}  // namespace

void SelectLines(Dialog& dialog, int id, int first_line, int last_line) {
  QTextEdit* edit = TextView(dialog, id);
  if (edit == nullptr) return;
  QTextDocument* document = edit->document();
  // A first line that does not exist leaves everything unchanged; a last line past the end
  // stretches the selection to the last block.
  const QTextBlock first = document->findBlockByNumber(first_line);
  QTextBlock last = document->findBlockByNumber(last_line);
  if (!first.isValid()) return;
  if (!last.isValid()) last = document->lastBlock();
  // While the selection is set, the edit sends no cursor or selection signals.
  const QSignalBlocker blocker(edit);
  QTextCursor cursor(document);
  cursor.setPosition(first.position());
  // This is the end of the last block, before its separator: a block at 10 of length 6 ends the
  // selection at 15.
  cursor.setPosition(last.position() + last.length() - 1,
                     QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  ScrollBlockToTop(edit, first);
}

void ScrollToLine(Dialog& dialog, int id, int line) {
  QTextEdit* edit = TextView(dialog, id);
  if (edit == nullptr) return;
  QTextBlock block = edit->document()->findBlockByNumber(line);
  // A line past the end moves the caret and the view to the first line.
  if (!block.isValid()) block = edit->document()->firstBlock();
  const QSignalBlocker blocker(edit);
  QTextCursor cursor(block);
  edit->setTextCursor(cursor);
  ScrollBlockToTop(edit, block);
}

int FirstVisibleLine(const Dialog& dialog, int id) {
  QTextEdit* edit = TextView(dialog, id);
  if (edit == nullptr) return -1;
  // Below the text's margin, where the first line of the view stands.
  const int margin = static_cast<int>(edit->document()->documentMargin());
  // The point just inside the top-left corner of the viewport hits the topmost block that is
  // shown.
  return edit->cursorForPosition(QPoint(1, margin + 1)).blockNumber();
}

std::optional<TextSelection> GetTextSelection(const Dialog& dialog, int id) {
  QTextEdit* edit = TextView(dialog, id);
  if (edit == nullptr) return std::nullopt;
  const QTextCursor cursor = edit->textCursor();
  if (!cursor.hasSelection()) return std::nullopt;
  QString text = cursor.selectedText();
  // selectedText marks line breaks with U+2029, and they become the program's CR LF.
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  QTextDocument* document = edit->document();
  TextSelection selection;
  selection.text = FromQString(text).str();
  selection.first_line =
      document->findBlock(cursor.selectionStart()).blockNumber();
  // With blocks starting at 0 and 10, a selection from 2 to 10 ends in block 1, but last_line
  // becomes 0.
  const QTextBlock end = document->findBlock(cursor.selectionEnd());
  // A selection that stops at the start of a line holds none of that line.
  selection.last_line =
      end.blockNumber() - (end.position() == cursor.selectionEnd() &&
                                   end.blockNumber() > selection.first_line
                               ? 1
                               : 0);
  return selection;
}

bool CaretAtStart(const Dialog& dialog, int id) {
  const QTextEdit* edit = TextView(dialog, id);
  // With no text view, the caret counts as being at the start.
  if (edit == nullptr) return true;
  const QTextCursor cursor = edit->textCursor();
  return cursor.position() == 0 && !cursor.hasSelection();
}

void FocusControl(Dialog& dialog, int id) {
  if (QtDialog* qt = AsQt(dialog)) {
    if (QWidget* widget = qt->Control(id))
      widget->setFocus(Qt::OtherFocusReason);
  }
}

void AddTextViewCommand(Dialog& dialog, int id, Latin1View text,
                        Latin1View shortcut, int command_id) {
  QtDialog* qt = AsQt(dialog);
  QTextEdit* edit = TextView(dialog, id);
  if (qt == nullptr || edit == nullptr) return;
  const QString keys = ToQString(shortcut);
  TextViewExtras::Of(edit, qt)->AddCommand(ToQString(text), keys, command_id);
  // Each call adds a window-wide QShortcut on the dialog, so the keys work anywhere in the dialog,
  // not only in the edit.
  auto* key = new QShortcut(QKeySequence(keys), qt);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, qt, [qt, command_id] {
    qt->Notify(command_id, Notification::kClicked);
  });
}

void RouteCopyToCommand(Dialog& dialog, int id, int command_id) {
  QtDialog* qt = AsQt(dialog);
  QTextEdit* edit = TextView(dialog, id);
  if (qt == nullptr || edit == nullptr) return;
  TextViewExtras::Of(edit, qt)->RouteCopy(command_id);
}

void SetClipboardText(Latin1View latin1) {
  QString text = ToQString(latin1);
  // The clipboard gets "\n" line ends, the form Qt texts use.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QGuiApplication::clipboard()->setText(text);
}

}  // namespace orvalia::platform
