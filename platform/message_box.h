// A message box that belongs to no dialog: what the program says before its
// main window exists, such as why it cannot use its working folder.
#ifndef ORVALIA_PLATFORM_MESSAGE_BOX_H_
#define ORVALIA_PLATFORM_MESSAGE_BOX_H_

#include <string_view>

namespace orvalia::platform {

// Shows `utf8_text` with a warning icon and an OK button, and returns when
// the user closes it. UTF-8, not Latin-1: such texts carry file names, which
// are in the system's encoding. The Application must exist.
void ShowStartupMessage(std::string_view caption, std::string_view utf8_text);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_MESSAGE_BOX_H_
