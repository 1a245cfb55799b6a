// For shell tests: acts on the next modal dialog from inside its own loop,
// where a test that opens it through a menu command cannot reach it.
#ifndef ORVALIA_TESTS_SUPPORT_WHEN_MODAL_SHOWS_H_
#define ORVALIA_TESTS_SUPPORT_WHEN_MODAL_SHOWS_H_

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace orvalia::testing {

// Calls `act` with the modal dialog as soon as one is up.
inline void WhenModalShows(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start(5);
}

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_WHEN_MODAL_SHOWS_H_
