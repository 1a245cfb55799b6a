// The accessible side of the dialogs. Qt describes most widgets well; the
// interfaces here replace its own where a screen reader would otherwise hear
// too little or too much (a dialog's hidden controls, a category marker, a
// status line, a drop-down list's name) or hang the program (the text of a
// single-line field: Qt 6.4's, asked for the word or sentence at the end of
// the text, loops for ever).
#include "platform/qt_accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/qt_dialog.h"
#include "platform/qt_list_accessible.h"

namespace orvalia::platform {
namespace {

// --------------------------------------------------------------------------
// Where the template says something about a widget.

QtDialog* DialogOf(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget != nullptr ? dynamic_cast<QtDialog*>(widget->parentWidget())
                           : nullptr;
}

const ControlTemplate* TemplateOf(const QWidget* widget) {
  const QtDialog* dialog = DialogOf(widget);
  if (dialog == nullptr) return nullptr;
  for (const ControlTemplate& control : dialog->Template().controls) {
    if (control.id != -1 && dialog->Control(control.id) == widget) {
      return &control;
    }
  }
  return nullptr;
}

const ControlTemplate* TemplateOf(const QtDialog& dialog, int id) {
  for (const ControlTemplate& control : dialog.Template().controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

// A control the program never shows (the print layout edit) is no part of
// the dialog a screen reader walks through.
bool IsOffstage(const QWidget* widget) {
  const ControlTemplate* control = TemplateOf(widget);
  return control != nullptr && (control->style & kHidden) != 0;
}

// Marks a static that labels a control for the eye alone (most such statics
// have no id to find their template by).
constexpr char kEyeLabel[] = "orvalia_eye_label";

// What the eye alone needs: a black rule or frame, a marker beside a button
// (its checked state tells a screen reader the same), a static whose text
// is the description of a control, and a blank static. A screen reader
// reads out every static of a dialog no label relation ties to a control
// before each announcement in it.
bool IsDecoration(const QWidget* widget) {
  if (widget->metaObject() == &QFrame::staticMetaObject) return true;
  if (const auto* label = qobject_cast<const QLabel*>(widget);
      label != nullptr && IsBlank(label->text())) {
    return true;
  }
  const ControlTemplate* control = TemplateOf(widget);
  if (widget->property(kEyeLabel).toBool()) return true;
  return control != nullptr &&
         (control->link == AccessibleLink::kMarksChecked ||
          control->link == AccessibleLink::kDescribes);
}

// Whether a category button is the checked one, as the ">" marker beside it
// shows; nullopt for a button no marker stands beside.
std::optional<bool> CheckedByMarker(const QWidget* button) {
  const QtDialog* dialog = DialogOf(button);
  const ControlTemplate* control = TemplateOf(button);
  if (dialog == nullptr || control == nullptr) return std::nullopt;
  for (const ControlTemplate& marker : dialog->Template().controls) {
    if (marker.link == AccessibleLink::kMarksChecked &&
        marker.link_id == control->id) {
      const auto* label =
          qobject_cast<const QLabel*>(dialog->Control(marker.id));
      return label != nullptr && !IsBlank(label->text());
    }
  }
  return std::nullopt;
}

bool IsLiveStatus(const QWidget* label) {
  const ControlTemplate* control = TemplateOf(label);
  return control != nullptr && control->link == AccessibleLink::kLiveStatus;
}

QString WithoutMnemonic(QString text) {
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size();
       at = text.indexOf(u'&', at + 1)) {
    text.remove(at, 1);  // "&&" leaves one "&", skipped by the next search
  }
  return text;
}

// --------------------------------------------------------------------------
// Text segments of a single line, by character, word or sentence: the pieces
// between the item edges QTextBoundaryFinder finds (a word, the spaces
// between two words), as Qt's multi-line views give them. An offset at the
// very end belongs to the last word or sentence; there is no character there.

struct Segment {
  int start = -1;
  int end = -1;
};

bool AtItemEdge(const QTextBoundaryFinder& finder) {
  return (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem |
                                      QTextBoundaryFinder::EndOfItem)) != 0;
}

Segment SegmentAt(const QString& text, int offset,
                  QAccessible::TextBoundaryType boundary) {
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;  // -1 stands for the end
  if (offset < 0 || offset > length) return {};
  QTextBoundaryFinder::BoundaryType type;
  switch (boundary) {
    case QAccessible::CharBoundary:
      type = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      type = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      type = QTextBoundaryFinder::Sentence;
      break;
    default:  // one line, one paragraph, the whole text
      return {0, length};
  }
  if (offset == length) {
    if (type == QTextBoundaryFinder::Grapheme || length == 0) {
      return {length, length};
    }
    --offset;
  }
  QTextBoundaryFinder finder(type, text);
  finder.setPosition(offset);
  // Every step moves strictly back or forward, or reports that there is no
  // further boundary: both loops end.
  while (finder.position() > 0 && !AtItemEdge(finder)) {
    if (finder.toPreviousBoundary() < 0) {
      finder.setPosition(0);
      break;
    }
  }
  const int start = static_cast<int>(finder.position());
  int end = length;
  for (qsizetype next; (next = finder.toNextBoundary()) >= 0;) {
    if (next >= length || AtItemEdge(finder)) {
      end = static_cast<int>(next);
      break;
    }
  }
  return {start, end};
}

Segment SegmentBefore(const QString& text, int offset,
                      QAccessible::TextBoundaryType boundary) {
  const Segment at = SegmentAt(text, offset, boundary);
  if (at.start <= 0) return {};
  return SegmentAt(text, at.start - 1, boundary);
}

Segment SegmentAfter(const QString& text, int offset,
                     QAccessible::TextBoundaryType boundary) {
  const Segment at = SegmentAt(text, offset, boundary);
  if (at.start < 0 || at.end >= text.size()) return {};
  return SegmentAt(text, at.end, boundary);
}

QString TextOf(const QString& text, const Segment& segment, int* start,
               int* end) {
  *start = segment.start;
  *end = segment.end;
  if (segment.start < 0) return {};
  return text.mid(segment.start, segment.end - segment.start);
}

// --------------------------------------------------------------------------
// The single-line field.

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && !Edit()->isReadOnly()) {
      Edit()->setText(OneLine(text));
    } else {
      QAccessibleWidget::setText(t, text);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    if (Edit()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    if (Edit()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    return state;
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start = static_cast<int>(Edit()->selectionStart());
    *end = *start + static_cast<int>(Edit()->selectionLength());
  }
  int selectionCount() const override {
    return Edit()->hasSelectedText() ? 1 : 0;
  }
  void addSelection(int start, int end) override {
    setSelection(0, start, end);
  }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    start = Clamped(start);
    end = Clamped(end);
    Edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override {
    Edit()->setCursorPosition(Clamped(position));
  }
  QString text(int start, int end) const override {
    const QString shown = Shown();
    start = Clamped(start);
    end = Clamped(end);
    return start < end ? shown.mid(start, end - start) : QString();
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                           int* start, int* end) const override {
    const QString shown = Shown();
    return TextOf(shown, SegmentBefore(shown, offset, boundary), start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                          int* start, int* end) const override {
    const QString shown = Shown();
    return TextOf(shown, SegmentAfter(shown, offset, boundary), start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                       int* start, int* end) const override {
    const QString shown = Shown();
    return TextOf(shown, SegmentAt(shown, offset, boundary), start, end);
  }
  int characterCount() const override {
    return static_cast<int>(Shown().size());
  }
  QRect characterRect(int offset) const override {
    const QString shown = Shown();
    if (offset < 0 || offset > shown.size()) return {};
    // Measured from the caret, which knows where the scrolled text stands.
    const QRect caret =
        Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(Edit()->font());
    const int x =
        caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
        metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    const int width =
        offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
    return QRect(Edit()->mapToGlobal(QPoint(x, caret.y())),
                 QSize(std::max(width, 1), caret.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    Edit()->setCursorPosition(Clamped(end));
    Edit()->setCursorPosition(Clamped(start));
  }
  QString attributes(int offset, int* start, int* end) const override {
    // One run of plain text.
    (void)offset;
    *start = 0;
    *end = characterCount();
    return {};
  }

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override {
    replaceText(offset, offset, text);
  }
  void replaceText(int start, int end, const QString& text) override {
    if (Edit()->isReadOnly()) return;
    start = Clamped(start);
    end = std::max(start, Clamped(end));
    const QString inserted = OneLine(text);
    Edit()->setText(Edit()->text().replace(start, end - start, inserted));
    Edit()->setCursorPosition(start + static_cast<int>(inserted.size()));
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
  QString Shown() const {
    return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text()
                                                   : Edit()->displayText();
  }
  int Clamped(int offset) const {
    return std::clamp(offset, 0, characterCount());
  }
  // What comes in from a screen reader stays on one line, as a typed term.
  static QString OneLine(QString text) {
    for (QChar& c : text) {
      if (c == u'\r' || c == u'\n') c = u' ';
    }
    return text;
  }
};

// --------------------------------------------------------------------------
// A dialog: its reachable controls, without those it never shows.

class DialogAccessible : public QAccessibleWidget {
 public:
  explicit DialogAccessible(QtDialog* dialog)
      : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  int childCount() const override {
    return static_cast<int>(Reachable().size());
  }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Reachable();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(
        Reachable().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Reachable() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !IsOffstage(child) &&
          !IsDecoration(child)) {
        children.append(child);
      }
    }
    return children;
  }
};

// --------------------------------------------------------------------------
// A push button of a dialog: as Qt's own, and checked when the template's
// marker beside it says so. Such a button is one of a set of which one is
// current: a radio button to a screen reader, which says whether it is the
// checked one (for a push button's checked state it says nothing).

class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QPushButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::Role role() const override {
    return CheckedByMarker(Button()).has_value() ? QAccessible::RadioButton
                                                 : QAccessible::Button;
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = Button()->accessibleName();
        // "&Fechar " is "Fechar": no mnemonic mark, no trailing space.
        return name.isEmpty() ? WithoutMnemonic(Button()->text()).trimmed()
                              : name;
      }
      case QAccessible::Accelerator:
        return QKeySequence::mnemonic(Button()->text())
            .toString(QKeySequence::NativeText);
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    state.defaultButton = Button()->isDefault();
    if (const std::optional<bool> checked = CheckedByMarker(Button())) {
      state.checkable = true;
      state.checked = *checked;
    }
    return state;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Button()->isEnabled()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      if (Button()->isEnabled()) Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) {
      const QKeySequence key = QKeySequence::mnemonic(Button()->text());
      if (!key.isEmpty()) return {key.toString(QKeySequence::NativeText)};
      return {};
    }
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

// --------------------------------------------------------------------------
// A drop-down list of a dialog (never editable): as Qt's own, but named for
// what it holds and then the chosen item ("Tópicos: Em perigo"), the chosen
// item also its value. Qt's own is named by the chosen item alone, and the
// template's name is lost as soon as an item is chosen; screen readers say
// only the name of a focused drop-down list, not its value.

class ComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* combo)
      : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view())
                      : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Combo()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = Combo()->accessibleName();
        const QString chosen = Combo()->currentText();
        if (name.isEmpty() || chosen.isEmpty()) return name + chosen;
        return name + QStringLiteral(": ") + chosen;
      }
      case QAccessible::Value:
        return Combo()->currentText();
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Combo()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} +
           QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (Combo()->view()->isVisible()) {
        Combo()->hidePopup();
      } else {
        Combo()->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// --------------------------------------------------------------------------
// A static of a dialog: named by its text. A status line is a notification,
// which screen readers read out when it is shown; always one, even while
// blank, since screen readers keep the role they first learnt.

class StaticAccessible : public QAccessibleWidget {
 public:
  explicit StaticAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return IsLiveStatus(widget()) ? QAccessible::Notification
                                  : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? Label()->text() : name;
    }
    return QAccessibleWidget::text(t);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && Label()->buddy() != nullptr) {
      if (QAccessibleInterface* buddy =
              QAccessible::queryAccessibleInterface(Label()->buddy())) {
        related.append({buddy, QAccessible::Labelled});
      }
    }
    return related;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// Qt asks the factories it was given, newest first, before its own, for
