#include "app/shell.h"

#include "app/menu_dialogs.h"
#include "app/splash_dialog.h"
#include "reader/reader_dialog.h"
#include "resources/pictures.h"
#include "resources/shell_resources.h"
#include "scripture/latin1.h"
#include "search/results_file.h"

namespace orvalia {

const char* MainWindowCaption() {
  return "Orvalia - Versão 2G - Distribuição Gratuita"_latin1;
}

void MainWindowProc(platform::MainWindow& window,
                    const platform::WindowMessage& message,
                    ProgramState& state) {
  switch (message.kind) {
    case platform::WindowMessageKind::kCreate:
      return;
    case platform::WindowMessageKind::kDestroy:
      platform::PostQuitMessage(0);
      return;
    case platform::WindowMessageKind::kCommand:
      if (message.command == resources::kCmdExit) {
        window.Close();
        return;
      }
      for (const MenuDialog& dialog : MenuDialogs()) {
        if (dialog.command == message.command) {
          dialog.run(window, state);
          return;
        }
      }
      return;
  }
}

int RunShell(platform::Application& application, ProgramState& state,
             const std::optional<Passage>& open_at) {
  const int screen_width = application.ScreenWidth();
  const platform::MainWindowTemplate main_window = {
      MainWindowCaption(), resources::MainMenu(), &resources::GetProgramIcon()};
  platform::MainWindow& window = application.CreateMainWindow(
      main_window,
      [&state](platform::MainWindow& w, const platform::WindowMessage& m) {
        MainWindowProc(w, m, state);
      });
  window.ShowMaximized();
  RunSplashDialog(window, screen_width);
  if (open_at) {
    ReaderState reader{state.testament_files, state.chapter_text, open_at};
    RunReaderDialog(&window, reader);
  }

  const int exit_code = application.RunMessageLoop();

  // The keyword search's results file, left behind by the last search.
  DeleteResultsFile();
  return exit_code;
}

}  // namespace orvalia
