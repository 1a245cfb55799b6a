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

#include "scripture/translation_catalogue.h"

namespace orvalia::cli {

// The folders tried, in order, when none is given.
std::vector<std::filesystem::path> DataFolderCandidates();

// The first candidate that holds a testament file, or nullopt.
std::optional<std::filesystem::path> FindDataFolder();

// The translations --traducao chooses among: the installed data found as
// above (described by its TRADUCAO.TXT, else as the translation the
// program is built with), then the installed ones (share/orvalia/traducoes)
// and the user's imports ($XDG_DATA_HOME/orvalia/traducoes).
std::vector<Translation> AvailableTranslations(const UserEnvironment& env);

}  // namespace orvalia::cli

#endif  // ORVALIA_CLI_DATA_FOLDER_H_
