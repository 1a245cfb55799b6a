// Larger or smaller text in the text views: Ctrl++ (or Ctrl+=), Ctrl+- and
// Ctrl+0 in a view, or the wheel with Ctrl over it, change the size of the
// text of every view of the program at once, and the size is kept for the
// next start.
#ifndef ORVALIA_PLATFORM_QT_TEXT_ZOOM_H_
#define ORVALIA_PLATFORM_QT_TEXT_ZOOM_H_

#include <filesystem>

class QTextEdit;

namespace orvalia::platform {

// Where the size is kept, decided once at start (see ViewSettingsPath); with
// none, the size holds for this start only.
void KeepViewSettingsIn(const std::filesystem::path& file);
std::filesystem::path ViewSettingsFile();

// Gives `view` the size the user chose last and the keys that change it.
// Its font as it stands is the size of step 0.
void FollowTextZoom(QTextEdit& view);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_TEXT_ZOOM_H_
