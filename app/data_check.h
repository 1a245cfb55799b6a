// The check at start-up for the testament files the program reads from its
// working directory.
#ifndef ORVALIA_APP_DATA_CHECK_H_
#define ORVALIA_APP_DATA_CHECK_H_

#include <filesystem>
#include <ostream>

namespace orvalia {

// Writes one line to `out` for each testament whose text file is not in
// `directory`: the program still runs, with that testament's texts empty,
// and whoever started it learns why. Returns the number of missing files.
int ReportMissingTestaments(const std::filesystem::path& directory,
                            std::ostream& out);

// Builds the chapter tables and the composed texts' wording from the data
// files in `directory` and makes the program use them. A folder whose files
// do not agree is reported on `out` by name and not used: every text then
// shows empty, as with no files at all. Returns whether it is used.
bool LoadScriptureData(const std::filesystem::path& directory,
                       std::ostream& out);

}  // namespace orvalia

#endif  // ORVALIA_APP_DATA_CHECK_H_
