// Copying a dialog's text view to the clipboard: what the copy buttons of
// every text dialog call.
#ifndef ORVALIA_OUTPUT_DIALOG_COPY_TO_CLIPBOARD_H_
#define ORVALIA_OUTPUT_DIALOG_COPY_TO_CLIPBOARD_H_

#include "platform/dialog.h"

namespace orvalia {

// Selects the whole text of the edit `control_id` and copies it as plain
// text to the system clipboard, replacing what it held. The text stays
// selected. Nothing is reported either way.
void CopyToClipboard(platform::Dialog& dialog, int control_id);

}  // namespace orvalia

#endif  // ORVALIA_OUTPUT_DIALOG_COPY_TO_CLIPBOARD_H_
