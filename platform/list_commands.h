// Commands of a list box beyond choosing a row: items of its context menu,
// each also on a key while the list has the focus.
#ifndef ORVALIA_PLATFORM_LIST_COMMANDS_H_
#define ORVALIA_PLATFORM_LIST_COMMANDS_H_

#include <string_view>

#include "platform/dialog.h"

namespace orvalia::platform {

// Adds `text` to list `id`'s context menu, with `shortcut` ("Ctrl+Return")
// shown beside it; the item, and the shortcut while the list has the focus,
// send command `command_id` (clicked) to the procedure. A right click on a
// row selects it first, as a left click would, and notifies.
void AddListCommand(Dialog& dialog, int id, Latin1View text,
                    Latin1View shortcut, int command_id);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_LIST_COMMANDS_H_
