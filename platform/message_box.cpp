/*
 * Shows the program's ownerless warning box through QMessageBox with a single OK button,
 * converting its Latin-1 caption and text to QString.
 */
#include "platform/message_box.h"

#include "platform/qt_message_box.h"
#include "platform/qt_text.h"

namespace orvalia::platform {

void ExecMessageBox(QWidget* owner, QMessageBox::Icon icon,
                    const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
  // Blocks input to every window of the program until the box is closed.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void ShowStartupMessage(Latin1View caption, Latin1View text) {
  ExecMessageBox(nullptr, QMessageBox::Warning, ToQString(caption),
                 ToQString(text));
}

}  // namespace orvalia::platform
