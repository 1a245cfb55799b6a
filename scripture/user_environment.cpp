#include "scripture/user_environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace orvalia {
namespace {

namespace fs = std::filesystem;

// Room for a password database entry when the system gives no hint.
constexpr long kDefaultEntrySize = 16 * 1024;
// An entry larger than this is no entry a user has.
constexpr long kMaxEntrySize = 1024 * 1024;

std::string Getenv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The user's home as the password database has it, or empty.
std::string HomeOfUser(uid_t user) {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size <= 0) size = kDefaultEntrySize;
  for (; size <= kMaxEntrySize; size *= 2) {
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd* found = nullptr;
    const int error =
        getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE) continue;
    if (error != 0 || found == nullptr || found->pw_dir == nullptr) return "";
    return found->pw_dir;
  }
  return "";
}

fs::path Absolute(const std::string& folder) {
  const fs::path path(folder);
  return path.is_absolute() ? path : fs::path();
}

}  // namespace

UserEnvironment UserEnvironment::OfThisProcess() {
  UserEnvironment env;
  env.user = geteuid();
  env.home = Absolute(Getenv("HOME")).string();
  if (env.home.empty()) env.home = Absolute(HomeOfUser(env.user)).string();
  env.xdg_data_home = Getenv("XDG_DATA_HOME");
  env.xdg_config_home = Getenv("XDG_CONFIG_HOME");
  env.tmpdir = Getenv("TMPDIR");
  return env;
}

}  // namespace orvalia
