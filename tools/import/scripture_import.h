// Turns the Bible text (one UTF-8 JSON file a book) into the program's data
// files, refusing a text in which a composed text of the self-help guide
// would lack a quoted verse or not fit.
#ifndef ORVALIA_TOOLS_IMPORT_SCRIPTURE_IMPORT_H_
#define ORVALIA_TOOLS_IMPORT_SCRIPTURE_IMPORT_H_

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "scripture/canonical_books.h"
#include "scripture/encoded_text.h"
#include "tools/import/bible_text.h"
#include "tools/import/testament_builder.h"
#include "tools/import/text_corrections.h"

namespace orvalia {

struct ImportOptions {
  std::filesystem::path source_dir;  // holds books/<name>.json
  // Receives the .DAT and .IDX files and TRADUCAO.TXT, which describes
  // them as the program's own Bible with each file's size and checksum.
  std::filesystem::path data_dir;
  std::span<const CanonicalBook> books = GetCanonicalBooks();
  int old_chapter_count = kOldChapterCount;
  int new_chapter_count = kNewChapterCount;
  // Each must find its verse as it expects it, or the import fails.
  std::span<const TextCorrection> corrections = GetTextCorrections();
};

struct ImportResult {
  bool ok = false;
  Utf8Text error;  // one line naming the file, and book, chapter, verse
};

// The books of a source in the Bible JSON layout (books/<name>.json), in
// Latin-1; throws an ImportError naming the file, book, chapter and verse.
// Each correction must find its verse as it expects it.
std::vector<Book> LoadJsonBooks(const std::filesystem::path& source_dir,
                                std::span<const CanonicalBook> canon,
                                std::span<const TextCorrection> corrections);

// The "attribution" of its metadata.json; "" when it has none.
std::string ReadJsonAttribution(const std::filesystem::path& source_dir);

// All or nothing: on any error no output file is written or replaced.
ImportResult ImportScripture(const ImportOptions& options);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_SCRIPTURE_IMPORT_H_
