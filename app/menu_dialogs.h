// The dialogs that the main window's menu commands open.
#ifndef ORVALIA_APP_MENU_DIALOGS_H_
#define ORVALIA_APP_MENU_DIALOGS_H_

#include <span>

#include "app/program_state.h"
#include "platform/window.h"

namespace orvalia {

// Runs one dialog modally, owned by `owner`, and returns when it has ended
// (its result is not used).
using MenuDialogRunner = void (*)(platform::Window& owner, ProgramState& state);

struct MenuDialog {
  int command;
  MenuDialogRunner run;
};

// One entry per command that opens a dialog; each subsystem adds its own.
std::span<const MenuDialog> MenuDialogs();

}  // namespace orvalia

#endif  // ORVALIA_APP_MENU_DIALOGS_H_
