// Words a screen reader says of the dialog's own accord, for a change the
// user made happen somewhere the focus is not (a reading chosen from a
// drop-down list appears in the view beside it).
#ifndef ORVALIA_PLATFORM_ANNOUNCEMENT_H_
#define ORVALIA_PLATFORM_ANNOUNCEMENT_H_

#include <string_view>

#include "platform/dialog.h"

namespace orvalia::platform {

// Has a screen reader say `latin1` once the procedure is done with the
// current message, after any words said before in it. Nothing shows.
void Announce(Dialog& dialog, Latin1View latin1);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_ANNOUNCEMENT_H_
