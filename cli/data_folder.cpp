/*
 * Finds the installed data folder relative to the running executable and derives from it the
 * places where translations are looked for. The installed folder is the only candidate;
 * FindDataFolder accepts it when it holds either testament's text file, and AvailableTranslations
 * lists it together with the translations under the places' roots.
 */
#include "cli/data_folder.h"

#include <system_error>

#include "packaging/install_layout.h"
#include "scripture/latin1.h"
#include "scripture/testament.h"
#include "translation/translation_list.h"

namespace orvalia::cli {
namespace {

// The installed data folder relative to the installed executable; set by
// the build from the installation's folders.
#ifndef ORVALIA_CLI_INSTALLED_DATA_DIR
#define ORVALIA_CLI_INSTALLED_DATA_DIR "../../share/orvalia"
#endif

// One of the two files is enough. The error_code overload does not throw, so a failed query counts
// as the file being absent.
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
  return BesideThisExecutable(ORVALIA_CLI_INSTALLED_DATA_DIR);
}

}  // namespace

// When the installed folder cannot be found, an empty path is passed as the folder of installed
// translations.
TranslationPlaces CommandTranslationPlaces(const UserEnvironment& env) {
  const std::optional<std::filesystem::path> installed = InstalledDataFolder();
  return DefaultTranslationPlaces(
      installed ? *installed / "traducoes" : std::filesystem::path(), env);
}

std::vector<Translation> AvailableTranslations(
    const TranslationPlaces& places) {
  return TranslationList(FindDataFolder(), places.roots);
}

// Empty when BesideThisExecutable gives nullopt, and then FindDataFolder returns nullopt.
std::vector<std::filesystem::path> DataFolderCandidates() {
  std::vector<std::filesystem::path> folders;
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
