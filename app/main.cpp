// Orvalia: a Bible reader and self-help guide.
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/program_state.h"
#include "app/shell.h"
#include "app/splash_dialog.h"
#include "app/start_reference.h"
#include "app/start_up.h"
#include "platform/qt_text_zoom.h"
#include "platform/termination.h"
#include "platform/view_settings_file.h"
#include "platform/window.h"
#include "scripture/latin1.h"
#include "scripture/visible_controls.h"
#include "translation/start_translation.h"

int main(int argc, char** argv) {
  const std::filesystem::path data_folder =
      orvalia::TakeDataFolderOption(argc, argv);
  orvalia::platform::Application application(argc, argv);
  const orvalia::platform::TerminationCloser close_on_terminate;
  // The user's folders, by one rule for everything the program keeps.
  const orvalia::UserEnvironment env =
      orvalia::UserEnvironment::OfThisProcess();
  const std::filesystem::path view_settings =
      orvalia::platform::ViewSettingsPath(env);
  orvalia::platform::KeepViewSettingsIn(view_settings);
  // Installed, the program works in a folder of the user's own; a
  // temporary one goes away at the end of main.
  const bool installed = !data_folder.empty();
  const std::optional<orvalia::WorkingFolder> working_folder =
      installed ? orvalia::EnterWorkingFolder(data_folder, env, std::cerr)
                : std::nullopt;
  if (installed && !working_folder) return 1;
  // A working folder deleted under the program has no path any more; its
  // data files are then named by their relative names, and found missing.
  std::error_code no_folder;
  orvalia::TranslationState list = orvalia::FindTranslations(
      data_folder, env, std::filesystem::current_path(no_folder));
  orvalia::LoadedTranslation first =
      orvalia::LoadStartTranslation(list, std::cerr, orvalia::ShowAtStart);
  // What the window system left of the arguments: a reference to open,
  // checked against the translation the reader will show.
  const orvalia::StartReference start =
      orvalia::ReadStartReference(argc, argv, first);
  if (!start.refusal.empty()) {
    std::cerr << "orvalia: "
              << orvalia::Utf8FromLatin1(
                     orvalia::VisibleControls(start.refusal,
                                              orvalia::TextEncoding::kLatin1))
                     .bytes()
              << '\n';
    return 2;
  }
  orvalia::ProgramState state(std::move(list), std::move(first));
  if (!view_settings.empty()) {
    state.settings_folder = view_settings.parent_path();
  }
  state.import_folder = env.home;
  return orvalia::RunShell(application, state, start.open_at);
}
