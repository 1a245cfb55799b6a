#include "app/menu_dialogs.h"

#include "app/splash_dialog.h"
#include "resources/shell_resources.h"

namespace orvalia {

std::span<const MenuDialog> MenuDialogs() {
  static constexpr MenuDialog kDialogs[] = {
      {resources::kCmdAbout, &RunAboutDialog},
  };
  return kDialogs;
}

}  // namespace orvalia
