#include "tools/import/translation_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "scripture/testament.h"
#include "scripture/translation_description.h"
#include "tools/import/import_error.h"
#include "tools/import/reason_in_words.h"

namespace orvalia {
namespace {

constexpr std::string_view kNewKind = "novo";
// The search results the program writes into the folder of the translation
// it reads while it runs (search/results_file.h): no file of the user's.
constexpr std::string_view kProgramResultsFileName = "busca.dat";
constexpr std::string_view kOldKind = "velho";

// Stops SIGINT, SIGTERM and SIGHUP from ending the process while it lives;
// one that came meanwhile takes effect when it ends, after the destructors
// declared after it have cleaned up.
class SignalsDeferred {
 public:
  SignalsDeferred() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalsDeferred() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsDeferred(const SignalsDeferred&) = delete;
  SignalsDeferred& operator=(const SignalsDeferred&) = delete;

 private:
  sigset_t previous_;
};

// Removes a folder on the way out unless told to keep it.
class FolderGuard {
 public:
  explicit FolderGuard(std::filesystem::path path) : path_(std::move(path)) {}
  ~FolderGuard() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FolderGuard(const FolderGuard&) = delete;
  FolderGuard& operator=(const FolderGuard&) = delete;
  void Release() { path_.clear(); }

 private:
  std::filesystem::path path_;
};

[[noreturn]] void Fail(const std::filesystem::path& folder,
                       const std::string& what, int error_number) {
  throw ImportError{folder.string() + ": " + what + " (" +
                    ReasonInWords(error_number) + ")"};
}

void WriteFile(const std::filesystem::path& folder,
               const std::filesystem::path& path, std::string_view contents) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) Fail(folder, "não foi possível gravar", errno);
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n =
        ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      Fail(folder, "não foi possível gravar", error);
    }
    done += static_cast<std::size_t>(n);
  }
  // The data must be on the disk before the folder takes its place.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Fail(folder, "não foi possível gravar", errno);
  }
}

bool IsProcessAlive(long pid) {
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

// The process id of a work folder ".NAME.novo-PID" or ".NAME.velho-PID";
// 0 when the name is no such folder.
long WorkFolderPid(const std::string& name) {
  if (name.empty() || name.front() != '.') return 0;
  for (const std::string_view kind : {kNewKind, kOldKind}) {
    const std::string marker = "." + std::string(kind) + "-";
    const std::size_t at = name.rfind(marker);
    if (at == std::string::npos || at == 0) continue;
    const std::string digits = name.substr(at + marker.size());
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    return std::stol(digits);
  }
  return 0;
}

// True when every entry of `folder` is a regular file an import may
// replace; `description` tells whether TRADUCAO.TXT is among them.
bool OnlyImportFiles(const std::filesystem::path& folder, bool* description) {
  std::error_code error;
  *description = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code entry_error;
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink(entry_error) || !entry.is_regular_file(entry_error) ||
        !MayBeReplaced(name)) {
      return false;
    }
    *description = *description || name == kTranslationDescriptionFileName;
  }
  return !error;
}

// Work folders of imports that died (killed between their steps), whatever
// translation they were for; only those that hold nothing but an import's
// files.
void RemoveStaleWorkFolders(const std::filesystem::path& parent) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
    const long pid = WorkFolderPid(entry.path().filename().string());
    if (pid == 0 || IsProcessAlive(pid)) continue;
    std::error_code entry_error;
    if (!entry.is_directory(entry_error) || entry.is_symlink(entry_error)) {
      continue;
    }
    // An import writes its files one by one: a partial set is its too.
    bool description = false;
    if (!OnlyImportFiles(entry.path(), &description)) continue;
    std::filesystem::remove_all(entry.path(), entry_error);
  }
}

}  // namespace

std::vector<std::string> TranslationFileNames() {
  return {TextFileName(Testament::kOld), TextFileName(Testament::kNew),
          CaptionFileName(Testament::kOld), CaptionFileName(Testament::kNew),
          kTranslationDescriptionFileName};
}

bool MayBeReplaced(const std::string& name) {
  const auto names = TranslationFileNames();
  return std::find(names.begin(), names.end(), name) != names.end() ||
         name == kProgramResultsFileName;
}

bool HoldsOnlyAnImport(const std::filesystem::path& folder) {
  bool description = false;
  return OnlyImportFiles(folder, &description) &&
         (description || std::filesystem::is_empty(folder));
}

std::filesystem::path WorkFolderName(const std::filesystem::path& folder,
                                     std::string_view kind, long pid) {
  return folder.parent_path() / ("." + folder.filename().string() + "." +
                                 std::string(kind) + "-" + std::to_string(pid));
}

void WriteTranslationFolder(const std::filesystem::path& chosen,
                            const FolderFiles& files) {
  std::filesystem::path folder = chosen;
  if (folder.filename().empty()) folder = folder.parent_path();
  if (!folder.has_parent_path()) folder = "." / folder;
  const std::filesystem::path parent = folder.parent_path();
  std::error_code error;
  std::filesystem::create_directories(parent, error);
  if (error) Fail(chosen, "não foi possível criar a pasta", error.value());

  struct stat info;
  const bool exists = ::lstat(folder.c_str(), &info) == 0;
  if (exists) {
    if (!S_ISDIR(info.st_mode)) {
      throw ImportError{chosen.string() +
                        ": já existe e não é uma pasta; nada foi mudado"};
    }
    if (!HoldsOnlyAnImport(folder)) {
      throw ImportError{chosen.string() +
                        ": a pasta guarda outros arquivos além de uma "
                        "tradução importada; nada foi mudado"};
    }
  }
  RemoveStaleWorkFolders(parent);

  const SignalsDeferred deferred;
  const std::filesystem::path work =
      WorkFolderName(folder, kNewKind, static_cast<long>(::getpid()));
  std::filesystem::remove_all(work, error);
  if (::mkdir(work.c_str(), 0755) != 0) {
    Fail(chosen, "não foi possível criar a pasta", errno);
  }
  FolderGuard work_guard(work);
  for (const auto& [name, contents] : files) {
    WriteFile(chosen, work / name, contents);
  }
  if (!exists) {
    // rename() would replace an empty folder made meanwhile; a folder
    // made with files in it makes it fail, and it is left as it is.
    if (::rename(work.c_str(), folder.c_str()) != 0) {
      Fail(chosen, "não foi possível criar a pasta", errno);
    }
    work_guard.Release();
    return;
  }
  // One atomic step: the work folder and the old translation change places,
  // and a reader sees either one whole, never a missing folder.
  if (::renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, folder.c_str(),
                  RENAME_EXCHANGE) != 0) {
    Fail(chosen, "não foi possível substituir a tradução", errno);
  }
  // `work` now holds the old translation. A program that reads it from its
  // working folder goes on reading it whole, so it is kept, hidden, until
  // an import after this process has ended removes it (see
  // RemoveStaleWorkFolders); the one this process kept before goes now.
  const std::filesystem::path kept =
      WorkFolderName(folder, kOldKind, static_cast<long>(::getpid()));
  std::filesystem::remove_all(kept, error);
  if (::rename(work.c_str(), kept.c_str()) == 0) work_guard.Release();
}

}  // namespace orvalia
