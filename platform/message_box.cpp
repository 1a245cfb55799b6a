#include "platform/message_box.h"

#include <QMessageBox>
#include <QString>

namespace orvalia::platform {

void ShowStartupMessage(std::string_view caption, std::string_view utf8_text) {
  QMessageBox box(
      QMessageBox::Warning,
      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
      QString::fromUtf8(utf8_text.data(),
                        static_cast<qsizetype>(utf8_text.size())),
      QMessageBox::Ok);
  box.exec();
}

}  // namespace orvalia::platform
