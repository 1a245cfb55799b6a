// The text views' settings the program keeps between starts: how much
// larger or smaller than the dialog's font the user made their text. One
// small file in the user's configuration folder, read as the views are made
// and written whole as the user changes it; the file is the only record, so
// every open view and every later start sees the same.
#ifndef ORVALIA_PLATFORM_VIEW_SETTINGS_FILE_H_
#define ORVALIA_PLATFORM_VIEW_SETTINGS_FILE_H_

#include <filesystem>

#include "scripture/user_environment.h"

namespace orvalia::platform {

// Steps of text size from the dialog's font: each is one point.
inline constexpr int kMinZoomStep = -4;
inline constexpr int kMaxZoomStep = 16;

// <the user's configuration folder>/orvalia/vista.conf (see
// UserEnvironment); empty when the user has none.
std::filesystem::path ViewSettingsPath(const UserEnvironment& env);

// The step written in `file`, within the limits; 0 when the file is missing
// or holds no step.
int ReadZoomStep(const std::filesystem::path& file);

// Writes `step` (kept within the limits) to `file`, making its folder: a new
// file replaces the old in one rename, so a reader never finds it half
// written. False when it could not be written.
bool WriteZoomStep(const std::filesystem::path& file, int step);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_VIEW_SETTINGS_FILE_H_
