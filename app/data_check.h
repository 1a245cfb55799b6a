// The data the program reads first, checked at start-up.
#ifndef ORVALIA_APP_DATA_CHECK_H_
#define ORVALIA_APP_DATA_CHECK_H_

#include <filesystem>
#include <ostream>

#include "app/translation_menu.h"
#include "translation/loaded_translation.h"

namespace orvalia {

// Writes one line to `out` for each testament whose text file is not in
// `directory`: the program still runs, with that testament's texts empty,
// and whoever started it learns why. Returns the number of missing files.
int ReportMissingTestaments(const std::filesystem::path& directory,
                            std::ostream& out);

// The translation the program reads first: the one the user chose last,
// when it is still a translation folder and loads whole; else the folder
// the program was started in. A folder whose files do not agree is named
// with the reason on `out` and, since a desktop user sees no standard
// error, in a message box (the Application must exist); the next one is
// tried, and when none loads the texts show empty.
LoadedTranslation LoadStartTranslation(const TranslationState& list,
                                       std::ostream& out);

}  // namespace orvalia

#endif  // ORVALIA_APP_DATA_CHECK_H_
