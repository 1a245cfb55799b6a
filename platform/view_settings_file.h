// The text views' settings the program keeps between starts: how much
// larger or smaller than the dialog's font the user made their text. One
// small file in the user's configuration folder, read as the views are made
// and written whole as the user changes it; the file is the only record, so
// every open view and every later start sees the same.
#ifndef ORVALIA_PLATFORM_VIEW_SETTINGS_FILE_H_
#define ORVALIA_PLATFORM_VIEW_SETTINGS_FILE_H_

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "scripture/user_environment.h"

namespace orvalia::platform {

// Steps of text size from the dialog's font: each is one point.
inline constexpr int kMinZoomStep = -4;
inline constexpr int kMaxZoomStep = 16;

// <the user's configuration folder>/orvalia/vista.conf (see
// UserEnvironment); empty when the user has none.
std::filesystem::path ViewSettingsPath(const UserEnvironment& env);

// A settings file as its lines "key=value", keys in order. Lines without
// '=' and overlong lines are not ours and are left out.
using Settings = std::map<std::string, std::string>;

// Every setting in `file`; none when it is missing or unreadable.
Settings ReadSettings(const std::filesystem::path& file);

// Writes `settings` as the whole of `file`, making its folder: a new file
// replaces the old in one rename, so a reader never finds it half written.
// False when it could not be written.
bool WriteSettings(const std::filesystem::path& file, const Settings& settings);

// The step written in `file`, within the limits; 0 when the file is missing
// or holds no step.
int ReadZoomStep(const std::filesystem::path& file);

// Writes `step` (kept within the limits) to `file` as WriteSettings does,
// keeping the file's other settings. False when it could not be written.
bool WriteZoomStep(const std::filesystem::path& file, int step);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_VIEW_SETTINGS_FILE_H_
