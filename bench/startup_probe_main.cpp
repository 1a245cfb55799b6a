// orvalia-startup-probe: the program's start-up up to its main window on
// screen (the data check, the application, the main window with its menu
// and icon, maximised and painted), then exits. Timed against
// orvalia-minimal-qt by bench/startup_vs_minimal.sh.
#include <QApplication>
#include <filesystem>
#include <iostream>

#include "app/data_check.h"
#include "app/program_state.h"
#include "app/shell.h"
#include "platform/window.h"
#include "resources/pictures.h"
#include "resources/shell_resources.h"

int main(int argc, char** argv) {
  orvalia::platform::Application application(argc, argv);
  // The data loaded as the program loads it at start.
  orvalia::TranslationState list;
  list.start = std::filesystem::current_path();
  orvalia::ProgramState state(list,
                              orvalia::LoadStartTranslation(list, std::cerr));
  orvalia::platform::MainWindow& window = application.CreateMainWindow(
      {orvalia::MainWindowCaption(), orvalia::resources::MainMenu(),
       &orvalia::resources::GetProgramIcon()},
      [&state](orvalia::platform::MainWindow& w,
               const orvalia::platform::WindowMessage& m) {
        orvalia::MainWindowProc(w, m, state);
      });
  window.ShowMaximized();
  QApplication::processEvents();
  return 0;
}
