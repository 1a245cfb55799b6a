#include "platform/message_box.h"

#include "platform/qt_message_box.h"

namespace orvalia::platform {

void ExecMessageBox(QWidget* owner, QMessageBox::Icon icon,
                    const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void ShowStartupMessage(std::string_view caption, std::string_view utf8_text) {
  ExecMessageBox(
      nullptr, QMessageBox::Warning,
      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
      QString::fromUtf8(utf8_text.data(),
                        static_cast<qsizetype>(utf8_text.size())));
}

}  // namespace orvalia::platform
