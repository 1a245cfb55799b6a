// orvalia-startup-probe: the program's start-up up to its main window on
// screen, as app/main.cpp does it (the application, the translations listed
// and the first one loaded with its tables and wording, the main window
// with its menu and icon, maximised and painted), then exits. Timed
// against orvalia-minimal-qt by bench/startup_vs_minimal.sh.
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <utility>

#include "app/program_state.h"
#include "app/shell.h"
#include "app/shell_resources.h"
#include "app/start_up.h"
#include "app/translation_menu.h"
#include "platform/window.h"
#include "resources/pictures.h"
#include "translation/start_translation.h"

int main(int argc, char** argv) {
  orvalia::platform::Application application(argc, argv);
  // The translations listed and the first loaded as the program does at
  // start (no installed ones: the probe runs from the build).
  orvalia::TranslationState list =
      orvalia::FindTranslations({}, orvalia::UserEnvironment::OfThisProcess(),
                                std::filesystem::current_path());
  orvalia::LoadedTranslation first =
      orvalia::LoadStartTranslation(list, std::cerr, orvalia::ShowAtStart);
  orvalia::ProgramState state(std::move(list), std::move(first));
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