// every class of an object from the most derived up.
QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QLineEdit")) {
    return new LineEditAccessible(static_cast<QLineEdit*>(object));
  }
  if (class_name == QLatin1String("QDialog")) {
    if (auto* dialog = dynamic_cast<QtDialog*>(object)) {
      return new DialogAccessible(dialog);
    }
    return nullptr;
  }
  if (DialogOf(object) == nullptr) return nullptr;
  if (class_name == QLatin1String("QPushButton")) {
    return new ButtonAccessible(static_cast<QPushButton*>(object));
  }
  if (class_name == QLatin1String("QComboBox") &&
      !static_cast<QComboBox*>(object)->isEditable()) {
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
  }
  if (class_name == QLatin1String("QLabel")) {
    if (QAccessibleInterface* announcer = MakeAnnouncerAccessible(object)) {
      return announcer;
    }
    return new StaticAccessible(static_cast<QLabel*>(object));
  }
  if (class_name == QLatin1String("QListWidget")) {
    return MakeListAccessible(static_cast<QListWidget*>(object));
  }
  return nullptr;
}

// --------------------------------------------------------------------------
// What follows from a static's text.

std::function<void(QAccessibleEvent&)>& Observer() {
  static std::function<void(QAccessibleEvent&)> observer;
  return observer;
}

