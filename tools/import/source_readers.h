// The source formats the import reads besides the Bíblia Livre's JSON: each
// reader gives the Bible as the source holds it, or throws an ImportError
// that names the file and the line.
#ifndef ORVALIA_TOOLS_IMPORT_SOURCE_READERS_H_
#define ORVALIA_TOOLS_IMPORT_SOURCE_READERS_H_

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/import/source_bible.h"

namespace orvalia {

// An OSIS XML document, as the usual module exporters write it or any other;
// `file` names it in messages.
SourceBible ReadOsis(const std::string& file, std::string xml);

// A Zefania XML Bible.
SourceBible ReadZefania(const std::string& file, std::string xml);

// The JSON layout of the Portuguese Bible collections: an array of books
// with "abbrev" and "chapters".
SourceBible ReadJsonBible(const std::string& file, std::string_view text);

// USFM, one file a book: a folder of them, a zip archive of them, or one
// file.
SourceBible ReadUsfm(const std::filesystem::path& path);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_SOURCE_READERS_H_
