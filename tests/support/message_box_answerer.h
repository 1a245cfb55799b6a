// For dialog tests: answers every message box that comes up while it lives,
// keeping its text and caption. A dialog shows its boxes from inside a
// command, so a box can only be answered from a timer.
#ifndef ORVALIA_TESTS_SUPPORT_MESSAGE_BOX_ANSWERER_H_
#define ORVALIA_TESTS_SUPPORT_MESSAGE_BOX_ANSWERER_H_

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt_dialog.h"

namespace orvalia::testing {

class MessageBoxAnswerer {
 public:
  struct Box {
    std::string text;     // Latin-1
    std::string caption;  // Latin-1
    QMessageBox::Icon icon;
    QString shown_caption;  // as shown, characters outside Latin-1 too
  };

  MessageBoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      boxes_.push_back({platform::FromQString(box->text()).str(),
                        platform::FromQString(box->windowTitle()).str(),
                        box->icon(), box->windowTitle()});
      box->accept();
    });
    timer_.start(5);
  }

  const std::vector<Box>& boxes() const { return boxes_; }

 private:
  QTimer timer_;
  std::vector<Box> boxes_;
};

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_MESSAGE_BOX_ANSWERER_H_