void Tell(QAccessibleEvent& event) {
  if (Observer()) Observer()(event);
  QAccessible::updateAccessibility(&event);
}

void Describe(const QtDialog& dialog, const ControlTemplate& label) {
  QWidget* described = dialog.Control(label.link_id);
  const auto* static_text =
      qobject_cast<const QLabel*>(dialog.Control(label.id));
  if (described == nullptr || static_text == nullptr) return;
  QString description;
  if (!IsBlank(static_text->text())) {
    description = static_text->text().trimmed();
    if (label.accessible_name != nullptr) {
      description =
          ToQString(label.accessible_name) + QStringLiteral(": ") + description;
    }
  }
  if (described->accessibleDescription() == description) return;
  described->setAccessibleDescription(description);
  QAccessibleEvent changed(described, QAccessible::DescriptionChanged);
  Tell(changed);
}

// How long a status line stands before it is read out. A screen reader
// reads the line's text when it comes to the event, not the text it was
// told about: "AGUARDE ..." told while a short search turns the event loop
// would be heard as the count, and then the count again.
constexpr int kStatusSettleMs = 250;

// Read out once the line has stood a moment: a search that shows
// "AGUARDE ..." and then the count within it is heard with the count. A
// blank status line is hidden (a screen reader would read out an empty
// notification with the dialog) and shows again with its text.
void Announce(QLabel* label) {
  static constexpr char kPending[] = "orvalia_announcement_pending";
  if (label->property(kPending).toBool()) return;
  label->setProperty(kPending, true);
  QTimer::singleShot(kStatusSettleMs, label, [label] {
    label->setProperty(kPending, false);
    if (IsBlank(label->text())) return;
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    if (label->isHidden()) {
      // Qt tells a screen reader itself as the line shows.
      label->show();
      TellObserver(shown);
      return;
    }
    Tell(shown);
  });
}

}  // namespace

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&Factory); });
}

