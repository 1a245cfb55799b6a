/*
 * Takes the data-folder option out of the arguments, moves into the working folder, and reports
 * start-up problems both on the given stream and in a message box.
 */
#include "app/start_up.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"
#include "scripture/latin1.h"
#include "scripture/visible_controls.h"

namespace orvalia {

namespace {

constexpr std::string_view kMessageCaption = "Orvalia";

}  // namespace

std::filesystem::path TakeDataFolderOption(int& argc, char** argv) {
  const std::string_view option = kDataFolderOption;
  std::filesystem::path folder;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Every argument with the prefix is removed and the last one wins:
    // {"orvalia","--dados=/a","x","--dados=b"} leaves argc 2, argv {"orvalia","x"}, and returns b
    // made absolute.
    if (argument.starts_with(option)) {
      // Absolute: the program leaves the folder it was started in.
      folder = std::filesystem::absolute(argument.substr(option.size()));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  // The remaining arguments stay null-terminated, as argv is by the C rules.
  argv[argc] = nullptr;
  return folder;
}

std::optional<WorkingFolder> EnterWorkingFolder(
    const std::filesystem::path& data_folder, const UserEnvironment& env,
    std::ostream& err) {
  WorkingFolder folder = WorkingFolder::Prepare(data_folder, env);
  std::vector<std::string> problems = folder.problems();
  bool can_run = folder.ok();
  // The directory is changed only for a usable folder; a failure there adds one more problem and
  // stops the run.
  if (can_run && chdir(folder.path().c_str()) != 0) {
    problems.push_back("Não foi possível entrar na pasta de trabalho " +
                       folder.path().string() + ": " + std::strerror(errno) +
                       ".");
    can_run = false;
  }
  // The problems name folders and files: UTF-8, as the system gives them.
  Utf8Text text;
  // Each problem goes to the stream with control characters made visible, and all of them are
  // joined, one per line, into a single message text.
  for (const std::string& problem : problems) {
    err << "orvalia: " << VisibleControls(problem, TextEncoding::kUtf8) << '\n';
    if (!text.empty()) text += "\n";
    text += Utf8View(problem);
  }
  err << std::flush;
  // Problems the user need not know are only written to the stream, unless the program cannot run
  // at all.
  if (folder.user_must_know() || !can_run) {
    ShowAtStart(text);
  }
  if (!can_run) return std::nullopt;
  return folder;
}

void ShowAtStart(Utf8View text) {
  platform::ShowStartupMessage(kMessageCaption,
                               Latin1ShowingCodesFromUtf8(text));
}

}  // namespace orvalia
