/*
 * Maps menu commands to runners that open their modal dialogs from the shared ProgramState. The
 * reader, self-help and prophecy dialogs receive the translation, the testament files and the
 * chapter buffers. The reading window and the search's hits receive a ReadingWindowState built
 * anew by ReadingStateOf. MenuDialogs returns a static table that the shell scans by command.
 */
#include "app/menu_dialogs.h"

#include <filesystem>
#include <system_error>

#include "app/shell_resources.h"
#include "app/splash_dialog.h"
#include "prophecies/dialog/prophecies_dialog.h"
#include "reader/dialog/reader_dialog.h"
#include "reading/dialog/reading_window.h"
#include "search/dialog/search_dialog.h"
#include "selfhelp/dialog/selfhelp_dialog.h"

namespace orvalia {
namespace {

void RunReader(platform::Window& owner, ProgramState& state) {
  ReaderState reader{state.translation, state.testament_files,
                     state.chapter_text};
  RunReaderDialog(&owner, reader);
}

void RunSelfHelp(platform::Window& owner, ProgramState& state) {
  RunSelfHelpDialog(&owner, state.translation, state.testament_files,
                    state.chapter_text);
}

void RunProphecies(platform::Window& owner, ProgramState& state) {
  RunProphecyDialog(&owner, state.translation, state.testament_files,
                    state.chapter_text, state.fulfilment_text);
}

// The reading window over the translation read, with the others to show
// beside it.
ReadingWindowState ReadingStateOf(ProgramState& state) {
  // An empty settings_folder gives an empty settings path, so the reading window keeps nothing.
  // Otherwise its file lies under the settings folder.
  ReadingWindowState reading{
      state.translation, state.testament_files,
      state.settings_folder.empty()
          ? std::filesystem::path()
          : state.settings_folder / kReadingSettingsName};
  // Beside the imported translations, in the user's data folder.
  reading.plan_file =
      state.translations.places.user_root.parent_path() / "plano.txt";
  // Any other translation can be read beside the one chosen.
  for (const Translation& translation : state.translations.listed) {
    // The error_code overload returns false when either folder cannot be compared. Such a
    // translation is offered beside the one read rather than dropped.
    std::error_code unknown;
    if (!std::filesystem::equivalent(translation.folder,
                                     state.translation.folder, unknown)) {
      reading.translations.push_back(translation);
    }
  }
  return reading;
}

void RunReading(platform::Window& owner, ProgramState& state) {
  ReadingWindowState reading = ReadingStateOf(state);
  RunReadingWindow(&owner, reading);
}

void RunSearch(platform::Window& owner, ProgramState& state) {
  RunSearchDialog(&owner, state.search_engine,
                  [&state](platform::Window& over, const std::string& hit) {
                    ReadingWindowState reading = ReadingStateOf(state);
                    reading.open_reference = hit;
                    RunReadingWindow(&over, reading);
                  });
}

}  // namespace

std::span<const MenuDialog> MenuDialogs() {
  // Static storage keeps the array alive, so the span returned below stays valid for the whole
  // run.
  static constexpr MenuDialog kDialogs[] = {
      {resources::kCmdAbout, &RunAboutDialog},
      {resources::kCmdBible, &RunReader},
      {resources::kCmdSelfHelp, &RunSelfHelp},
      {resources::kCmdProphecies, &RunProphecies},
      {resources::kCmdSearch, &RunSearch},
      {resources::kCmdReading, &RunReading},
  };
  return kDialogs;
}

}  // namespace orvalia
