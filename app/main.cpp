// Orvalia: a Bible reader and self-help guide.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/data_check.h"
#include "app/program_state.h"
#include "app/shell.h"
#include "app/start_reference.h"
#include "platform/window.h"
#include "scripture/latin1.h"

int main(int argc, char** argv) {
  // A working folder deleted under the program has no path any more; its
  // data files are then named by their relative names, and found missing.
  std::error_code no_folder;
  const std::filesystem::path here = std::filesystem::current_path(no_folder);
  if (orvalia::ReportMissingTestaments(here, std::cerr) == 0) {
    orvalia::LoadScriptureData(here, std::cerr);
  }
  orvalia::platform::Application application(argc, argv);
  // What the window system left of the arguments: a reference to open.
  const orvalia::StartReference start = orvalia::ReadStartReference(argc, argv);
  if (!start.refusal.empty()) {
    std::cerr << "orvalia: " << orvalia::Utf8FromLatin1(start.refusal) << '\n';
    return 2;
  }
  orvalia::ProgramState state;
  return orvalia::RunShell(application, state, start.open_at);
}
