// The folder an installed program runs in. The program opens its data files
// by relative name and writes its search results (busca.dat) in its working
// directory, so each user gets a folder of their own that holds links to the
// installed data files. The folder is never the data folder, and the program
// removes nothing there that it did not make.
#ifndef ORVALIA_APP_WORKING_FOLDER_H_
#define ORVALIA_APP_WORKING_FOLDER_H_

#include <filesystem>
#include <string>
#include <vector>

#include "scripture/user_environment.h"

namespace orvalia {

// The personal working folder for `data_folder`:
// <the user's data folder>/orvalia/trabalho/<key> (see UserEnvironment).
// The key tells installations apart, so that a system and a personal
// installation never share links. Empty when the user has no data folder.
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
