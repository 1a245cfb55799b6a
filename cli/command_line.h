// The command line: `orvalia ler`, `orvalia buscar`, `orvalia --help` and
// `orvalia --version`, on the core alone (no window system).
#ifndef ORVALIA_CLI_COMMAND_LINE_H_
#define ORVALIA_CLI_COMMAND_LINE_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalia::cli {

// Exit statuses, as grep's: something printed, nothing found, an error.
inline constexpr int kFound = 0;
inline constexpr int kNothingFound = 1;
inline constexpr int kError = 2;

using Arguments = std::vector<std::string_view>;

// Runs the command line with the arguments after the program's name.
int RunCommandLine(const Arguments& arguments);

int RunRead(const Arguments& arguments);
int RunSearch(const Arguments& arguments);

// "--dados PASTA" or "--dados=PASTA" at arguments[i]: true when it is one,
// with i moved past it; `error` set when the folder is missing.
bool TakeDataOption(const Arguments& arguments, std::size_t& i,
                    std::optional<std::filesystem::path>& folder, bool& error);

// The folder to read the data from: the one given, or the one found; an
// error is reported when there is none.
std::optional<std::filesystem::path> ChooseDataFolder(
    const std::optional<std::filesystem::path>& given);

}  // namespace orvalia::cli

#endif  // ORVALIA_CLI_COMMAND_LINE_H_
