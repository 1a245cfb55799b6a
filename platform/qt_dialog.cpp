// Dialog templates made into Qt widgets: the dialog, its controls in Tab
// order, its keys, its end and its pictures. The control operations of the
// dialog procedures are in qt_dialog_operations.cpp.
#include "platform/qt_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>
#include <vector>

#include "platform/qt_accessibility.h"
#include "platform/qt_controls.h"
#include "platform/qt_dialog_font.h"
#include "platform/qt_list_accessible.h"
#include "platform/qt_message_box.h"
#include "platform/qt_picture.h"
#include "platform/qt_single_line.h"
#include "platform/qt_static_text.h"
#include "platform/qt_text.h"
#include "platform/qt_text_zoom.h"

namespace orvalia::platform {

// The accessible-event sink and printer source fall back to the Qt defaults when none is given.
// The font is made from the template's name and points, and units_ is derived from it, so every
// template coordinate below is measured in this dialog's font.
QtDialog::QtDialog(QWidget* owner, const DialogTemplate& dialog_template,
                   DialogProc proc, AccessibleEventSink* events,
                   PrinterSource* printer)
    : QDialog(owner),
      template_(dialog_template),
      proc_(std::move(proc)),
      events_(events != nullptr ? *events : QtAccessibleEvents()),
      printer_(printer != nullptr ? *printer : DefaultPrinterSource()),
      font_(DialogFont(dialog_template.font_name, dialog_template.font_points)),
      units_(DialogUnitsOf(font_)) {
  InstallAccessibleInterfaces();
  setFont(font_);
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  // A title bar needs both caption text and the kCaption style; kSysMenu adds the system menu and
  // close button. For example, kCaption without kSysMenu gives a title with no close box, and a
  // template without kCaption gets no frame at all.
  if (template_.caption != nullptr && (template_.style & kCaption)) {
    flags |= Qt::WindowTitleHint;
    if (template_.style & kSysMenu) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowTitle(ToQString(template_.caption));
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  setWindowFlags(flags);
  setFixedSize(units_.X(template_.width), units_.Y(template_.height));

  // Placed relative to the owner's client area, as the template says.
  QPoint origin;
  // The template's x and y count from the main window's central widget, else from the owner's
  // top-left. With no owner, origin stays (0, 0), so the dialog is placed from the screen's
  // corner.
  if (auto* main = qobject_cast<QMainWindow*>(owner);
      main != nullptr && main->centralWidget() != nullptr) {
    origin = main->centralWidget()->mapToGlobal(QPoint(0, 0));
  } else if (owner != nullptr) {
    origin = owner->mapToGlobal(QPoint(0, 0));
  }
  move(origin + QPoint(units_.X(template_.x), units_.Y(template_.y)));

  // Holds every widget in template order, including those with id -1 that controls_ never records,
  // so accessibility setup sees all of them.
  std::vector<QWidget*> made;
  for (const ControlTemplate& control : template_.controls) {
    made.push_back(CreateControl(control));
  }
  ChainTabStops();
  SetUpAccessibility(*this, made);

  // kInit comes only after every control exists and the tab chain is built, so the procedure can
  // fill and focus controls. It returns false when it has set the focus itself.
  const bool focus_first = proc_(*this, Message{MessageKind::kInit});
  if (focus_first) FocusFirstTabStop();
}

QtDialog::~QtDialog() {
  // Set first, so Notify, End and Open all do nothing from here on. kDestroy still reaches the
  // procedure while its controls exist.
  ended_ = true;  // nothing notifies while the widgets go
  proc_(*this, Message{MessageKind::kDestroy});
  // The controls go now, while this is still a QtDialog: hiding them later,
  // in the base class's destructor, would close a combo box's list and call
  // back into a half-destroyed dialog.
  hide();
  // Emptied before the widgets are deleted, so Control cannot hand out a deleted widget during the
  // deletion.
  controls_.clear();
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* QtDialog::CreateControl(const ControlTemplate& control) {
  const int id = control.id;
  const QRect rect(units_.X(control.x), units_.Y(control.y),
                   units_.X(control.width), units_.Y(control.height));
  const QString text = ToQString(control.text != nullptr ? control.text : "");
  const bool tab_stop = (control.style & kTabStop) != 0;
  // Each control's notifications carry its own template id into the procedure through Notify.
  auto notify = [this, id](Notification n) { Notify(id, n); };
  QWidget* widget = nullptr;

  switch (control.kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefPushButton: {
      auto* button = new QPushButton(text, this);
      // Enter on a focused button clicks it; elsewhere it goes to the
      // template's default button (keyPressEvent), never to one Qt picks.
      button->setAutoDefault(false);
      // If a template has several default buttons, default_id_ keeps the last one in template
      // order.
      if (control.kind == ControlKind::kDefPushButton) {
        button->setDefault(true);
        default_id_ = id;
      }
      connect(button, &QPushButton::clicked, this,
              [notify] { notify(Notification::kClicked); });
      widget = button;
      break;
    }
    case ControlKind::kCheckBox: {
      auto* box = new QCheckBox(text, this);
      connect(box, &QCheckBox::clicked, this,
              [notify] { notify(Notification::kClicked); });
      widget = box;
      break;
    }
    case ControlKind::kStatic: {
      auto* label = new QLabel(text, this);
      // Template text is shown as written; a "<" in it is never taken for markup.
      label->setTextFormat(Qt::PlainText);
      Qt::Alignment align = Qt::AlignTop;
      if (control.style & kAlignCenter) {
        align |= Qt::AlignHCenter;
      } else if (control.style & kAlignRight) {
        align |= Qt::AlignRight;
      } else {
        align |= Qt::AlignLeft;
      }
      label->setAlignment(align);
      widget = label;
      break;
    }
    case ControlKind::kBlackRect:
    case ControlKind::kBlackFrame: {
      // Both kinds use a black palette. The rectangle fills its area, and the frame draws a
      // one-pixel outline only.
      auto* frame = new QFrame(this);
      QPalette palette = frame->palette();
      palette.setColor(QPalette::Window, Qt::black);
      palette.setColor(QPalette::WindowText, Qt::black);
      frame->setPalette(palette);
      if (control.kind == ControlKind::kBlackRect) {
        frame->setAutoFillBackground(true);
      } else {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
      }
      widget = frame;
      break;
    }
    case ControlKind::kEdit: {
      if (control.style & kMultiLine) {
        // Tab moves on through the dialog instead of typing a tab. Wrapping anywhere lets a word
        // longer than the line still wrap.
        auto* edit = new MultiLineEdit(this, notify);
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
        edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit->setTabChangesFocus(true);
        edit->setUndoRedoEnabled(false);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy((control.style & kVScroll)
                                             ? Qt::ScrollBarAlwaysOn
                                             : Qt::ScrollBarAlwaysOff);
        if (control.style & kReadOnly) {
          edit->setReadOnly(true);
          // A read-only edit still takes a keyboard caret and selection, so its text can be moved
          // through by key.
          edit->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                        Qt::TextSelectableByKeyboard);
        }
        if (!(control.style & kBorder)) edit->setFrameStyle(QFrame::NoFrame);
        edit->setPlainText(text);
        FollowTextZoom(*edit);
        widget = edit;
      } else {
        auto* edit = new LineEdit(this, notify);
        edit->setValidator(new SingleLineValidator(edit));
        edit->setReadOnly((control.style & kReadOnly) != 0);
        edit->setFrame((control.style & kBorder) != 0);
        edit->setText(text);
        widget = edit;
      }
      break;
    }
    case ControlKind::kListBox: {
      NotifyFn list_notify = notify;
      // Without kNotify, the procedure hears nothing from the list: selection changes, double
      // clicks and focus changes all go to a no-op.
      if (!(control.style & kNotify)) list_notify = [](Notification) {};
      auto* list = new ListBox(this, list_notify);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      // Every row is one line in one font: the list need not measure each.
      list->setUniformItemSizes(true);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setVerticalScrollBarPolicy((control.style & kVScroll)
                                           ? Qt::ScrollBarAlwaysOn
                                           : Qt::ScrollBarAlwaysOff);
      if (!(control.style & kBorder)) list->setFrameStyle(QFrame::NoFrame);
      connect(list, &QListWidget::itemSelectionChanged, this,
              [list_notify] { list_notify(Notification::kSelChange); });
      connect(list, &QListWidget::itemDoubleClicked, this,
              [list_notify] { list_notify(Notification::kDoubleClick); });
      widget = list;
      break;
    }
    case ControlKind::kComboBox: {
      auto* combo = new ComboBox(this, notify);
      combo->setEditable(false);
      if (auto* rows = qobject_cast<QListView*>(combo->view())) {
        rows->setUniformItemSizes(true);
      }
      // activated comes from the user's choice, or from the Tab handling in ComboBox::eventFilter,
      // not from setCurrentIndex.
      connect(combo, &QComboBox::activated, this,
              [notify] { notify(Notification::kSelChange); });
      widget = combo;
      break;
    }
  }

  widget->setGeometry(rect);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    FitStaticText(*label, font_);
  }
  if (control.kind == ControlKind::kComboBox) {
    // The template's height is the opened list's; the closed box takes
    // one line.
    auto* combo = static_cast<QComboBox*>(widget);
    // The closed height is the box's size hint, capped at 14 dialog units and never under 1 pixel.
    // Example: the template height maps to 200 px, closed is 23 and the font is 16 px high (item
    // 18). Then (200 - 23) / 18 gives 9 visible rows, at least 1.
    const int closed =
        std::min(combo->sizeHint().height(), std::max(units_.Y(14), 1));
    widget->setGeometry(rect.x(), rect.y(), rect.width(), closed);
    const int item = QFontMetrics(font_).height() + 2;
    combo->setMaxVisibleItems(std::max(1, (rect.height() - closed) / item));
    // A list below the box, of the height above: some styles would open
    // every item over the box instead, past the dialog's edge.
    combo->setStyleSheet("QComboBox { combobox-popup: 0; }");
  }
  switch (control.kind) {
    case ControlKind::kStatic:
    case ControlKind::kBlackRect:
    case ControlKind::kBlackFrame:
      widget->setFocusPolicy(Qt::NoFocus);
      // Statics never take the mouse: a frame drawn around buttons lets
      // their clicks through.
      widget->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    default:
      // A control without kTabStop can still be clicked into, but Tab passes it by.
      widget->setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
      break;
  }
  if (control.style & kHidden) widget->hide();
  // Only the first control with a given id is found by it; a later duplicate is created but
  // unreachable through Control and FocusId. Id -1 is never recorded.
  if (id != -1 && !controls_.contains(id)) {
    controls_[id] = widget;
    ids_[widget] = id;
  }
  return widget;
}

void QtDialog::ChainTabStops() {
  // The template's tab_order comes first, then the controls it leaves out, in template order.
  // Example: tab_order {3, 1} with controls 1, 2, 3 gives 3, 1, 2. Unknown ids and never-focused
  // widgets are skipped without breaking the chain.
  std::vector<int> order(template_.tab_order.begin(),
                         template_.tab_order.end());
  for (const ControlTemplate& control : template_.controls) {
    if (std::find(order.begin(), order.end(), control.id) == order.end()) {
      order.push_back(control.id);
    }
  }
  QWidget* previous_stop = nullptr;
  for (int id : order) {
    QWidget* widget = id == -1 ? nullptr : Control(id);
    if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous_stop != nullptr) setTabOrder(previous_stop, widget);
    previous_stop = widget;
  }
}

