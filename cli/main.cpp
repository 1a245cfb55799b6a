// orvalia-cli: the program's command line. The `orvalia` command hands it
// `ler`, `buscar`, `--help` and `--version`, so that these run without a
// display and without loading the window system at all.
#include <string_view>

#include "cli/command_line.h"
#include "scripture/user_environment.h"

int main(int argc, char** argv) {
  orvalia::cli::Arguments arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return orvalia::cli::RunCommandLine(
      arguments, orvalia::UserEnvironment::OfThisProcess());
}
