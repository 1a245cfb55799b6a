// The one way the program shows a message box, for the functions of the
// layer that show one (dialogs, the main window, start-up). Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_MESSAGE_BOX_H_
#define ORVALIA_PLATFORM_QT_MESSAGE_BOX_H_

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace orvalia::platform {

// Shows `text` with an OK button, modal to the whole program (over `owner`
// when there is one), and returns when the user closes it.
void ExecMessageBox(QWidget* owner, QMessageBox::Icon icon,
                    const QString& caption, const QString& text);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_MESSAGE_BOX_H_
