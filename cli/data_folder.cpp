#include "cli/data_folder.h"

#include <system_error>

#include "scripture/latin1.h"
#include "scripture/testament.h"
#include "translation/loaded_translation.h"

namespace orvalia::cli {
namespace {

// The installed data folder relative to the installed executable; set by
// the build from the installation's folders.
#ifndef ORVALIA_CLI_INSTALLED_DATA_DIR
#define ORVALIA_CLI_INSTALLED_DATA_DIR "../../share/orvalia"
#endif

std::optional<std::filesystem::path> ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return self.parent_path();
}

bool HoldsTestament(const std::filesystem::path& folder) {
  std::error_code error;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    if (std::filesystem::is_regular_file(folder / TextFileName(t), error)) {
      return true;
    }
  }
  return false;
}

std::optional<std::filesystem::path> InstalledDataFolder() {
  std::optional<std::filesystem::path> own = ExecutableFolder();
  if (!own) return std::nullopt;
  return (*own / ORVALIA_CLI_INSTALLED_DATA_DIR).lexically_normal();
}

}  // namespace

std::vector<Translation> AvailableTranslations() {
  std::vector<Translation> translations;
  if (std::optional<std::filesystem::path> data = FindDataFolder()) {
    translations.push_back(
        {*data, ReadTranslation(*data).value_or(BuiltInDescription())});
  }
  const std::optional<std::filesystem::path> installed = InstalledDataFolder();
  const TranslationPlaces places = DefaultTranslationPlaces(
      installed ? *installed / "traducoes" : std::filesystem::path());
  for (Translation& t : ListTranslations(places.roots)) {
    // The data folder found first may be one of them by another path.
    std::error_code error;
    if (!translations.empty() &&
        std::filesystem::weakly_canonical(t.folder, error) ==
            std::filesystem::weakly_canonical(translations.front().folder,
                                              error)) {
      continue;
    }
    translations.push_back(std::move(t));
  }
  return translations;
}

std::vector<std::filesystem::path> DataFolderCandidates() {
  std::vector<std::filesystem::path> folders = {"."};
  if (std::optional<std::filesystem::path> installed = InstalledDataFolder()) {
    folders.push_back(*installed);
  }
  return folders;
}

std::optional<std::filesystem::path> FindDataFolder() {
  for (const std::filesystem::path& folder : DataFolderCandidates()) {
    if (HoldsTestament(folder)) return folder;
  }
  return std::nullopt;
}

}  // namespace orvalia::cli
