// Where the user's own folders are, decided once at start by one rule for
// the whole program: the XDG variable when it holds an absolute path; else
// the home ($HOME when absolute, else the one the password database gives
// the user); else none, and then nothing of the user's is read or written.
// A folder relative to wherever the program was started is never one.
#ifndef ORVALIA_SCRIPTURE_USER_ENVIRONMENT_H_
#define ORVALIA_SCRIPTURE_USER_ENVIRONMENT_H_

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace orvalia {

// The environment and the user the program runs as. Empty strings stand
// for unset variables; `home` is absolute or empty.
struct UserEnvironment {
  std::string home;
  std::string xdg_data_home;    // XDG_DATA_HOME, as set
  std::string xdg_config_home;  // XDG_CONFIG_HOME, as set
  std::string tmpdir;           // TMPDIR, as set
  uid_t user = 0;               // the effective user

  static UserEnvironment OfThisProcess();

  // $XDG_DATA_HOME, else <home>/.local/share; empty when neither is known.
  std::filesystem::path DataHome() const {
    return Folder(xdg_data_home, ".local/share");
  }
  // $XDG_CONFIG_HOME, else <home>/.config; empty when neither is known.
  std::filesystem::path ConfigHome() const {
    return Folder(xdg_config_home, ".config");
  }

 private:
  std::filesystem::path Folder(const std::string& xdg,
                               const char* in_home) const {
    if (const std::filesystem::path folder(xdg); folder.is_absolute()) {
      return folder;
    }
    if (!std::filesystem::path(home).is_absolute()) return {};
    return std::filesystem::path(home) / in_home;
  }
};

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_USER_ENVIRONMENT_H_
