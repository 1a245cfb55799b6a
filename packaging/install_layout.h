// How the installed programs find each other and the installation's data:
// relative to the executable that is running, so the installed tree works
// under any prefix and can be moved whole. The build sets each relative
// path from the installation layout.
#ifndef ORVALIA_PACKAGING_INSTALL_LAYOUT_H_
#define ORVALIA_PACKAGING_INSTALL_LAYOUT_H_

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace orvalia {

// The folder `relative` names from the running executable's folder;
// nullopt when the system does not say where the executable is.
inline std::optional<std::filesystem::path> BesideThisExecutable(
    std::string_view relative) {
  std::error_code error;
  const std::filesystem::path self =
      std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return (self.parent_path() / relative).lexically_normal();
}

}  // namespace orvalia

#endif  // ORVALIA_PACKAGING_INSTALL_LAYOUT_H_
