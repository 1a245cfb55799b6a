/*
 * Runs the main window and the commands it handles. RunShell builds the menu and creates the
 * window with MainWindowProc bound to the shared state. It shows the splash and, when asked, the
 * reader, then runs the message loop. MainWindowProc dispatches exit, import, the translation
 * items by index, and the dialog table, reloading the translation read before each dialog.
 * Switching and importing go through UseTranslation and end with RebuildMenu, so the menu marks
 * the current translation.
 */
#include "app/shell.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/import_names_dialog.h"
#include "app/importer.h"
#include "app/menu_dialogs.h"
#include "app/shell_resources.h"
#include "app/splash_dialog.h"
#include "reader/dialog/reader_dialog.h"
#include "resources/pictures.h"
#include "scripture/latin1.h"
#include "search/results_file.h"

namespace orvalia {

namespace {

// The menu after the list of translations or the current one changed.
void RebuildMenu(platform::MainWindow& window, ProgramState& state) {
  state.menu.Build(state.translations, state.translation.folder);
  // Items() is taken only after Build, so the window shows the list just built.
  window.SetMenu(state.menu.Items());
}

// A message box that must fit on the screen holds this many of an
// import's warnings, and says how many more there are.
constexpr std::size_t kMaxImportWarningsShown = 10;

// The chooser of a Bible to import: in the folder last used (the home
// folder at first), listing the forms the importer reads first.
platform::FileChooser ImportFileChooser(const ProgramState& state) {
  return {"Importar tradução"_latin1,
          state.import_folder,
          {{"Bíblias"_latin1, "*.xml *.osis *.zip *.usfm *.sfm *.json"},
           {"Todos os arquivos"_latin1, "*"}}};
}

}  // namespace

void SwitchTranslation(platform::MainWindow& window, ProgramState& state,
                       const Translation& translation) {
  TranslationLoad load = LoadTranslation(translation.folder);
  if (!load.translation) {
    // Neither used nor remembered: the translation read stays.
    platform::ShowMessageBox(
        &window, Latin1FromUtf8(RefusalMessage(translation.folder, load.error)),
        "Tradução"_latin1);
    return;
  }
  // The choice is written to the settings file only after a successful load, so a translation that
  // fails is never remembered.
  UseTranslation(state, std::move(*load.translation));
  WriteChosenTranslation(state.translations.places.settings_file,
                         translation.folder);
  RebuildMenu(window, state);
}

void ReloadIfReplaced(platform::MainWindow& window, ProgramState& state) {
  // Unchanged data files return at once, so the usual menu command costs no reload.
  if (!DataFilesChanged(state.translation)) return;
  // A copy is needed: UseTranslation below replaces state.translation, and a reference to its
  // folder would dangle.
  const std::filesystem::path folder = state.translation.folder;
  TranslationLoad load = LoadTranslation(folder);
  if (!load.translation) {
    platform::ShowMessageBox(&window,
                             Latin1FromUtf8(RefusalMessage(folder, load.error)),
                             "Tradução"_latin1);
    UseTranslation(state, UnusableTranslation(folder));
    return;
  }
  UseTranslation(state, std::move(*load.translation));
}

void ImportTranslationFromMenu(platform::MainWindow& window,
                               ProgramState& state) {
  // Without a user root there is nowhere to put the import, so the user is told before any file is
  // chosen.
  if (state.translations.places.user_root.empty()) {
    platform::ShowMessageBox(
        &window,
        "Não há pasta pessoal onde guardar uma tradução importada: defina "
        "HOME ou XDG_DATA_HOME com um caminho absoluto."_latin1,
        "Importar tradução"_latin1);
    return;
  }
  const std::optional<std::filesystem::path> file =
      state.choose_file(&window, ImportFileChooser(state));
  if (!file) return;
  // The folder is remembered as soon as a file is chosen, even if the check, the names or the
  // import later fail.
  state.import_folder = file->parent_path();
  TranslationImportOptions options;
  options.input = *file;
  // The file is read and checked first: a Bible that would be refused is
  // told at once, and the names asked for are the file's own.
  const TranslationImportResult checked = CheckSourceWithModule(options);
  if (!checked.ok) {
    platform::ShowMessageBox(
        &window,
        "A tradução não foi importada.\n"_latin1 +
            Latin1ShowingCodesFromUtf8(checked.error).str(),
        "Importar tradução"_latin1);
    return;
  }
  const std::optional<ImportNames> names = AskForImportNames(
      &window, Latin1FromUtf8(FileNameText(*file)),
      {checked.description.name, checked.description.abbreviation});
  if (!names) return;
  // The dialog holds Latin-1 text, so the name goes back to UTF-8 for the module; the abbreviation
  // is passed as typed.
  options.name = Utf8FromLatin1(names->name);
  options.abbreviation = names->abbreviation;
  // One folder per abbreviation: importing a translation again under the
  // same abbreviation replaces the earlier import.
  options.folder = state.translations.places.user_root / names->abbreviation;
  const TranslationImportResult result = ImportWithModule(options);
  if (!result.ok) {
    platform::ShowMessageBox(&window,
                             "A tradução não foi importada.\n"_latin1 +
                                 Latin1ShowingCodesFromUtf8(result.error).str(),
                             "Importar tradução"_latin1);
    return;
  }
  // The folder the program reads was replaced: read the new one whole.
  std::error_code error;
  // The reload happens only when the import overwrote the folder being read. A comparison error or
  // a failed load here leaves the current translation in place.
  if (std::filesystem::equivalent(options.folder, state.translation.folder,
                                  error)) {
    if (TranslationLoad load = LoadTranslation(options.folder);
        load.translation) {
      UseTranslation(state, std::move(*load.translation));
    }
  }
  std::string report = "Tradução importada: "_latin1 + result.description.name +
                       " (" + result.description.abbreviation + ").";
  if (!result.skipped.empty()) {
    report +=
        "\nLivros fora do cânon e arquivos que não são livros, não "
        "importados:"_latin1;
    for (const Utf8Text& book : result.skipped) {
      report += " " + Latin1ShowingCodesFromUtf8(book).str();
    }
  }
  if (!result.warnings.empty()) {
    report += "\nAvisos:";
    // At most ten warnings are listed. For example, 14 warnings show the first 10 and then "... e
    // mais 4.".
    const std::size_t shown =
        std::min(result.warnings.size(), kMaxImportWarningsShown);
    for (std::size_t i = 0; i < shown; ++i) {
      report += "\n" + Latin1ShowingCodesFromUtf8(result.warnings[i]).str();
    }
    if (shown < result.warnings.size()) {
      report += "\n... e mais " +
                std::to_string(result.warnings.size() - shown) + ".";
    }
  }
  platform::ShowMessageBox(&window, report, "Importar tradução"_latin1);
  // The list is read again after the report, so the new import appears in the rebuilt menu.
  state.translations.listed = ProgramTranslations(state.translations);
  RebuildMenu(window, state);
}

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
      // Posting quit with 0 ends RunMessageLoop, whose code RunShell returns.
      platform::PostQuitMessage(0);
      return;
    case platform::WindowMessageKind::kCommand:
      if (message.command == resources::kCmdExit) {
        window.Close();
        return;
      }
      if (message.command == resources::kCmdImportTranslation) {
        ImportTranslationFromMenu(window, state);
        return;
      }
      // Translation items use consecutive commands from kCmdFirstTranslation. With three listed,
      // first+2 picks listed[2] and first+3 falls through to the dialog table.
      if (message.command >= resources::kCmdFirstTranslation &&
          message.command <
              resources::kCmdFirstTranslation +
                  static_cast<int>(state.translations.listed.size())) {
        // A copy: choosing rebuilds the list the menu item points into.
        const Translation chosen =
            state.translations
                .listed[message.command - resources::kCmdFirstTranslation];
        SwitchTranslation(window, state, chosen);
        return;
      }
      for (const MenuDialog& dialog : MenuDialogs()) {
        if (dialog.command == message.command) {
          // The reload comes before every dialog, so each dialog opens on files that agree with
          // the tables.
          ReloadIfReplaced(window, state);
          dialog.run(window, state);
          return;
        }
      }
      // Commands matched by no branch are ignored.
      return;
  }
}

int RunShell(platform::Application& application, ProgramState& state,
             const std::optional<Passage>& open_at) {
  // The width is read before the window exists and is passed to the splash.
  const int screen_width = application.ScreenWidth();
  // The menu must be built before the template is made, since the template takes its items.
  state.menu.Build(state.translations, state.translation.folder);
  const platform::MainWindowTemplate main_window = {
      MainWindowCaption(), state.menu.Items(), &resources::GetProgramIcon()};
  platform::MainWindow& window = application.CreateMainWindow(
      main_window,
      [&state](platform::MainWindow& w, const platform::WindowMessage& m) {
        MainWindowProc(w, m, state);
      });
  window.ShowMaximized();
  // The splash and the optional reader run modally over the maximised window before the message
  // loop starts.
  RunSplashDialog(window, screen_width, state.translation);
  if (open_at) {
    ReaderState reader{state.translation, state.testament_files,
                       state.chapter_text, open_at};
    RunReaderDialog(&window, reader);
  }

  const int exit_code = application.RunMessageLoop();

  // The keyword search's results file, left behind by the last search.
  DeleteResultsFile();
  return exit_code;
}

}  // namespace orvalia