void QtDialog::FocusFirstTabStop() {
  // Goes by template order, not by the tab chain: the first visible control with kTabStop gets the
  // focus.
  for (const ControlTemplate& control : template_.controls) {
    if ((control.style & kTabStop) && !(control.style & kHidden)) {
      if (QWidget* widget = Control(control.id)) {
        widget->setFocus(Qt::TabFocusReason);
        return;
      }
    }
  }
}

QWidget* QtDialog::Control(int id) const {
  auto it = controls_.find(id);
  if (it == controls_.end()) return nullptr;
  // A list is used as it stands with every row added so far.
  if (auto* list = dynamic_cast<ListBox*>(it->second)) list->AddPendingRows();
  return it->second;
}

void QtDialog::Notify(int id, Notification notification) {
  // No command reaches the procedure once End has run or the dialog is being destroyed.
  if (ended_) return;
  proc_(*this, Message{MessageKind::kCommand, id, notification});
}

void QtDialog::Open() {
  if (ended_) return;
  show();
  raise();
  activateWindow();
}

int QtDialog::RunModal() {
  // If End ran before this, for instance during kInit, the dialog is never shown and the stored
  // result comes back at once.
  if (ended_) return result_;
  setWindowModality(Qt::ApplicationModal);
  exec();
  return result_;
}

