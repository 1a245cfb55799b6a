/*
 * Builds the engine's configuration by copying each testament's chapter table and position limit
 * out of the program's tables, so later changes to those tables leave the engine's copy untouched.
 */
#include "search/search_config.h"

#include <utility>

namespace orvalia {

SearchConfig MakeSearchConfig(const ScriptureTables& tables,
                              std::filesystem::path data_directory,
                              std::filesystem::path directory) {
  SearchConfig config;
  config.directory = std::move(directory);
  config.data_directory = std::move(data_directory);
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    SearchTestamentData& data =
        t == Testament::kOld ? config.old_testament : config.new_testament;
    const ChapterTable table = tables.Table(t);
    // Copies the table's whole range into the engine's own vector.
    data.chapters.assign(table.begin(), table.end());
    data.position_limit = tables.PositionLimit(t);
  }
  return config;
}

}  // namespace orvalia
