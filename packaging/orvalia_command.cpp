// The `orvalia` command. It holds no Qt, so it starts at once, and hands
// the request to the program that serves it, found beside the command in the
// installed tree: a subcommand ("ler", "buscar") or --help and --version
// (-h, -V) go, as they are, to the command-line program, which needs no
// display; anything else (nothing, or a reference to open) to the desktop
// program, with the installed data folder as --dados=<folder> in front. The
// desktop program prepares the user's working folder itself, where it can show
// a message box when something is wrong.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "packaging/install_layout.h"

namespace fs = std::filesystem;

namespace {

// Paths relative to this command's folder, set by the build from the
// installation layout.
constexpr const char* kRelativeDataFolder = ORVALIA_RELATIVE_DATA_DIR;
constexpr const char* kRelativeDesktopProgram = ORVALIA_RELATIVE_PROGRAM;
constexpr const char* kRelativeCommandLineProgram =
    ORVALIA_RELATIVE_COMMAND_LINE_PROGRAM;
constexpr const char* kDataFolderOption = "--dados=";

// What the command-line program serves, as the first argument.
constexpr std::string_view kCommandLineRequests[] = {
    "ler", "buscar", "--help", "-h", "--version", "-V"};

// The exit code a shell gives a program it cannot run.
constexpr int kCannotRun = 126;

bool IsCommandLineRequest(int argc, char** argv) {
  if (argc < 2) return false;
  for (std::string_view request : kCommandLineRequests) {
    if (request == argv[1]) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool command_line = IsCommandLineRequest(argc, argv);
  const std::optional<fs::path> program = orvalia::BesideThisExecutable(
      command_line ? kRelativeCommandLineProgram : kRelativeDesktopProgram);
  const std::optional<fs::path> data_folder =
      orvalia::BesideThisExecutable(kRelativeDataFolder);
  if (!program || !data_folder) {
    std::cerr << "orvalia: não foi possível saber onde o programa está "
                 "instalado\n";
    return kCannotRun;
  }

  std::vector<std::string> arguments = {program->string()};
  if (!command_line) {
    arguments.push_back(kDataFolderOption + data_folder->string());
  }
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  execv(pointers[0], pointers.data());

  std::cerr << "orvalia: não foi possível iniciar " << program->string() << ": "
            << std::strerror(errno) << '\n';
  return kCannotRun;
}
