#include "translation/loaded_translation.h"

#include <system_error>

#include "scripture/latin1.h"
#include "scripture/translation_catalogue.h"

namespace orvalia {

TranslationDescription BuiltInDescription() {
  return {"Bíblia Livre"_latin1, "BLIVRE", ""};
}

TranslationLoad LoadTranslation(const std::filesystem::path& folder,
                                WordingLoad wording, TablesOf which) {
  TranslationLoad load;
  std::error_code error;
  std::filesystem::path absolute =
      folder.empty() ? folder : std::filesystem::absolute(folder, error);
  if (error) absolute = folder;
  if (!absolute.empty() && !std::filesystem::is_directory(absolute, error)) {
    load.error = "a pasta não existe";
    return load;
  }
  ScriptureTablesResult tables = BuildScriptureTables(absolute, which);
  if (!tables.ok) {
    load.error = std::move(tables.error);
    return load;
  }
  LoadedTranslation& loaded = load.translation.emplace();
  loaded.folder = std::move(absolute);
  const std::optional<TranslationDescription> description =
      ReadTranslation(loaded.folder);
  loaded.described = description.has_value();
  loaded.description = description.value_or(BuiltInDescription());
  loaded.tables = std::move(tables.tables);
  if (wording == WordingLoad::kWith) {
    loaded.wording = ReadComposedWording(loaded.folder, loaded.tables);
  }
  return load;
}

LoadedTranslation UnusableTranslation(const std::filesystem::path& folder) {
  LoadedTranslation unusable;
  unusable.folder = folder;
  unusable.description = ReadTranslation(folder).value_or(BuiltInDescription());
  return unusable;
}

std::string RefusalMessage(const std::filesystem::path& folder,
                           const std::string& error) {
  return "A tradução em " + folder.string() + " não pode ser usada.\n" + error +
         ".";
}

void OpenTestamentFiles(TestamentFiles& files,
                        const LoadedTranslation& translation) {
  files.Open(translation.folder, translation.tables);
}

}  // namespace orvalia
