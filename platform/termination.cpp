#include "platform/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>

namespace orvalia::platform {

namespace {

// The write end of the pipe the signal handler wakes the event loop
// through: a handler may do little more than write(2), so it needs a
// process-wide place to find it.
volatile sig_atomic_t wake_fd = -1;

// A dialog ends once its procedure has returned to the dialog's loop, so
// the next window is closed a moment later.
constexpr int kCloseNextAfterMs = 20;

// Closes the topmost modal dialog or message box, one at a time, as its
// close box would; once none is left, the other windows, the main window
// among them, whose end ends the program. It keeps at it until the program
// has ended: a signal that comes during start-up finds a message box and
// later the splash, before the main window is there to close.
void CloseEveryWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();
  } else {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) window->close();
    }
  }
  QTimer::singleShot(kCloseNextAfterMs, &CloseEveryWindow);
}

void OnTerminate(int) {
  const int saved_errno = errno;
  if (wake_fd >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = write(wake_fd, &byte, 1);
  }
  errno = saved_errno;
}

}  // namespace

struct TerminationCloser::Impl {
  int fds[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
};

TerminationCloser::TerminationCloser() : impl_(new Impl) {
  if (pipe2(impl_->fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  impl_->notifier =
      std::make_unique<QSocketNotifier>(impl_->fds[0], QSocketNotifier::Read);
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated,
                   [fd = impl_->fds[0]] {
                     char bytes[16];
                     while (read(fd, bytes, sizeof bytes) > 0) {
                     }
                     CloseEveryWindow();
                   });
  wake_fd = impl_->fds[1];
  struct sigaction action = {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
}

TerminationCloser::~TerminationCloser() {
  signal(SIGTERM, SIG_DFL);
  wake_fd = -1;
  impl_->notifier.reset();
  for (int fd : impl_->fds) {
    if (fd >= 0) close(fd);
  }
}

}  // namespace orvalia::platform
