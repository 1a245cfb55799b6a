// What a screen reader hears for the rows of a list box, where a row's text
// says less than its place in the list stands for (a search hit's row shows
// its chapter; the hit is a verse).
#ifndef ORVALIA_PLATFORM_LIST_SPEECH_H_
#define ORVALIA_PLATFORM_LIST_SPEECH_H_

#include <functional>
#include <string>

#include "platform/dialog.h"

namespace orvalia::platform {

// From now on a screen reader hears row `index` of list box `id` as what
// `speech(index)` returns (Latin-1), asked when it asks; an empty answer
// leaves the row's text. What the list shows stays as it is.
void SetRowSpeech(Dialog& dialog, int id,
                  std::function<std::string(int index)> speech);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_LIST_SPEECH_H_
