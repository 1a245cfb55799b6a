#include "search/search_config.h"

#include <utility>

namespace orvalia {

SearchConfig ProgramSearchConfig(std::filesystem::path directory) {
  SearchConfig config;
  config.directory = std::move(directory);
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    SearchTestamentData& data =
        t == Testament::kOld ? config.old_testament : config.new_testament;
    const ChapterTable table = GetChapterTable(t);
    data.chapters.assign(table.begin(), table.end());
    data.position_limit = GetPositionLimit(t);
  }
  return config;
}

}  // namespace orvalia
