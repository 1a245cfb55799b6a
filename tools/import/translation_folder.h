// Writes a translation folder so that nothing of the user's is ever lost:
// the files go into a hidden folder beside it, which then takes the
// folder's place in one atomic step. A kill at any moment leaves either the
// old translation or the new one whole.
#ifndef ORVALIA_TOOLS_IMPORT_TRANSLATION_FOLDER_H_
#define ORVALIA_TOOLS_IMPORT_TRANSLATION_FOLDER_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvalia {

// The files of a translation folder, by name, with their contents.
using FolderFiles = std::vector<std::pair<std::string, std::string>>;

// The names of the files an import writes, and nothing else.
std::vector<std::string> TranslationFileNames();

// True for a file an import may replace with its folder: one it writes, or
// the program's search results.
bool MayBeReplaced(const std::string& name);

// True when `folder` holds only files an import writes, TRADUCAO.TXT among
// them (and the search results the program writes beside them while it
// reads the translation), or nothing at all: the only folders an import
// replaces.
bool HoldsOnlyAnImport(const std::filesystem::path& folder);

// Writes `files` as `folder`, replacing an earlier import there; the
// replaced translation stays whole as ".NAME.velho-PID" for a program that
// still reads it, until an import after this process removes it. Throws an
// ImportError naming `folder` and the reason when `folder` is anything else
// or cannot be written; then `folder` is as it was. SIGINT, SIGTERM and
// SIGHUP wait while it writes and switches, and take effect once no hidden
// folder is left. Hidden folders that killed imports left beside `folder`
// are removed first.
void WriteTranslationFolder(const std::filesystem::path& folder,
                            const FolderFiles& files);

// The hidden folders an import works in beside `folder`: ".NAME.novo-PID"
// and ".NAME.velho-PID".
std::filesystem::path WorkFolderName(const std::filesystem::path& folder,
                                     std::string_view kind, long pid);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_TRANSLATION_FOLDER_H_
