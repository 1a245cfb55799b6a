// The single-line field's interface. Qt 6.4's own, asked for the word or
// sentence at the end of the text, loops for ever; this one answers every
// question a screen reader asks of a field.
#include "platform/qt_accessible_line_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/qt_accessible_template.h"

namespace orvalia::platform {
namespace {

// Text segments of a single line, by character, word or sentence: the pieces
// between the item edges QTextBoundaryFinder finds (a word, the spaces
// between two words), as Qt's multi-line views give them. An offset at the
// very end belongs to the last word or sentence; there is no character there.

struct Segment {
  // -1 in both fields marks "no segment", so a plain {} means there is none; TextOf hands these
  // -1s to the caller with an empty string.
  int start = -1;
  int end = -1;
};

// Only a boundary that starts or ends an item counts as a segment edge; any other boundary the
// finder stops at is passed over by the loops of SegmentAt.
bool AtItemEdge(const QTextBoundaryFinder& finder) {
  return (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem |
                                      QTextBoundaryFinder::EndOfItem)) != 0;
}

Segment SegmentAt(const QString& text, int offset,
                  QAccessible::TextBoundaryType boundary) {
  const int length = static_cast<int>(text.size());
  // An offset of -1 is taken as the end, so -1 on "ab" acts as offset 2; any other negative
  // offset, or one past the length, gives no segment.
  if (offset == -1) offset = length;  // -1 stands for the end
  if (offset < 0 || offset > length) return {};
  QTextBoundaryFinder::BoundaryType type;
  switch (boundary) {
    // Graphemes, so a letter with a combining mark counts as one character.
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
  // There is no character at the end, so a character query there gives the empty segment {length,
  // length}. A word or sentence query steps back one so the last item is found: "ab cd" at 5 is
  // looked up at 4.
  if (offset == length) {
    if (type == QTextBoundaryFinder::Grapheme || length == 0) {
      return {length, length};
    }
    --offset;
  }
  // Walks back to the start of the item holding `offset`, then forward to its end. For "ab cd" at
  // 1: back to 0, forward to the end of "ab" at 2, giving {0, 2}; at 4 it gives {3, 5}, "cd".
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
  // If no boundary follows, the segment runs to the end of the text.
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
  // The segment before is the one holding the character just before the current start: for "ab cd"
  // at 4, {3, 5} leads to 2 and so to the space {2, 3}. The first segment, or an invalid one, has
  // nothing before it.
  const Segment at = SegmentAt(text, offset, boundary);
  if (at.start <= 0) return {};
  return SegmentAt(text, at.start - 1, boundary);
}

Segment SegmentAfter(const QString& text, int offset,
                     QAccessible::TextBoundaryType boundary) {
  const Segment at = SegmentAt(text, offset, boundary);
  // A segment reaching the end has nothing after it; otherwise the next one begins where this one
  // ends.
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

  // The static_casts pick the right base subobject of this multiply derived class; a plain cast of
  // `this` would give the wrong address for at least one interface.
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
    // The value is what the field shows, so a screen reader is not given a password's characters.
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
    // Any mode other than Normal echo, not only Password, marks the field as a password field.
    if (Edit()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    return state;
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // A line edit has at most one selection: any index but 0, or no selected text, reads as the
    // empty range 0..0.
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
  // Clamped offsets; an end before the start makes a negative length, which QLineEdit selects
  // backward.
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
  // The offset equal to the length is allowed, for the caret after the last character, and gets a
  // width of 1.
  QRect characterRect(int offset) const override {
    const QString shown = Shown();
    if (offset < 0 || offset > shown.size()) return {};
    // Measured from the caret, which knows where the scrolled text stands.
    const QRect caret =
        Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(Edit()->font());
    // Prefix widths relative to the caret cancel out the scrolling. With the caret after 3
    // characters at x 40, offset 5 lands at 40 plus the width of characters 3 and 4.
    const int x =
        caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
        metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
    const int width =
        offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
    // The caret rectangle is in the field's coordinates, so the point is mapped to the screen.
    return QRect(Edit()->mapToGlobal(QPoint(x, caret.y())),
                 QSize(std::max(width, 1), caret.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  // Moving the caret to the end and then the start has the field scroll toward each, leaving the
  // caret, and the start, in view.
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
    // An end before the start removes nothing: start 5, end 2 inserts at 5.
    end = std::max(start, Clamped(end));
    const QString inserted = OneLine(text);
    Edit()->setText(Edit()->text().replace(start, end - start, inserted));
    // The caret ends just after the inserted text, as after typing it.
    Edit()->setCursorPosition(start + static_cast<int>(inserted.size()));
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
  // For any echo mode but Normal this is the field's display text rather than what it holds, and
  // every offset of this interface counts in it.
  QString Shown() const {
    return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text()
                                                   : Edit()->displayText();
  }
  // Offsets run from 0 to the length inclusive, the last being the position after the final
  // character.
  int Clamped(int offset) const {
    return std::clamp(offset, 0, characterCount());
  }
  // What comes in from a screen reader stays on one line, as a typed term.
  static QString OneLine(QString text) {
    // Each CR and each LF becomes its own space, so "a\r\nb" becomes "a  b" with two spaces.
    for (QChar& c : text) {
      if (c == u'\r' || c == u'\n') c = u' ';
    }
    return text;
  }
};

}  // namespace

// Returned to Qt's factory lookup, which keeps this interface for `field` from then on.
QAccessibleInterface* MakeLineEditAccessible(QLineEdit* field) {
  return new LineEditAccessible(field);
}

}  // namespace orvalia::platform
