// A translation folder loaded whole: its description, the chapter tables
// and position limits built from its files, and the composed texts' wording
// read from its verses. Loading either succeeds whole or fails with the
// reason; the result is a value that the program holds, replaces whole when
// the user chooses another translation, and passes to whatever shows or
// searches its text. Nothing of it is process-wide state.
#ifndef ORVALIA_TRANSLATION_LOADED_TRANSLATION_H_
#define ORVALIA_TRANSLATION_LOADED_TRANSLATION_H_

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "scripture/chapter_text.h"
#include "scripture/encoded_text.h"
#include "scripture/scripture_tables.h"
#include "selfhelp/composed_wording.h"
#include "translation/translation_description.h"

namespace orvalia {

// What a data file was when its translation was loaded: a file replaced
// since (a new import of the same folder) differs in one or the other.
struct DataFileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  bool operator==(const DataFileStamp&) const = default;
};
using DataFileStamps = std::array<DataFileStamp, 4>;

// The stamps of the four data files in `folder` now (a missing file has
// the empty stamp).
DataFileStamps StampDataFiles(const std::filesystem::path& folder);

struct LoadedTranslation {
  // Where its four data files are read from, always by this path: empty
  // only when the program has no folder at all (its working folder was
  // deleted), and then its files are missing.
  std::filesystem::path folder;
  // From TRADUCAO.TXT; a folder without one holds the program's own Bible,
  // the Bíblia Livre. `described` is false for that Bible, whether its
  // folder has a description (as the build writes it) or none.
  TranslationDescription description;
  bool described = false;
  ScriptureTables tables = EmptyScriptureTables();
  // Empty when loaded without it (the terminal commands need none).
  ComposedWording wording;
  // The data files as they were read.
  DataFileStamps stamps{};
};

// Whether the folder's data files are no longer those `translation` was
// loaded from: something replaced them since (an import from the command
// line while the program runs).
bool DataFilesChanged(const LoadedTranslation& translation);

struct TranslationLoad {
  std::optional<LoadedTranslation> translation;
  // When it failed: the data file and what is wrong with it.
  Utf8Text error;
};

enum class WordingLoad { kWith, kWithout };

// Reads `folder`'s description and builds its tables (those of `tables`
// only when told so; the wording, unless told not to). Fails when the data
// files read do not agree: BuildScriptureTables says which file and why.
// `folder` is made absolute, so that the translation stays the same
// whatever the working directory.
TranslationLoad LoadTranslation(const std::filesystem::path& folder,
                                WordingLoad wording = WordingLoad::kWith,
                                TablesOf tables = TablesOf::kBoth);

// What the program reads when no translation could be loaded from `folder`:
// its files by that path, its chapters all empty.
LoadedTranslation UnusableTranslation(const std::filesystem::path& folder);

// Why a folder cannot be used, in Portuguese, as the program says it: the
// folder, then the load's error.
Utf8Text RefusalMessage(const std::filesystem::path& folder, Utf8View error);

// Opens the translation's testament files for a dialog.
void OpenTestamentFiles(TestamentFiles& files,
                        const LoadedTranslation& translation);

}  // namespace orvalia

#endif  // ORVALIA_TRANSLATION_LOADED_TRANSLATION_H_
