// The `orvalia` command. It holds no Qt, so it starts at once, and hands
// the request to the program that serves it, found beside the command in the
// installed tree: a first argument that is a word (a subcommand such as
// "ler") goes to the command-line program, anything else (no argument, or
// options) to the desktop program. Both get the installed data folder as
// --dados=<folder> before the user's arguments; the desktop program then
// prepares the user's working folder itself, where it can show a message
// box when something is wrong.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Paths relative to this command's folder, set by the build from the
// installation layout.
constexpr const char* kRelativeDataFolder = ORVALIA_RELATIVE_DATA_DIR;
constexpr const char* kRelativeDesktopProgram = ORVALIA_RELATIVE_PROGRAM;
constexpr const char* kRelativeCommandLineProgram =
    ORVALIA_RELATIVE_COMMAND_LINE_PROGRAM;
constexpr const char* kDataFolderOption = "--dados=";

// Exit codes as a shell gives them: not runnable, not found, bad usage.
constexpr int kCannotRun = 126;
constexpr int kUnknownCommand = 2;

}  // namespace

int main(int argc, char** argv) {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) {
    std::cerr << "orvalia: não foi possível saber onde o programa está "
                 "instalado: "
              << error.message() << '\n';
    return kCannotRun;
  }
  const fs::path here = self.parent_path();
  const bool command_line = argc > 1 && argv[1][0] != '-';
  const fs::path program =
      (here / (command_line ? kRelativeCommandLineProgram
                            : kRelativeDesktopProgram))
          .lexically_normal();
  const fs::path data_folder = (here / kRelativeDataFolder).lexically_normal();

  std::vector<std::string> arguments = {
      program.string(), kDataFolderOption + data_folder.string()};
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  execv(pointers[0], pointers.data());

  if (command_line && errno == ENOENT) {
    std::cerr << "orvalia: comando desconhecido: " << argv[1] << '\n';
    return kUnknownCommand;
  }
  std::cerr << "orvalia: não foi possível iniciar " << program.string() << ": "
            << std::strerror(errno) << '\n';
  return kCannotRun;
}
