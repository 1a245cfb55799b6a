#include "app/working_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "scripture/testament.h"
#include "translation/translation_description.h"

namespace orvalia {

namespace fs = std::filesystem;

namespace {

// Below the personal data folder: ours alone, beside nothing the user keeps.
constexpr const char* kProgramFolderName = "orvalia";
constexpr const char* kWorkingFoldersName = "trabalho";
// mkdtemp's pattern for a temporary working folder.
constexpr const char* kTemporaryFolderPattern = "orvalia-XXXXXX";
// Folders the program creates are the user's alone, as XDG asks of the data
// folder itself.
constexpr mode_t kFolderMode = 0700;
// What a working folder links to: the data files and their description.
constexpr std::array<const char*, 5> kLinkedFileNames = {
    kDataFileNames[0], kDataFileNames[1], kDataFileNames[2], kDataFileNames[3],
    kTranslationDescriptionFileName};

std::string ErrnoText(int error) { return std::strerror(error); }

// Tells installations apart by their data folder: FNV-1a of its path.
std::string InstallationKey(const fs::path& data_folder) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : data_folder.string()) {
    hash = (hash ^ c) * 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(hash));
  return text;
}

bool IsInside(const fs::path& folder, const fs::path& ancestor) {
  const fs::path relative =
      folder.lexically_normal().lexically_relative(ancestor.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

// Why a personal folder is not used; an empty `why` means it is.
struct Refusal {
  std::string why;
  // The folder is someone else's: not a fault, only how the program was
  // started (root with another user's HOME).
  bool someone_elses = false;
};

// Whether the user may create `folder` and what leads to it. A home that is
// not the user's, or the nearest existing folder on the way being someone
// else's, rules it out: root started with another user's HOME must leave
// that home alone.
Refusal WhyNotOurs(const fs::path& folder, const UserEnvironment& env) {
  struct stat info;
  const bool in_home = !env.home.empty() && IsInside(folder, env.home);
  if (in_home) {
    if (stat(env.home.c_str(), &info) != 0) {
      return {"a pasta pessoal " + env.home + " não existe"};
    }
    if (info.st_uid != env.user) {
      return {"a pasta pessoal " + env.home + " pertence a outro usuário",
              true};
    }
  }
  fs::path existing = folder;
  while (lstat(existing.c_str(), &info) != 0 && errno == ENOENT &&
         existing.has_relative_path()) {
    existing = existing.parent_path();
  }
  if (stat(existing.c_str(), &info) != 0) {
    return {existing.string() + ": " + ErrnoText(errno)};
  }
  if (!S_ISDIR(info.st_mode)) return {existing.string() + " não é uma pasta"};
  // Inside the user's own home, a folder of someone else's is a fault
  // (left by an earlier run as root); elsewhere it is theirs to keep.
  if (info.st_uid != env.user) {
    return {"a pasta " + existing.string() + " pertence a outro usuário",
            !in_home};
  }
  return {};
}

// Creates the missing folders of `folder`, each for the user alone.
std::string MakeFolders(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), kFolderMode) != 0 && errno != EEXIST) {
      return "não foi possível criar " + made.string() + ": " +
             ErrnoText(errno);
    }
  }
  struct stat info;
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return folder.string() + " não é uma pasta";
  }
  return "";
}

// Points `folder`/`name` at `target`. A link already there is ours: one
// leading elsewhere (another installation ran here before) is replaced at
// once by rename. Anything that is not a link is left alone. Two instances
// starting together may both find the link missing: the one that comes
// second looks again.
std::string LinkDataFile(const fs::path& folder, const char* name,
                         const std::string& target) {
  const fs::path link = folder / name;
  for (int look = 0; look < 2; ++look) {
    struct stat info;
    if (lstat(link.c_str(), &info) != 0) {
      if (symlink(target.c_str(), link.c_str()) == 0) return "";
      if (errno == EEXIST) continue;
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      return link.string() + " não é um link para os dados instalados";
    }
    std::error_code error;
    if (fs::read_symlink(link, error).string() == target) return "";
    const fs::path fresh =
        folder / ("." + std::string(name) + "." + std::to_string(getpid()));
    if (symlink(target.c_str(), fresh.c_str()) == 0) {
      if (rename(fresh.c_str(), link.c_str()) == 0) return "";
      const int error_number = errno;
      unlink(fresh.c_str());
      errno = error_number;
    }
    break;
  }
  return "não foi possível ligar " + link.string() + ": " + ErrnoText(errno);
}

