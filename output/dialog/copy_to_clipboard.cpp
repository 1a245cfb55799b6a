#include "output/dialog/copy_to_clipboard.h"

namespace orvalia {

void CopyToClipboard(platform::Dialog& dialog, int control_id) {
  dialog.SelectAll(control_id);
  dialog.Copy(control_id);
}

}  // namespace orvalia
