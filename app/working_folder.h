// The folder an installed program runs in. The program opens its data files
// by relative name and writes its search results (busca.dat) in its working
// directory, so each user gets a folder of their own that holds links to the
// installed data files. The folder is never the data folder, and the program
// removes nothing there that it did not make.
#ifndef ORVALIA_APP_WORKING_FOLDER_H_
#define ORVALIA_APP_WORKING_FOLDER_H_

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace orvalia {

// The data files the program opens in its working directory.
inline constexpr std::array<const char*, 4> kDataFileNames = {
    "NOVO.DAT", "VELHO.DAT", "NOVO.IDX", "VELHO.IDX"};

// What decides where the working folder goes: the environment and the user
// the program runs as. Empty strings stand for unset variables.
struct UserEnvironment {
  std::string home;           // HOME
  std::string xdg_data_home;  // XDG_DATA_HOME
  std::string tmpdir;         // TMPDIR
  uid_t user = 0;             // the effective user

  static UserEnvironment OfThisProcess();
};

// The personal working folder for `data_folder`:
// $XDG_DATA_HOME/orvalia/trabalho/<key>, or ~/.local/share/... when
// XDG_DATA_HOME is unset or relative (a relative one is ignored, as the XDG
// base-directory rules say). The key tells installations apart, so that a
// system and a personal installation never share links. Empty when neither
// variable gives an absolute folder.
std::filesystem::path PersonalWorkingFolder(
    const std::filesystem::path& data_folder, const UserEnvironment& env);

class WorkingFolder {
 public:
  // Prepares the working folder for the data files in `data_folder`: the
  // personal one when it can be used, else a private temporary folder made
  // for this run. The personal folder is not used, and nothing is created
  // or changed there, when it lies in a home or folder the user does not
  // own, or when it cannot be made or linked. Check ok() afterwards.
  static WorkingFolder Prepare(const std::filesystem::path& data_folder,
                               const UserEnvironment& env);

  WorkingFolder(WorkingFolder&& other) noexcept;
  WorkingFolder& operator=(WorkingFolder&&) = delete;
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  // A temporary folder goes away with its links; anything else the program
  // left in it keeps it.
  ~WorkingFolder();

  // False when no working folder at all could be made.
  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }
  bool temporary() const { return temporary_; }
  // What the user should know, one sentence each (UTF-8): why the personal
  // folder was not used, which data files are missing, why nothing works.
  const std::vector<std::string>& problems() const { return problems_; }
  // Whether a problem is worth a message box: the personal folder exists
  // for this user but could not be used, data files are missing, or no
  // folder could be made. Running as another user's home is not one.
  bool user_must_know() const { return user_must_know_; }

 private:
  WorkingFolder() = default;

  std::filesystem::path path_;
  bool temporary_ = false;
  bool user_must_know_ = false;
  std::vector<std::string> problems_;
};

}  // namespace orvalia

#endif  // ORVALIA_APP_WORKING_FOLDER_H_
