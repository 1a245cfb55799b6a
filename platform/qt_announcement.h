// Announcements for a window of our own, built on Qt layouts rather than a
// template: the same words, said the same way, as a dialog's.
#ifndef ORVALIA_PLATFORM_QT_ANNOUNCEMENT_H_
#define ORVALIA_PLATFORM_QT_ANNOUNCEMENT_H_

#include <QString>

class QWidget;

namespace orvalia::platform {

// Has a screen reader say `words` once the current event is handled, after
// any words said before in it. Nothing shows.
void AnnounceInWindow(QWidget& window, const QString& words);

// The words last announced in `window`: what a screen reader was told.
QString LastAnnouncement(const QWidget& window);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_ANNOUNCEMENT_H_
