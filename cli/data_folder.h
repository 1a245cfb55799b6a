// Where the command line finds the data files (NOVO.DAT, VELHO.DAT): the
// folder given with --dados; else the folder the installation put them in,
// found relative to the executable, so that the commands work from any
// folder after installing. The working directory is read only when named
// (--dados .): a shared folder such as /tmp may hold anyone's files. With
// --traducao, the translation of that abbreviation among those the program
// itself lists.
#ifndef ORVALIA_CLI_DATA_FOLDER_H_
#define ORVALIA_CLI_DATA_FOLDER_H_

#include <filesystem>
#include <optional>
#include <vector>

#include "translation/translation_catalogue.h"

namespace orvalia::cli {

// The folders tried, in order, when none is given.
std::vector<std::filesystem::path> DataFolderCandidates();

// The first candidate that holds a testament file, or nullopt.
std::optional<std::filesystem::path> FindDataFolder();

// Where the commands find translations and the choice made in the program:
// those installed (share/orvalia/traducoes), the user's imports
// ($XDG_DATA_HOME/orvalia/traducoes) and traducao.conf, by the one rule for
// the user's folders (UserEnvironment).
TranslationPlaces CommandTranslationPlaces(const UserEnvironment& env);

// The translations --traducao chooses among: the installed data found as
// above (described by its TRADUCAO.TXT, else as the translation the
// program is built with), then those under the places' roots.
std::vector<Translation> AvailableTranslations(const TranslationPlaces& places);

}  // namespace orvalia::cli

#endif  // ORVALIA_CLI_DATA_FOLDER_H_
