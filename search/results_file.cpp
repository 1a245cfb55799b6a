#include "search/results_file.h"

#include <system_error>

namespace orvalia {

std::filesystem::path ResultsFilePath(const std::filesystem::path& directory) {
  return directory / kResultsFileName;
}

void DeleteResultsFile(const std::filesystem::path& directory) {
  std::error_code ignored;
  std::filesystem::remove(ResultsFilePath(directory), ignored);
}

}  // namespace orvalia
