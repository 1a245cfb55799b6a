// The results file busca.dat: the records of the latest search, one line per
// hit in the order found, Latin-1 text with CR LF line ends, no header, no
// heading, no position. A record is the hit line with its control
// characters removed and every literal occurrence of the term as typed
// between square brackets.
#ifndef ORVALIA_SEARCH_RESULTS_FILE_H_
#define ORVALIA_SEARCH_RESULTS_FILE_H_

#include <filesystem>

namespace orvalia {

inline constexpr const char* kResultsFileName = "busca.dat";

// busca.dat in `directory` (empty: the working directory).
std::filesystem::path ResultsFilePath(const std::filesystem::path& directory);

// Deletes busca.dat if it exists: when the search dialog opens, at the start
// of every search and when the program ends.
void DeleteResultsFile(const std::filesystem::path& directory = {});

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_RESULTS_FILE_H_
