// Turns the Bible text (one UTF-8 JSON file a book) into the program's data
// files and the generated chapter tables.
#ifndef ORVALIA_TOOLS_IMPORT_SCRIPTURE_IMPORT_H_
#define ORVALIA_TOOLS_IMPORT_SCRIPTURE_IMPORT_H_

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "scripture/canonical_books.h"
#include "tools/import/text_corrections.h"

namespace orvalia {

// The end sentinel lies this far past the start of a testament's last
// chapter; the search's position limit lies this far into it, or at the
// start of its last line when the chapter is shorter.
inline constexpr std::uint32_t kOldSentinelGap = 10000;
inline constexpr std::uint32_t kNewSentinelGap = 10047;
inline constexpr std::uint32_t kOldPositionLimitDistance = 905;
inline constexpr std::uint32_t kNewPositionLimitDistance = 2694;

struct ImportOptions {
  std::filesystem::path source_dir;        // holds books/<name>.json
  std::filesystem::path data_dir;          // receives the .DAT and .IDX files
  std::filesystem::path generated_source;  // the C++ tables
  std::span<const CanonicalBook> books = GetCanonicalBooks();
  int old_chapter_count = kOldChapterCount;
  int new_chapter_count = kNewChapterCount;
  // Each must find its verse as it expects it, or the import fails.
  std::span<const TextCorrection> corrections = GetTextCorrections();
};

struct ImportResult {
  bool ok = false;
  std::string error;  // one line naming the file, and book, chapter, verse
};

// All or nothing: on any error no output file is written or replaced.
ImportResult ImportScripture(const ImportOptions& options);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_SCRIPTURE_IMPORT_H_
