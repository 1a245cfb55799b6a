/*
 * Keeps the text views' settings as "key=value" lines in one small file. ReadSettings turns every
 * usable line into a map entry. WriteSettings writes the whole map to a temporary file of this
 * process beside the target, then renames it over the target. WriteZoomStep reads the map,
 * replaces only the "zoom" entry and writes it all back, so other keys survive. The four readers
 * and writers refuse a path that is not absolute, so the empty path ViewSettingsPath gives for a
 * user without a configuration folder reads as nothing and writes nothing.
 */
#include "platform/view_settings_file.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace orvalia::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kZoomKey = "zoom=";
// A settings file is a few lines; anything longer is not ours.
constexpr std::size_t kMaxLineLength = 256;
// A setting may hold a list (a window's history of chapters).
constexpr std::size_t kMaxSettingLineLength = 4096;

}  // namespace

fs::path ViewSettingsPath(const UserEnvironment& env) {
  const fs::path base = env.ConfigHome();
  if (base.empty()) return {};
  return base / "orvalia" / "vista.conf";
}

int ReadZoomStep(const fs::path& file) {
  if (!file.is_absolute()) return 0;
  std::ifstream in(file);
  std::string line;
  while (in && std::getline(in, line)) {
    // A line over 256 characters ends the search with 0, even if a zoom line would follow it.
    if (line.size() > kMaxLineLength) return 0;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The first "zoom=" line decides; later ones are never looked at.
    if (!line.starts_with(kZoomKey)) continue;
    const char* first = line.data() + kZoomKey.size();
    const char* last = line.data() + line.size();
    int step = 0;
    const auto [end, error] = std::from_chars(first, last, step);
    // The whole rest of the line must be the number: "zoom=" and "zoom=3x" give 0, and so does
    // "zoom=+3", since from_chars takes no '+'.
    if (error != std::errc() || end != last) return 0;
    // "zoom=40" gives 16 and "zoom=-9" gives -4.
    return std::clamp(step, kMinZoomStep, kMaxZoomStep);
  }
  return 0;
}

Settings ReadSettings(const fs::path& file) {
  Settings settings;
  if (!file.is_absolute()) return settings;
  std::ifstream in(file);
  std::string line;
  while (in && std::getline(in, line)) {
    if (line.size() > kMaxSettingLineLength) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t equals = line.find('=');
    // A line like "=5", with an empty key, is skipped. For a repeated key the later line wins,
    // because assignment overwrites.
    if (equals == std::string::npos || equals == 0) continue;
    settings[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return settings;
}

bool WriteSettings(const fs::path& file, const Settings& settings) {
  if (!file.is_absolute()) return false;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return false;
  // A name of this process's own beside the file: two starts of the program
  // never write into one another's.
  fs::path temporary = file;
  // The name becomes "vista.conf.tmp" followed by the process id.
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& [key, value] : settings) {
      out << key << '=' << value << '\n';
    }
    // A failed open or write leaves the stream failed, so this one check covers both.
    out.flush();
    if (!out) {
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, file, error);
  if (error) {
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

bool WriteZoomStep(const fs::path& file, int step) {
  if (!file.is_absolute()) return false;
  Settings settings = ReadSettings(file);
  // The key is "zoom", which is kZoomKey without its '='.
  settings[std::string(kZoomKey.substr(0, kZoomKey.size() - 1))] =
      std::to_string(std::clamp(step, kMinZoomStep, kMaxZoomStep));
  return WriteSettings(file, settings);
}

}  // namespace orvalia::platform