void SetUpAccessibility(QtDialog& dialog, const std::vector<QWidget*>& made) {
  const DialogTemplate& t = dialog.Template();
  for (std::size_t i = 0; i < t.controls.size() && i < made.size(); ++i) {
    const ControlTemplate& control = t.controls[i];
    auto* label = qobject_cast<QLabel*>(made[i]);
    if (label == nullptr) continue;
    if (control.link == AccessibleLink::kLabels) {
      // Qt relates a label and its buddy both ways.
      label->setBuddy(dialog.Control(control.link_id));
    } else if (control.link == AccessibleLink::kLabelsByEye) {
      label->setProperty(kEyeLabel, true);
    }
  }
  if (t.accessible_name != nullptr) {
    dialog.setAccessibleName(ToQString(t.accessible_name));
  }
  if (t.accessible_description != nullptr) {
    dialog.setAccessibleDescription(ToQString(t.accessible_description));
  }
  for (const ControlTemplate& control : t.controls) {
    QWidget* widget = dialog.Control(control.id);
    if (widget == nullptr) continue;
    if (control.accessible_name != nullptr &&
        qobject_cast<QLabel*>(widget) == nullptr) {
      widget->setAccessibleName(ToQString(control.accessible_name));
    }
    if (control.link == AccessibleLink::kDescribes) Describe(dialog, control);
    if (control.link == AccessibleLink::kLiveStatus) {
      if (auto* label = qobject_cast<QLabel*>(widget);
          label != nullptr && IsBlank(label->text())) {
        label->hide();
      }
    }
  }
}