void* QtDialog::NativeHandle() const {
  return static_cast<QWidget*>(const_cast<QtDialog*>(this));
}

void QtDialog::End(int result) {
  // Only the first End counts. done is called only when the dialog is showing; before exec, the
  // stored result_ is what RunModal returns.
  if (ended_) return;
  ended_ = true;
  result_ = result;
  if (isVisible()) done(result);
}

int QtDialog::FocusId() const {
  // Walks up from the focus widget, so focus on a control's inner child still maps to that
  // control's id. The walk stops at the dialog, and 0 means no control with an id has the focus.
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    auto it = ids_.find(widget);
    if (it != ids_.end()) return it->second;
    if (widget == this) break;
  }
  return 0;
}

int QtDialog::ShowMessageBox(Latin1View text, Latin1View caption,
                             MessageBoxStyle style) {
  return ShowBox(ToQString(text), ToQString(caption), style);
}

int QtDialog::ShowMessageBoxTitledBy(Latin1View text, int field_id,
                                     MessageBoxStyle style) {
  // The box's title is the text of the single-line edit `field_id`, or empty when that id is no
  // such edit.
  auto* line = qobject_cast<QLineEdit*>(Control(field_id));
  return ShowBox(ToQString(text), line != nullptr ? line->text() : QString(),
                 style);
}

