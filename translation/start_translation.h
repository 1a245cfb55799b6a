// The translation the program reads first, checked at start-up.
#ifndef ORVALIA_TRANSLATION_START_TRANSLATION_H_
#define ORVALIA_TRANSLATION_START_TRANSLATION_H_

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "scripture/encoded_text.h"
#include "translation/loaded_translation.h"
#include "translation/translation_list.h"

namespace orvalia {

// Writes one line to `out` for each testament whose text file is not in
// `directory`: the program still runs, with that testament's texts empty,
// and whoever started it learns why. Returns the number of missing files.
int ReportMissingTestaments(const std::filesystem::path& directory,
                            std::ostream& out);

// Tells the user why a folder is refused (UTF-8, RefusalMessage): the
// program shows it in a message box, since a desktop user sees no
// standard error.
using TellRefusal = std::function<void(Utf8View refusal)>;

// The translation the program reads first: the one the user chose last,
// when it is still a translation folder and loads whole; else the folder
// the program was started in. A folder whose files do not agree is named
// with the reason on `out` and through `tell`; the next one is tried, and
// when none loads the texts show empty.
LoadedTranslation LoadStartTranslation(const TranslationState& list,
                                       std::ostream& out,
                                       const TellRefusal& tell);

}  // namespace orvalia

#endif  // ORVALIA_TRANSLATION_START_TRANSLATION_H_