void StaticTextSet(QtDialog& dialog, int id, const QString& before) {
  const ControlTemplate* control = TemplateOf(dialog, id);
  auto* label = qobject_cast<QLabel*>(dialog.Control(id));
  if (control == nullptr || label == nullptr) return;
  switch (control->link) {
    case AccessibleLink::kNone:
    case AccessibleLink::kLabels:
    case AccessibleLink::kLabelsByEye:
      break;
    case AccessibleLink::kDescribes:
      if (label->text() != before) Describe(dialog, *control);
      break;
    case AccessibleLink::kMarksChecked:
      if (QWidget* button = dialog.Control(control->link_id);
          button != nullptr && IsBlank(label->text()) != IsBlank(before)) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(button, checked);
        Tell(event);
      }
      break;
    case AccessibleLink::kLiveStatus:
      if (IsBlank(label->text())) {
        label->hide();
        break;
      }
      // Every setting is news, even of the same text: a search that stops
      // again shows "AGUARDE ..." again.
      Announce(label);
      break;
  }
}

void ListFocused(QListWidget& list) {
  // The focus event Qt sends for an item when the current row changes;
  // coming into the list changes no row, so Qt sends none. After Qt's own
  // for the list, or the list's would be the last word.
  QTimer::singleShot(0, &list, [&list] {
    if (list.currentItem() == nullptr) return;
    TellRowCurrent(list, list.currentRow());
  });
}

void ObserveAccessibleEvents(std::function<void(QAccessibleEvent&)> observer) {
  Observer() = std::move(observer);
}

void TellAccessible(QAccessibleEvent& event) { Tell(event); }

void TellObserver(QAccessibleEvent& event) {
  if (Observer()) Observer()(event);
}

void ComboChoiceChanged(QComboBox& combo) {
  // Its name and value say the item. A screen reader that ignores both for
  // a drop-down list (it looks for a selection interface Qt does not give
  // one) hears the item as an announcement.
  QAccessibleEvent named(&combo, QAccessible::NameChanged);
  Tell(named);
  QAccessibleValueChangeEvent value(&combo, combo.currentText());
  Tell(value);
  if (QtDialog* dialog = DialogOf(&combo)) {
    AnnounceText(*dialog, combo.currentText());
  }
}

}  // namespace orvalia::platform