int QtDialog::ShowBox(const QString& text, const QString& caption,
                      MessageBoxStyle style) {
  // The warning icon shows only when every kMbIconExclamation bit is set. The result is kIdOk for
  // every style.
  ExecMessageBox(this,
                 (style & kMbIconExclamation) == kMbIconExclamation
                     ? QMessageBox::Warning
                     : QMessageBox::NoIcon,
                 caption, text);
  return kIdOk;
}

void QtDialog::DrawPicture(const Picture& picture, int x, int y, int width,
                           int height) {
  // Pictures are drawn only while the procedure handles kPaint, the one time painter_ is set.
  if (painter_ == nullptr) return;
  // Crops the picture to width by height from its top-left, then shrinks it, keeping its
  // proportions, to the room left.
  QImage image = ToQImage(picture).copy(0, 0, width, height);
  const QSize room = PictureRoom(size(), QPoint(x, y));
  if (image.width() > room.width() || image.height() > room.height()) {
    image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  painter_->drawImage(QPoint(x, y), image);
}

QSize PictureRoom(QSize client, QPoint at) {
  // The width leaves the left margin free on both sides, and the height runs to the bottom.
  // Example: client 400 x 300, at (20, 50), gives 360 x 250; each side is at least 1.
  return QSize(std::max(1, client.width() - 2 * at.x()),
               std::max(1, client.height() - at.y()));
}

void QtDialog::keyPressEvent(QKeyEvent* event) {
  // Keys no control took: Escape is the cancel command, Enter the focused
  // push button's, else the default push button's, else 1.
  switch (event->key()) {
    case Qt::Key_Escape:
      event->accept();
      Notify(kIdCancel, Notification::kClicked);
      return;
    case Qt::Key_Enter:
    case Qt::Key_Return: {
      event->accept();
      int id = default_id_ != 0 ? default_id_ : kIdOk;
      if (qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr) {
        // A focused button without an id gives 0 from FocusId, so Enter falls back to the default
        // button, or to kIdOk.
        if (int focused = FocusId(); focused != 0) id = focused;
      }
      Notify(id, Notification::kClicked);
      return;
    }
    default:
      QDialog::keyPressEvent(event);
  }
}

void QtDialog::closeEvent(QCloseEvent* event) {
  // The close box and Alt+F4 send the cancel command; the procedure decides.
  event->ignore();
  Notify(kIdCancel, Notification::kClicked);
}

void QtDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // The painter lives on this stack frame, so painter_ is cleared before it goes.
  painter_ = &painter;
  proc_(*this, Message{MessageKind::kPaint});
  painter_ = nullptr;
  // The border is drawn after the procedure's pictures, so it lies over them. It is an outer black
  // line and a two-pixel navy line inset by 2.
  if (!(template_.style & kCaption) && (template_.style & kModalFrame)) {
    // A modal frame without a caption bar: the border that no window
    // manager draws for such a window.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.drawRect(rect().adjusted(2, 2, -2, -2));
  }
}

int RunModalDialog(Window* owner, const DialogTemplate& dialog_template,
                   DialogProc proc) {
  // The owner's native handle is taken as a QWidget, as QtDialog::NativeHandle returns one.
  QWidget* parent =
      owner != nullptr ? static_cast<QWidget*>(owner->NativeHandle()) : nullptr;
  // The dialog lives on the stack: on return its destructor sends kDestroy and deletes the
  // controls.
  QtDialog dialog(parent, dialog_template, std::move(proc));
  return dialog.RunModal();
}

}  // namespace orvalia::platform
