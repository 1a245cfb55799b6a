// Orvalia: a Bible reader and self-help guide.
#include <filesystem>
#include <iostream>

#include "app/data_check.h"
#include "app/program_state.h"
#include "app/shell.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  orvalia::ReportMissingTestaments(std::filesystem::current_path(), std::cerr);
  orvalia::platform::Application application(argc, argv);
  orvalia::ProgramState state;
  return orvalia::RunShell(application, state);
}
