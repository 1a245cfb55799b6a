// The command line: `orvalia ler`, `orvalia buscar`, `orvalia --help` and
// `orvalia --version`, on the core alone (no window system).
#ifndef ORVALIA_CLI_COMMAND_LINE_H_
#define ORVALIA_CLI_COMMAND_LINE_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/user_environment.h"
#include "translation/loaded_translation.h"

namespace orvalia::cli {

// Exit statuses, as grep's: something printed, nothing found, an error.
inline constexpr int kFound = 0;
inline constexpr int kNothingFound = 1;
inline constexpr int kError = 2;

using Arguments = std::vector<std::string_view>;

// Asks for the text's control characters as they are (see Output).
inline constexpr std::string_view kRawOption = "--cru";

// Runs the command line with the arguments after the program's name, for
// the user whose folders `env` gives.
int RunCommandLine(const Arguments& arguments, const UserEnvironment& env);

int RunRead(const Arguments& arguments, const UserEnvironment& env);
int RunSearch(const Arguments& arguments, const UserEnvironment& env);

// Where the user said the data is: a folder (--dados) or a translation's
// abbreviation (--traducao), or neither; and whose imports --traducao
// looks among.
struct DataChoice {
  std::optional<std::filesystem::path> folder;
  std::optional<std::string> translation;  // as typed, UTF-8
  UserEnvironment user;
};

// "--dados PASTA", "--dados=PASTA", "--traducao ABREV" or "--traducao=ABREV"
// at arguments[i]: true when it is one, with i moved past it; `error` set
// (and reported) when its value is missing.
bool TakeDataOption(const Arguments& arguments, std::size_t& i,
                    DataChoice& choice, bool& error);

// The translation to read, loaded (without the composed texts): the folder
// given, the translation named, the one last chosen in the program (when it
// is still a translation folder), or the data found. An error is reported
// when there is none, or when its files do not agree. Only the tables of
// `tables` are built and checked; `named`, when given, receives the folder
// as the errors name it (see ReportUnusable).
std::optional<LoadedTranslation> LoadTranslationToRead(
    const DataChoice& given, TablesOf tables = TablesOf::kBoth,
    std::filesystem::path* named = nullptr);

// Says that the translation in `folder` cannot be used, and why (`error`,
// as BuildScriptureTables gives it).
void ReportUnusable(const std::filesystem::path& folder, Utf8View error);

}  // namespace orvalia::cli

#endif  // ORVALIA_CLI_COMMAND_LINE_H_
