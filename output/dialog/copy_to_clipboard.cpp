#include "output/dialog/copy_to_clipboard.h"

#include <cstddef>
#include <string>

#include "output/dialog/spoken_title.h"
#include "platform/announcement.h"
#include "scripture/chapter_text.h"

namespace orvalia {
namespace {

// No view shows more than a chapter buffer holds.
constexpr std::size_t kMaxViewTextLength = kChapterTextBufferSize - 1;

}  // namespace

void CopyToClipboard(platform::Dialog& dialog, int control_id,
                     std::string_view what) {
  dialog.SelectAll(control_id);
  dialog.Copy(control_id);
  const std::string title =
      SpokenTitle(dialog.GetText(control_id, kMaxViewTextLength));
  if (title.empty()) return;  // nothing was copied
  platform::Announce(dialog, std::string(what) + " copiado: " + title);
}

}  // namespace orvalia
