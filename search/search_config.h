// What the search engine needs to know about the data: where the files are,
// and per testament the chapter table and the position limit.
#ifndef ORVALIA_SEARCH_SEARCH_CONFIG_H_
#define ORVALIA_SEARCH_SEARCH_CONFIG_H_

#include <cstdint>
#include <filesystem>
#include <vector>

#include "scripture/scripture_tables.h"
#include "scripture/testament.h"

namespace orvalia {

struct SearchTestamentData {
  // Chapter starts in the testament's text file plus the end sentinel; a
  // copy, so the engine keeps its tables while the program changes its own.
  std::vector<std::uint32_t> chapters;
  // A hit whose line ends past this offset stops the scan; it lies inside
  // the last chapter.
  std::uint32_t position_limit = 0;
};

struct SearchConfig {
  // Folder of busca.dat; empty for the working directory, where the program
  // keeps it.
  std::filesystem::path directory;
  // Folder of the testament files: the translation's, never written to.
  // Empty for the working directory.
  std::filesystem::path data_directory;
  SearchTestamentData old_testament;
  SearchTestamentData new_testament;

  const SearchTestamentData& Of(Testament t) const {
    return t == Testament::kOld ? old_testament : new_testament;
  }
};

// The configuration for searching the testament files in `data_directory`
// through their `tables`, with busca.dat in `directory`.
SearchConfig MakeSearchConfig(const ScriptureTables& tables,
                              std::filesystem::path data_directory,
                              std::filesystem::path directory = {});

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_SEARCH_CONFIG_H_
