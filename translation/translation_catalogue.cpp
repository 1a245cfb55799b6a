/*
 * Finds translation folders and keeps the user's choice of one. DefaultTranslationPlaces builds
 * the roots and settings path from the user's folders, and ListTranslations walks those roots,
 * keeping each folder that ReadTranslation accepts. ReadTranslation needs both testaments' text
 * and caption files and a parseable description. ReadChosenTranslation and WriteChosenTranslation
 * read and replace the one-line "pasta=" settings file, and RememberedTranslation accepts the
 * stored folder only while it still reads as a translation.
 */
#include "translation/translation_catalogue.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "scripture/testament.h"

namespace orvalia {
namespace {

// A settings or description file is a few lines; anything larger is not one.
constexpr std::uintmax_t kMaxSmallFileSize = 4096;

// Returns nullopt for anything that is not a regular file or is over the limit. When file_size
// fails it reports the largest uintmax_t, so a file whose size cannot be read is refused too. The
// file is read in binary so CR bytes reach the parser unchanged.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) ||
      std::filesystem::file_size(path, error) > kMaxSmallFileSize) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr const char* kSettingsKey = "pasta=";

}  // namespace

TranslationPlaces DefaultTranslationPlaces(
    const std::filesystem::path& installed_root, const UserEnvironment& env) {
  TranslationPlaces places;
  if (const std::filesystem::path data = env.DataHome(); !data.empty()) {
    places.user_root = data / "orvalia/traducoes";
  }
  if (const std::filesystem::path config = env.ConfigHome(); !config.empty()) {
    places.settings_file = config / "orvalia/traducao.conf";
  }
  // The installed root comes first, then the user's, and ListTranslations follows that order; an
  // empty path is never added.
  if (!installed_root.empty()) places.roots.push_back(installed_root);
  if (!places.user_root.empty()) places.roots.push_back(places.user_root);
  return places;
}

std::optional<TranslationDescription> ReadTranslation(
    const std::filesystem::path& folder) {
  std::error_code error;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    if (!std::filesystem::is_regular_file(folder / TextFileName(t), error) ||
        !std::filesystem::is_regular_file(folder / CaptionFileName(t), error)) {
      return std::nullopt;
    }
  }
  const std::optional<std::string> text =
      ReadSmallFile(folder / kTranslationDescriptionFileName);
  if (!text) return std::nullopt;
  return ParseTranslationDescription(*text);
}

std::vector<Translation> ListTranslations(
    std::span<const std::filesystem::path> roots) {
  std::vector<Translation> translations;
  // Each folder once, however many paths lead to it (an installation under
  // the user's own data folder lists the same translations twice).
  std::vector<std::filesystem::path> seen;
  for (const std::filesystem::path& root : roots) {
    std::error_code error;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
      // Hidden folders are an import's work in progress, never a
      // translation.
      if (entry.path().filename().string().starts_with('.')) continue;
      if (entry.is_directory(error)) folders.push_back(entry.path());
    }
    // Sorting is done per root, so folders are ordered by path within each root, not across roots.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
      // The cap ends the whole walk, so once 40 translations are listed a later root adds nothing.
      if (translations.size() == kMaxListedTranslations) return translations;
      const std::filesystem::path same =
          std::filesystem::weakly_canonical(folder, error);
      if (std::find(seen.begin(), seen.end(), same) != seen.end()) continue;
      if (auto description = ReadTranslation(folder)) {
        seen.push_back(same);
        translations.push_back({folder, std::move(*description)});
      }
    }
  }
  return translations;
}

std::optional<std::filesystem::path> ReadChosenTranslation(
    const std::filesystem::path& settings_file) {
  // An empty or relative settings path, as DefaultTranslationPlaces leaves when there is no
  // configuration folder, means nothing is read.
  if (!settings_file.is_absolute()) return std::nullopt;
  const std::optional<std::string> text = ReadSmallFile(settings_file);
  // The file must begin with the key. For example "pasta=/x/y\r\n" gives /x/y once the trailing CR
  // and LF are stripped.
  if (!text || !text->starts_with(kSettingsKey)) return std::nullopt;
  std::string folder = text->substr(std::string_view(kSettingsKey).size());
  while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) {
    folder.pop_back();
  }
  if (folder.empty()) return std::nullopt;
  return std::filesystem::path(folder);
}

std::optional<std::filesystem::path> RememberedTranslation(
    const TranslationPlaces& places) {
  std::optional<std::filesystem::path> chosen =
      ReadChosenTranslation(places.settings_file);
  if (!chosen || !ReadTranslation(*chosen)) return std::nullopt;
  return chosen;
}

bool WriteChosenTranslation(const std::filesystem::path& settings_file,
                            const std::filesystem::path& folder) {
  if (!settings_file.is_absolute()) return false;
  std::error_code error;
  std::filesystem::create_directories(settings_file.parent_path(), error);
  std::filesystem::path temp = settings_file;
  // The text is written to a sibling temp file named with the process id and then renamed over the
  // target, so a reader sees either the old file or the new one whole. On failure the temp file is
  // removed.
  temp += ".tmp-" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << kSettingsKey << folder.string() << "\n";
    out.close();
    if (!out) {
      std::filesystem::remove(temp, error);
      return false;
    }
  }
  std::filesystem::rename(temp, settings_file, error);
  if (!error) return true;
  std::filesystem::remove(temp, error);
  return false;
}

}  // namespace orvalia
