/*
 * Builds the list of translations the program offers. FindTranslations fills the places from the
 * installed data folder and the user's environment and records the start folder. It then has
 * ProgramTranslations list the start folder first when it holds both text files, followed by the
 * results of ListTranslations, with that same folder under another path dropped through
 * SameFolder.
 */
#include "translation/translation_list.h"

#include <system_error>

#include "scripture/testament.h"
#include "translation/translation_description.h"

namespace orvalia {

bool SameFolder(const std::filesystem::path& a,
                const std::filesystem::path& b) {
  std::error_code error;
  // The error_code overload returns false instead of throwing when a path does not exist.
  return std::filesystem::equivalent(a, b, error);
}

std::vector<Translation> TranslationList(
    const std::optional<std::filesystem::path>& data_folder,
    std::span<const std::filesystem::path> roots) {
  std::vector<Translation> list;
  if (data_folder) {
    list.push_back(
        {*data_folder,
         ReadTranslation(*data_folder).value_or(BuiltInDescription())});
  }
  for (Translation& t : ListTranslations(roots)) {
    if (!data_folder || !SameFolder(t.folder, *data_folder)) {
      list.push_back(std::move(t));
    }
  }
  return list;
}

std::vector<Translation> ProgramTranslations(const TranslationState& state) {
  std::error_code error;
  // Only the two text files are required here, not the caption files ReadTranslation also needs,
  // so a start folder can still be listed under the built-in description.
  const bool start_has_data =
      std::filesystem::is_regular_file(
          state.start / TextFileName(Testament::kOld), error) &&
      std::filesystem::is_regular_file(
          state.start / TextFileName(Testament::kNew), error);
  return TranslationList(
      start_has_data ? std::optional(state.start) : std::nullopt,
      state.places.roots);
}

TranslationState FindTranslations(const std::filesystem::path& data_folder,
                                  const UserEnvironment& env,
                                  const std::filesystem::path& start) {
  // Installed ones lie in traducoes beside the installed data.
  std::filesystem::path installed;
  std::error_code error;
  if (!data_folder.empty() &&
      std::filesystem::is_directory(data_folder / "traducoes", error)) {
    installed = data_folder / "traducoes";
  }
  TranslationState state;
  state.places = DefaultTranslationPlaces(installed, env);
  state.start = start;
  state.listed = ProgramTranslations(state);
  return state;
}

}  // namespace orvalia
