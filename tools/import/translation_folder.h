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

// The file an import writes into every folder it makes, beside the
// translation: the only sign that the folder is one it may replace.
inline constexpr const char* kImportMarkFileName = ".orvalia-importacao";

// The files of a translation folder, by name, with their contents.
using FolderFiles = std::vector<std::pair<std::string, std::string>>;

// The names of the files an import writes, and nothing else.
std::vector<std::string> TranslationFileNames();

// True for a file an import may replace with its folder: one it writes, its
// mark, or the program's search results.
bool MayBeReplaced(const std::string& name);

// True when `folder` carries the mark of an import and holds only files an
// import writes (and the search results the program writes beside them
// while it reads the translation), or nothing at all: the only folders an
// import replaces. Whatever the names, a folder without the mark is the
// user's.
bool HoldsOnlyAnImport(const std::filesystem::path& folder);

// Writes `files` and the mark as `folder`, replacing an earlier import
// there; the replaced translation stays whole as ".NAME.velho-PID" for a
// program that still reads it, until an import after this process removes
// it. Throws an ImportError naming `folder`, the reason and which
// translation stands there when `folder` is anything else, cannot be
// written, or changed while the files were written (nothing of what was put
// there meanwhile is moved); then `folder` is as it was. SIGINT, SIGTERM
// and SIGHUP wait while it writes and switches; one that would end the
// process is then taken as done with, since the import has ended either
// way and its outcome is what the caller reports. Hidden folders that
// killed imports left beside `folder` are removed first.
void WriteTranslationFolder(const std::filesystem::path& folder,
                            const FolderFiles& files);

// The hidden folders an import works in beside `folder`: ".NAME.novo-PID"
// and ".NAME.velho-PID".
std::filesystem::path WorkFolderName(const std::filesystem::path& folder,
                                     std::string_view kind, long pid);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_TRANSLATION_FOLDER_H_
