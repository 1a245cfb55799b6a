// Where the command line finds the data files (NOVO.DAT, VELHO.DAT): the
// folder given with --dados; else the working directory, when it holds
// them, as the program has always opened them; else the folder the
// installation put them in, found relative to the executable, so that the
// commands work from any folder after installing. With --traducao, the
// translation of that abbreviation among those the program itself lists.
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

// The translations --traducao chooses among: the data found as above
// (described by its TRADUCAO.TXT, else as the translation the program is
// built with), then the installed ones (share/orvalia/traducoes) and the
// user's imports ($XDG_DATA_HOME/orvalia/traducoes).
std::vector<Translation> AvailableTranslations();

}  // namespace orvalia::cli

#endif  // ORVALIA_CLI_DATA_FOLDER_H_
