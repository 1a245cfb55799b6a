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
#include "tools/import/import_error.h"
#include "tools/import/reason_in_words.h"
#include "translation/translation_description.h"

namespace orvalia {
namespace {

constexpr std::string_view kNewKind = "novo";
// The search results the program writes into the folder of the translation
// it reads while it runs (search/results_file.h): no file of the user's.
constexpr std::string_view kProgramResultsFileName = "busca.dat";
constexpr std::string_view kOldKind = "velho";
constexpr std::string_view kImportMarkText =
    "pasta escrita pelo orvalia-import\n";
constexpr int kDeferredSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Stops SIGINT, SIGTERM and SIGHUP from ending the process while it lives;
// one that came meanwhile takes effect when it ends, after the destructors
// declared after it have cleaned up.
class SignalsDeferred {
 public:
  SignalsDeferred() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kDeferredSignals) sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  // A signal that came meanwhile and would end the process (no handler of
  // the program's takes it) is taken here: the import is over, and its
  // outcome, not the signal, is what the process reports.
  ~SignalsDeferred() {
    sigset_t pending;
    sigpending(&pending);
    for (int signal : kDeferredSignals) {
      struct sigaction action;
      if (sigismember(&pending, signal) != 1 ||
          sigaction(signal, nullptr, &action) != 0 ||
          action.sa_handler != SIG_DFL) {
        continue;
      }
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, signal);
      const timespec now = {0, 0};
      sigtimedwait(&one, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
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
// replace; `marked` tells whether the import's mark is among them.
bool OnlyImportFiles(const std::filesystem::path& folder, bool* marked) {
  std::error_code error;
  *marked = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code entry_error;
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink(entry_error) || !entry.is_regular_file(entry_error) ||
        !MayBeReplaced(name)) {
      return false;
    }
    *marked = *marked || name == kImportMarkFileName;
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
    bool marked = false;
    if (!OnlyImportFiles(entry.path(), &marked)) continue;
    std::filesystem::remove_all(entry.path(), entry_error);
  }
}

// What a folder holds, enough to tell that anything was added, removed,
// replaced or written to: each entry's name, inode, size and change time.
// The program's search results are left out: it rewrites them as it reads.
struct EntryState {
  std::string name;
  ino_t inode;
  off_t size;
  time_t changed;
  long changed_ns;
  bool operator==(const EntryState&) const = default;
};

std::vector<EntryState> StateOf(const std::filesystem::path& folder) {
  std::vector<EntryState> state;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name == kProgramResultsFileName) continue;
    struct stat info;
    if (::lstat(entry.path().c_str(), &info) != 0) continue;
    state.push_back({name, info.st_ino, info.st_size, info.st_ctim.tv_sec,
                     info.st_ctim.tv_nsec});
  }
  std::sort(state.begin(), state.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  return state;
}

// The end of every refusal once the files are being written: which
// translation `folder` holds.
std::string WhatStands(const std::filesystem::path& folder, bool existed) {
  return existed ? "; a tradução anterior continua em " + folder.string()
                 : "; nenhuma tradução foi gravada em " + folder.string();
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
         name == kImportMarkFileName || name == kProgramResultsFileName;
}

bool HoldsOnlyAnImport(const std::filesystem::path& folder) {
  bool marked = false;
  std::error_code error;
  return OnlyImportFiles(folder, &marked) &&
         (marked || std::filesystem::is_empty(folder, error));
}

std::filesystem::path WorkFolderName(const std::filesystem::path& folder,
                                     std::string_view kind, long pid) {
  return folder.parent_path() / ("." + folder.filename().string() + "." +
                                 std::string(kind) + "-" + std::to_string(pid));
}

namespace {

// Writes the files into a work folder and puts it in `folder`'s place.
void WriteAndSwitch(const std::filesystem::path& chosen,
                    const std::filesystem::path& folder,
                    const FolderFiles& files, bool exists,
                    const std::vector<EntryState>& found) {
  std::error_code error;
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
  WriteFile(chosen, work / kImportMarkFileName, kImportMarkText);
  const std::string changed =
      ": a pasta mudou enquanto a tradução era importada; nada foi mudado "
      "nela";
  if (!exists) {
    // rename() would replace an empty folder made meanwhile; a folder
    // made with files in it makes it fail, and it is left as it is.
    if (::rename(work.c_str(), folder.c_str()) != 0) {
      Fail(chosen, "não foi possível criar a pasta", errno);
    }
    work_guard.Release();
    return;
  }
  if (StateOf(folder) != found) throw ImportError{chosen.string() + changed};
  // One atomic step: the work folder and the old translation change places,
  // and a reader sees either one whole, never a missing folder.
  if (::renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, folder.c_str(),
                  RENAME_EXCHANGE) != 0) {
    Fail(chosen, "não foi possível substituir a tradução", errno);
  }
  // Something put there between the look and the switch goes back with
  // the folder it was put in.
  if (StateOf(work) != found) {
    if (::renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, folder.c_str(),
                    RENAME_EXCHANGE) != 0) {
      work_guard.Release();
      throw ImportError{chosen.string() +
                        ": a pasta mudou enquanto a tradução era importada, "
                        "e o que ela guardava está em " +
                        work.string()};
    }
    throw ImportError{chosen.string() + changed};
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

}  // namespace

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
                        "tradução importada, ou não foi escrita por uma "
                        "importação; nada foi mudado"};
    }
  }
  RemoveStaleWorkFolders(parent);
  // What the folder held when it was found replaceable: anything put
  // there while the import runs is the user's, and stops it.
  const std::vector<EntryState> found =
      exists ? StateOf(folder) : std::vector<EntryState>();

  const SignalsDeferred deferred;
  try {
    WriteAndSwitch(chosen, folder, files, exists, found);
  } catch (ImportError& refusal) {
    refusal.message += WhatStands(chosen, exists);
    throw;
  }
}

}  // namespace orvalia
