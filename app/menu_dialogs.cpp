#include "app/menu_dialogs.h"

#include "app/splash_dialog.h"
#include "resources/shell_resources.h"
#include "selfhelp/selfhelp_dialog.h"

namespace orvalia {
namespace {

void RunSelfHelp(platform::Window& owner, ProgramState& state) {
  RunSelfHelpDialog(&owner, state.testament_files, state.chapter_text);
}

}  // namespace

std::span<const MenuDialog> MenuDialogs() {
  static constexpr MenuDialog kDialogs[] = {
      {resources::kCmdAbout, &RunAboutDialog},
      {resources::kCmdSelfHelp, &RunSelfHelp},
  };
  return kDialogs;
}

}  // namespace orvalia
