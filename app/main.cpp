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

// The translations there are: those installed and imported, and the
// folder the program was started in.
orvalia::TranslationState ListTranslations() {
  orvalia::TranslationState list;
  list.places = orvalia::DefaultTranslationPlaces(InstalledTranslations());
  // A working folder deleted under the program has no path any more; its
  // data files are then named by their relative names, and found missing.
  std::error_code no_folder;
  list.start = std::filesystem::current_path(no_folder);
  list.translations = orvalia::ProgramTranslations(list);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path data_folder =
      orvalia::TakeDataFolderOption(argc, argv);
  orvalia::platform::Application application(argc, argv);
  const orvalia::platform::TerminationCloser close_on_terminate;
  // Installed, the program works in a folder of the user's own; a
  // temporary one goes away at the end of main.
  const bool installed = !data_folder.empty();
  const std::optional<orvalia::WorkingFolder> working_folder =
      installed ? orvalia::EnterWorkingFolder(
                      data_folder, orvalia::UserEnvironment::OfThisProcess(),
                      std::cerr)
                : std::nullopt;
  if (installed && !working_folder) return 1;
  orvalia::TranslationState list = ListTranslations();
  orvalia::LoadedTranslation first =
      orvalia::LoadStartTranslation(list, std::cerr);
  // What the window system left of the arguments: a reference to open,
  // checked against the translation the reader will show.
  const orvalia::StartReference start =
      orvalia::ReadStartReference(argc, argv, first);
  if (!start.refusal.empty()) {
    std::cerr << "orvalia: " << orvalia::Utf8FromLatin1(start.refusal) << '\n';
    return 2;
  }
  orvalia::ProgramState state(std::move(list), std::move(first));
  return orvalia::RunShell(application, state, start.open_at);
}
