// Orvalia: a Bible reader and self-help guide.
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/data_check.h"
#include "app/program_state.h"
#include "app/shell.h"
#include "app/splash_dialog.h"
#include "app/start_reference.h"
#include "app/start_up.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "scripture/latin1.h"

namespace {

// share/orvalia/traducoes of the prefix the program is installed in
// (libexec/orvalia/orvalia), or nothing when it runs from elsewhere.
std::filesystem::path InstalledTranslations() {
  std::error_code error;
  const std::filesystem::path exe =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path root =
      exe.parent_path().parent_path().parent_path() / "share/orvalia/traducoes";
  return std::filesystem::is_directory(root, error) ? root
                                                    : std::filesystem::path();
}

// The translations there are, and the one to use: the one chosen last when
// it is still there, else the folder the program works in, as always. A
// chosen translation becomes the working folder.
orvalia::TranslationState ChooseTranslation() {
  orvalia::TranslationState translation;
  translation.places =
      orvalia::DefaultTranslationPlaces(InstalledTranslations());
  // A working folder deleted under the program has no path any more; its
  // data files are then named by their relative names, and found missing.
  std::error_code no_folder;
  translation.start = std::filesystem::current_path(no_folder);
  translation.translations = orvalia::ProgramTranslations(translation);
  std::error_code error;
  if (auto chosen =
          orvalia::ReadChosenTranslation(translation.places.settings_file);
      chosen && orvalia::ReadTranslation(*chosen)) {
    std::filesystem::current_path(*chosen, error);
  }
  const std::filesystem::path here = std::filesystem::current_path(no_folder);
  translation.current = here;
  if (orvalia::ReportMissingTestaments(here, std::cerr) == 0) {
    orvalia::LoadScriptureData(here, std::cerr);
  }
  orvalia::SetCreditedTranslation(orvalia::ReadTranslation(here));
  return translation;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path data_folder =
      orvalia::TakeDataFolderOption(argc, argv);
  orvalia::platform::Application application(argc, argv);
  const orvalia::platform::TerminationCloser close_on_terminate;
  // What the window system left of the arguments: a reference to open.
  const orvalia::StartReference start = orvalia::ReadStartReference(argc, argv);
  if (!start.refusal.empty()) {
    std::cerr << "orvalia: " << orvalia::Utf8FromLatin1(start.refusal) << '\n';
    return 2;
  }
  // Installed, the program works in a folder of the user's own; a
  // temporary one goes away at the end of main.
  const bool installed = !data_folder.empty();
  const std::optional<orvalia::WorkingFolder> working_folder =
      installed ? orvalia::EnterWorkingFolder(
                      data_folder, orvalia::UserEnvironment::OfThisProcess(),
                      std::cerr)
                : std::nullopt;
  if (installed && !working_folder) return 1;
  orvalia::ProgramState state;
  state.translation = ChooseTranslation();
  return orvalia::RunShell(application, state, start.open_at);
}
