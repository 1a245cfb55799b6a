// The program's entry and frame: the main window with its menu, the splash
// dialog, the message loop and the clean-up at exit.
#ifndef ORVALIA_APP_SHELL_H_
#define ORVALIA_APP_SHELL_H_

#include <optional>

#include "app/program_state.h"
#include "platform/window.h"
#include "scripture/bible_reference.h"

namespace orvalia {

// The main window's caption.
const char* MainWindowCaption();

// The main window procedure: menu commands open their dialogs, 105 closes
// the window, and the window's end ends the message loop with code 0.
void MainWindowProc(platform::MainWindow& window,
                    const platform::WindowMessage& message,
                    ProgramState& state);

// "&Tradução": makes `translation` the data the program reads and remembers
// the choice.
void SwitchTranslation(platform::MainWindow& window, ProgramState& state,
                       const Translation& translation);

// Loads the translation read again when its data files were replaced since
// it was loaded (an import from the command line while the program runs),
// so that the dialogs never read files through the tables of others. A
// folder that no longer loads is said in a message box, and its texts show
// empty.
void ReloadIfReplaced(platform::MainWindow& window, ProgramState& state);

// "Importar tradução...": asks for a file, imports it into the user's
// translations and reports the outcome or the import's message.
void ImportTranslationFromMenu(platform::MainWindow& window,
                               ProgramState& state);

// Start-up to exit, in order: read the screen width, create the main window
// maximised, show the splash dialog, open the reader at `open_at` when there
// is one, run the message loop, delete a left-over "busca.dat" in the
// working directory. Returns the exit code.
int RunShell(platform::Application& application, ProgramState& state,
             const std::optional<Passage>& open_at = std::nullopt);

}  // namespace orvalia

#endif  // ORVALIA_APP_SHELL_H_
