#include "translation/loaded_translation.h"

#include <system_error>

#include "scripture/latin1.h"
#include "scripture/translation_catalogue.h"

namespace orvalia {

TranslationDescription BuiltInDescription() {
  return {"Bíblia Livre"_latin1, "BLIVRE", ""};
}

DataFileStamps StampDataFiles(const std::filesystem::path& folder) {
  DataFileStamps stamps;
  std::size_t i = 0;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    for (const char* name : {TextFileName(t), CaptionFileName(t)}) {
      std::error_code error;
      const std::filesystem::path file = folder / name;
      stamps[i].size = std::filesystem::file_size(file, error);
      if (error) stamps[i].size = 0;
      stamps[i].written = std::filesystem::last_write_time(file, error);
      ++i;
    }
  }
  return stamps;
}

bool DataFilesChanged(const LoadedTranslation& translation) {
  return StampDataFiles(translation.folder) != translation.stamps;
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
  // Stamped before reading: a file replaced while it is read shows as a
  // change at the next check.
  const DataFileStamps stamps = StampDataFiles(absolute);
  // The chapters the composed texts quote are kept as the tables' build
  // walks the files, rather than read again.
  const std::vector<ChapterKey> quoted = wording == WordingLoad::kWith
                                             ? ComposedChapters()
                                             : std::vector<ChapterKey>();
  // The program loads with the wording and stays; a terminal command loads
  // without it and ends a few milliseconds later.
  ScriptureTablesResult tables = BuildScriptureTables(
      absolute, which, quoted,
      wording == WordingLoad::kWith ? WalkPieces::kLarge : WalkPieces::kSmall);
  if (!tables.ok) {
    load.error = std::move(tables.error);
    return load;
  }
  LoadedTranslation& loaded = load.translation.emplace();
  loaded.folder = std::move(absolute);
  loaded.stamps = stamps;
  const std::optional<TranslationDescription> description =
      ReadTranslation(loaded.folder);
  loaded.described = description.has_value();
  loaded.description = description.value_or(BuiltInDescription());
  loaded.tables = std::move(tables.tables);
  if (wording == WordingLoad::kWith) {
    loaded.wording = ComposeWording(tables.kept);
  }
  return load;
}

LoadedTranslation UnusableTranslation(const std::filesystem::path& folder) {
  LoadedTranslation unusable;
  unusable.folder = folder;
  unusable.stamps = StampDataFiles(folder);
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