// Links `folder` to every data file in `data_folder` and to their
// description, which records what the build wrote: through the links the
// program checks the installed files as it checks an imported translation's.
// Installed data from before the description has none, and its link leads
// nowhere: the files are then read as they are.
std::string LinkDataFiles(const fs::path& folder, const fs::path& data_folder) {
  for (const char* name : kLinkedFileNames) {
    const std::string why =
        LinkDataFile(folder, name, (data_folder / name).string());
    if (!why.empty()) return why;
  }
  return "";
}

// Makes `folder` a working folder, linked to the data, when it may be.
Refusal UsePersonalFolder(const fs::path& folder, const fs::path& data_folder,
                          const UserEnvironment& env) {
  if (Refusal refusal = WhyNotOurs(folder, env); !refusal.why.empty()) {
    return refusal;
  }
  if (std::string why = MakeFolders(folder); !why.empty()) return {why};
  std::error_code error;
  if (fs::equivalent(folder, data_folder, error)) {
    return {folder.string() + " é a própria pasta dos dados instalados"};
  }
  if (access(folder.c_str(), W_OK) != 0) {
    return {"sem permissão de escrita em " + folder.string()};
  }
  return {LinkDataFiles(folder, data_folder)};
}

// Removes a temporary working folder: the links made in it, then the
// folder if nothing else is left there.
void RemoveTemporaryFolder(const fs::path& folder) {
  for (const char* name : kLinkedFileNames) {
    const fs::path link = folder / name;
    struct stat info;
    if (lstat(link.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      unlink(link.c_str());
    }
  }
  rmdir(folder.c_str());
}

}  // namespace

fs::path PersonalWorkingFolder(const fs::path& data_folder,
                               const UserEnvironment& env) {
  const fs::path base = env.DataHome();
  if (base.empty()) return {};
  return (base / kProgramFolderName / kWorkingFoldersName /
          InstallationKey(data_folder))
      .lexically_normal();
}

WorkingFolder WorkingFolder::Prepare(const fs::path& data_folder_given,
                                     const UserEnvironment& env) {
  WorkingFolder result;
  std::error_code error;
  fs::path data_folder = fs::weakly_canonical(data_folder_given, error);
  if (error) data_folder = data_folder_given;

  for (const char* name : kDataFileNames) {
    struct stat info;
    const fs::path file = data_folder / name;
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      result.problems_.push_back("O arquivo de dados " + file.string() +
                                 " não foi encontrado.");
      result.user_must_know_ = true;
    }
  }
  if (!result.problems_.empty()) {
    result.problems_.push_back(
        "A instalação está incompleta: os textos que dependem desses "
        "arquivos aparecerão vazios. Reinstale o programa.");
  }

  const fs::path personal = PersonalWorkingFolder(data_folder, env);
  const Refusal refusal =
      personal.empty()
          ? Refusal{"nem XDG_DATA_HOME nem a pasta pessoal indicam uma pasta"}
          : UsePersonalFolder(personal, data_folder, env);
  if (refusal.why.empty()) {
    result.path_ = personal;
    return result;
  }
  const std::string& why_not = refusal.why;
  if (!refusal.someone_elses) result.user_must_know_ = true;

  const fs::path temp_root = fs::path(env.tmpdir).is_absolute()
                                 ? fs::path(env.tmpdir)
                                 : fs::path("/tmp");
  std::string pattern = (temp_root / kTemporaryFolderPattern).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    result.problems_.push_back(
        "A pasta de trabalho " + personal.string() + " não pôde ser usada (" +
        why_not + "), nem uma pasta temporária em " + temp_root.string() +
        " (" + ErrnoText(errno) + "). O programa não pode funcionar.");
    result.user_must_know_ = true;
    return result;
  }
  if (std::string why = LinkDataFiles(pattern, data_folder); !why.empty()) {
    RemoveTemporaryFolder(pattern);
    result.problems_.push_back(
        "Não foi possível preparar a pasta de trabalho "
        "temporária: " +
        why + ". O programa não pode funcionar.");
    result.user_must_know_ = true;
    return result;
  }
  result.path_ = pattern;
  result.temporary_ = true;
  result.problems_.push_back("A pasta de trabalho " + personal.string() +
                             " não pôde ser usada (" + why_not +
                             "); o programa trabalha na pasta temporária " +
                             result.path_.string() + ", removida ao sair.");
  return result;
}

WorkingFolder::WorkingFolder(WorkingFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})),
      temporary_(other.temporary_),
      user_must_know_(other.user_must_know_),
      problems_(std::move(other.problems_)) {}

WorkingFolder::~WorkingFolder() {
  if (temporary_ && !path_.empty()) RemoveTemporaryFolder(path_);
}

}  // namespace orvalia
