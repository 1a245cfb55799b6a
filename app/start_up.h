// Where the program runs. Installed, it is started by the `orvalia` command
// with --dados=<folder of the installed data> and works in a folder of the
// user's own that links to that data (app/working_folder.h). Started without
// it, as scripts/run does in the build's data folder, it works in the
// current directory as it is.
#ifndef ORVALIA_APP_START_UP_H_
#define ORVALIA_APP_START_UP_H_

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/working_folder.h"
#include "scripture/encoded_text.h"

namespace orvalia {

// The option that names the installed data folder.
inline constexpr const char* kDataFolderOption = "--dados=";

// The folder --dados= names (empty when not given); the option is taken out
// of argv so that nothing after sees it.
std::filesystem::path TakeDataFolderOption(int& argc, char** argv);

// Prepares the working folder for `data_folder` and makes it the current
// directory. Every problem goes to `err`; those the user must know also
// show in a message box, since a desktop user sees no standard error.
// nullopt when the program cannot run. The returned folder must live until
// the program ends (a temporary one goes with it). The Application must
// exist.
std::optional<WorkingFolder> EnterWorkingFolder(
    const std::filesystem::path& data_folder, const UserEnvironment& env,
    std::ostream& err);

// Shows `utf8` in a message box before the main window exists, for what a
// desktop user must know at start-up (a refused translation among it). The
// Application must exist.
void ShowAtStart(Utf8View text);

}  // namespace orvalia

#endif  // ORVALIA_APP_START_UP_H_
