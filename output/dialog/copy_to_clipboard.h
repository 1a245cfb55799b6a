// Copying a dialog's text view to the clipboard: what the copy buttons of
// every text dialog call.
#ifndef ORVALIA_OUTPUT_DIALOG_COPY_TO_CLIPBOARD_H_
#define ORVALIA_OUTPUT_DIALOG_COPY_TO_CLIPBOARD_H_

#include <string_view>

#include "platform/dialog.h"

namespace orvalia {

// What a copied text is, said before its title: "Capítulo copiado: João 4".
inline constexpr std::string_view kCopiedText = "Texto";

// Selects the whole text of the edit `control_id` and copies it as plain
// text to the system clipboard, replacing what it held. The text stays
// selected. A screen reader hears `what` (Latin-1) was copied and the
// text's first line, not the text.
void CopyToClipboard(platform::Dialog& dialog, int control_id,
                     std::string_view what = kCopiedText);

}  // namespace orvalia

#endif  // ORVALIA_OUTPUT_DIALOG_COPY_TO_CLIPBOARD_H_
