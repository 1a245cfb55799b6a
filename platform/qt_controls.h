// The controls a dialog is made of, on Qt's widgets: each tells its
// procedure when the user moves the focus into or out of it, and the lists
// and drop-down lists behave as the program's dialogs expect (rows added
// together, Home and End with nothing selected, a drop-down list opened or
// closed without a notification). Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_CONTROLS_H_
#define ORVALIA_PLATFORM_QT_CONTROLS_H_

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTextEdit>
#include <functional>
#include <utility>

#include "platform/dialog.h"

namespace orvalia::platform {

using NotifyFn = std::function<void(Notification)>;

// A Qt widget that tells its procedure of the focus changes that are the
// user's.
template <typename Base>
class FocusNotifying : public Base {
 public:
  FocusNotifying(QWidget* parent, NotifyFn notify)
      : Base(parent), notify_(std::move(notify)) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    Base::focusInEvent(event);
    FocusCameIn();
    if (TellsFocus(event)) notify_(Notification::kSetFocus);
  }
  void focusOutEvent(QFocusEvent* event) override {
    Base::focusOutEvent(event);
    if (TellsFocus(event)) notify_(Notification::kKillFocus);
  }
  // What a control does when the focus has come in, before it is told.
  virtual void FocusCameIn() {}
  // Whether a focus change is the user's: not the round trip through a
  // combo box's own list.
  virtual bool TellsFocus(const QFocusEvent* event) const {
    return event->reason() != Qt::PopupFocusReason;
  }
  void Notify(Notification notification) { notify_(notification); }

 private:
  NotifyFn notify_;
};

class ListBox : public FocusNotifying<QListWidget> {
 public:
  using FocusNotifying::FocusNotifying;

  // Rows the program adds wait and go into the list together, when the
  // event loop next turns or the list is next used, whichever comes first:
  // a search adds up to 3000 rows one at a time, and one insertion of them
  // all costs a fraction of 3000 insertions with their layouts and paints.
  // Returns the row's index.
  int AddRowSoon(const QString& text);
  void AddPendingRows();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void FocusCameIn() override;
  // The row events go to our own list interface (qt_list_accessible.h),
  // whose rows are not Qt's item view cells.
  void currentChanged(const QModelIndex& current,
                      const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected,
                        const QItemSelection& deselected) override;

 private:
  QStringList pending_;
};

class ComboBox : public FocusNotifying<QComboBox> {
 public:
  ComboBox(QWidget* parent, NotifyFn notify);

  // Opens or closes the list for the program: no notification.
  void ShowListQuietly(bool show);

  void showPopup() override;
  void hidePopup() override;
  // Whether its list is open, as the program and the user left it (Qt's
  // list may still be sliding open).
  bool ListOpen() const { return list_open_; }

  // The open list starts at the selected item, as its first visible row
  // where the list is long enough. With no item selected nothing is
  // highlighted either, and the first Down lands on the first item: the
  // list would otherwise make its first row current when it takes the
  // focus, and Enter would choose that row.
  void ShowSelectionAtTop();

 protected:
  // The keys of the open list: with no row highlighted, Return and Space
  // close it; Tab and Shift+Tab close it, choosing the row highlighted,
  // and go on to the next or the previous control. Qt's list would take
  // none of them.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // While its own list is open the focus goes to the list and back; that
  // is not the user leaving the box.
  bool TellsFocus(const QFocusEvent* event) const override {
    return !list_open_ && FocusNotifying::TellsFocus(event);
  }

 private:
  // The widget after (or before) `from`, this box when none is given, in
  // the focus chain.
  QWidget* NextInTabOrder(bool forward, QWidget* from = nullptr);

  bool quiet_ = false;
  bool list_open_ = false;
};

// A rich text view showing plain text: Qt's plain text view reports two
// lines at one height to a screen reader, whose line review then reads the
// text out of order; this one tells every line where it is.
class MultiLineEdit : public FocusNotifying<QTextEdit> {
 public:
  MultiLineEdit(QWidget* parent, NotifyFn notify)
      : FocusNotifying(parent, std::move(notify)) {
    setAcceptRichText(false);
  }
};

using LineEdit = FocusNotifying<QLineEdit>;

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_CONTROLS_H_
