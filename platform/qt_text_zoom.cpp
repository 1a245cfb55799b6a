#include "platform/qt_text_zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>

#include "platform/view_settings_file.h"

namespace orvalia::platform {
namespace {

// The application's property that holds the settings file's path.
constexpr const char* kViewSettingsProperty = "orvalia-view-settings";

constexpr double kPointsPerStep = 1.0;
// However small the user makes it, text stays readable in shape.
constexpr double kMinPoints = 4.0;

// What a key or a wheel turn asks of the size: a step up or down, back to
// the start, or nothing.
enum class ZoomRequest { kNone, kIn, kOut, kReset };

ZoomRequest RequestOf(const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::ControlModifier)) return ZoomRequest::kNone;
  if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
    return ZoomRequest::kNone;
  }
  switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // the key "+" is on, without Shift
      return ZoomRequest::kIn;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return ZoomRequest::kOut;
    case Qt::Key_0:
      return ZoomRequest::kReset;
    default:
      return ZoomRequest::kNone;
  }
}

// Watches one view for the keys and the wheel, and sizes its text.
class TextZoom : public QObject {
 public:
  explicit TextZoom(QTextEdit& view)
      : QObject(&view),
        view_(view),
        viewport_(view.viewport()),
        base_points_(view.font().pointSizeF()) {
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
    Apply(ReadZoomStep(ViewSettingsFile()));
  }

  void Apply(int step) {
    step_ = step;
    QFont font = view_.font();
    font.setPointSizeF(
        std::max(kMinPoints, base_points_ + step * kPointsPerStep));
    if (font == view_.font()) return;
    if (!view_.isVisible()) {
      view_.setFont(font);
      return;
    }
    // The line at the top stays at the top: a reader who makes the text
    // larger or smaller keeps the place.
    const int top = view_.cursorForPosition(QPoint(0, 0)).position();
    view_.setFont(font);
    QTextCursor at(view_.document());
    at.setPosition(top);
    at.movePosition(QTextCursor::StartOfLine);
    QScrollBar* bar = view_.verticalScrollBar();
    bar->setValue(bar->value() + view_.cursorRect(at).top());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    ZoomRequest request = ZoomRequest::kNone;
    if (watched == &view_ && (event->type() == QEvent::KeyPress ||
                              event->type() == QEvent::ShortcutOverride)) {
      request = RequestOf(*static_cast<QKeyEvent*>(event));
      if (request != ZoomRequest::kNone &&
          event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the key is the view's, before any shortcut
        return true;
      }
    } else if (watched == viewport_ && event->type() == QEvent::Wheel) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      if (wheel->modifiers() & Qt::ControlModifier) {
        const int turn = wheel->angleDelta().y();
        if (turn == 0) return true;
        request = turn > 0 ? ZoomRequest::kIn : ZoomRequest::kOut;
      }
    }
    if (request == ZoomRequest::kNone) {
      return QObject::eventFilter(watched, event);
    }
    Change(request);
    return true;
  }

 private:
  void Change(ZoomRequest request) const {
    int step = 0;
    if (request == ZoomRequest::kIn) step = step_ + 1;
    if (request == ZoomRequest::kOut) step = step_ - 1;
    step = std::clamp(step, kMinZoomStep, kMaxZoomStep);
    // Where the file cannot be written the views still follow, for this
    // start only.
    WriteZoomStep(ViewSettingsFile(), step);
    for (QWidget* widget : QApplication::allWidgets()) {
      for (QObject* child : widget->children()) {
        if (auto* zoom = dynamic_cast<TextZoom*>(child)) zoom->Apply(step);
      }
    }
  }

  QTextEdit& view_;
  // Compared with, never called: events reach the filter while the view
  // is being destroyed, when it is no longer a text view.
  const QObject* viewport_;
  double base_points_;
  int step_ = 0;
};

}  // namespace

void KeepViewSettingsIn(const std::filesystem::path& file) {
  QCoreApplication::instance()->setProperty(
      kViewSettingsProperty, QByteArray::fromStdString(file.native()));
}

std::filesystem::path ViewSettingsFile() {
  return QCoreApplication::instance()
      ->property(kViewSettingsProperty)
      .toByteArray()
      .toStdString();
}

void FollowTextZoom(QTextEdit& view) {
  for (QObject* child : view.children()) {
    if (dynamic_cast<TextZoom*>(child) != nullptr) return;
  }
  new TextZoom(view);
}

}  // namespace orvalia::platform
