// A message box that belongs to no dialog: what the program says before its
// main window exists, such as why it cannot use its working folder.
#ifndef ORVALIA_PLATFORM_MESSAGE_BOX_H_
#define ORVALIA_PLATFORM_MESSAGE_BOX_H_

#include "scripture/encoded_text.h"

namespace orvalia::platform {

// Shows `text` with a warning icon and an OK button, and returns when the
// user closes it. Latin-1 as in every box: a file name it quotes comes with
// its characters outside Latin-1 shown as codes (Latin1ShowingCodesFromUtf8).
// The Application must exist.
void ShowStartupMessage(Latin1View caption, Latin1View text);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_MESSAGE_BOX_H_
