#include "platform/qt_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "platform/announcement.h"
#include "platform/qt_accessibility.h"
#include "platform/qt_template_dialog.h"
#include "platform/qt_text.h"

namespace orvalia::platform {
namespace {

// How often words held back while a message box stands over the dialog
// look again whether it is gone.
constexpr int kModalRecheckMs = 100;

// A notification of no size: a screen reader reads out its text when it
// is told the notification shows, as it does a status line. Hidden until
// it has words: shown empty it would be read out empty.
class Announcer : public QLabel {
 public:
  explicit Announcer(QWidget* dialog) : QLabel(dialog) {
    // Spoken as a notification in any window, a template dialog or not:
    // the interfaces that make it one are ours.
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("orvalia_announcer"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  static Announcer* Of(QWidget& dialog) {
    for (QObject* child : dialog.children()) {
      if (auto* announcer = dynamic_cast<Announcer*>(child)) return announcer;
    }
    return new Announcer(&dialog);
  }

  // Words said while the program handles one message are said together,
  // in their order.
  void Say(const QString& words) {
    const bool pending = !words_.isEmpty();
    words_ = pending ? words_ + QStringLiteral(". ") + words : words;
    if (pending) return;
    QTimer::singleShot(0, this, [this] { Deliver(); });
  }

 private:
  // A message box over the dialog has the focus and is being read: the
  // words wait until it is gone, or a screen reader would say them in
  // the middle of the box.
  bool Covered() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->window() != window();
  }

  void Deliver() {
    if (Covered()) {
      QTimer::singleShot(kModalRecheckMs, this, [this] { Deliver(); });
      return;
    }
    setText(words_);
    words_.clear();
    if (isHidden()) {
      ShowTellingSink(*this);
      return;
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    TellAccessible(shown);
  }

  QString words_;
};

// Stands outside the dialog, under the application: a screen reader reads
// out the dialog's name and role before a notification inside it, at every
// announcement.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(QWidget* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(qApp);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      return static_cast<QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }
};

}  // namespace

bool IsAnnouncer(const QObject* object) {
  return dynamic_cast<const Announcer*>(object) != nullptr;
}

QAccessibleInterface* MakeAnnouncerAccessible(QObject* object) {
  auto* announcer = dynamic_cast<Announcer*>(object);
  return announcer != nullptr ? new AnnouncerAccessible(announcer) : nullptr;
}

void AnnounceText(TemplateDialog& dialog, const QString& words) {
  if (!words.isEmpty()) Announcer::Of(*dialog.Widget())->Say(words);
}

void AnnounceInWindow(QWidget& window, const QString& words) {
  if (!words.isEmpty()) Announcer::Of(window)->Say(words);
}

QString LastAnnouncement(const QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* announcer = dynamic_cast<Announcer*>(child)) {
      return announcer->text();
    }
  }
  return {};
}

void Announce(Dialog& dialog, Latin1View latin1) {
  if (auto* shown = dynamic_cast<TemplateDialog*>(&dialog)) {
    AnnounceText(*shown, ToQString(latin1));
  }
}

}  // namespace orvalia::platform
