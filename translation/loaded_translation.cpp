#include "translation/loaded_translation.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

#include "translation/translation_catalogue.h"

namespace orvalia {

namespace {

// Read at a time while a data file's checksum is taken.
constexpr std::size_t kChecksumPiece = 64 * 1024;

// Why the data files of `folder` are not those its description records
// (those of the testaments in `which`); empty when they are, or when it
// records none (a folder imported before the records were kept).
std::string DifferenceFromRecord(const std::filesystem::path& folder,
                                 const TranslationDescription& description,
                                 const DataFileStamps& stamps, TablesOf which) {
  std::size_t i = 0;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    // A command that walks the files itself (kNone) has them checked too.
    const bool checked = which == TablesOf::kBoth || which == TablesOf::kNone ||
                         (which == TablesOf::kOld && t == Testament::kOld) ||
                         (which == TablesOf::kNew && t == Testament::kNew);
    for (const char* name : {TextFileName(t), CaptionFileName(t)}) {
      const std::uintmax_t size = stamps[i++].size;
      if (!checked) continue;
      const auto record =
          std::find_if(description.files.begin(), description.files.end(),
                       [&](const DataFileRecord& r) { return r.name == name; });
      if (record == description.files.end()) continue;
      if (size != record->size) {
        return std::string(name) + ": o arquivo tem " + std::to_string(size) +
               " bytes, e a importação gravou " + std::to_string(record->size);
      }
      std::ifstream in(folder / name, std::ios::binary);
      std::string piece(kChecksumPiece, '\0');
      std::uint32_t sum = 0;
      std::uintmax_t read = 0;
      while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        sum = DataChecksum(std::string_view(piece.data(), got), sum);
        read += got;
      }
      if (read != record->size || sum != record->checksum) {
        return std::string(name) +
               ": o conteúdo do arquivo não é o que a importação gravou";
      }
    }
  }
  return "";
}

}  // namespace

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
  const std::optional<TranslationDescription> description =
      ReadTranslation(absolute);
  if (description) {
    std::string difference =
        DifferenceFromRecord(absolute, *description, stamps, which);
    if (!difference.empty()) {
      load.error = Utf8Text(std::move(difference));
      return load;
    }
  }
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
  // The build describes the program's own data too (for its records);
  // that Bible is still credited as the program's.
  loaded.described = description && !IsBuiltInDescription(*description);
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

Utf8Text RefusalMessage(const std::filesystem::path& folder, Utf8View error) {
  return "A tradução em " + FileNameText(folder) + " não pode ser usada.\n" +
         error + ".";
}

void OpenTestamentFiles(TestamentFiles& files,
                        const LoadedTranslation& translation) {
  files.Open(translation.folder, translation.tables);
}

}  // namespace orvalia
