// Opens what the user gave as a Bible: regular files only, opened without
// blocking, so that a FIFO or a device named by mistake is refused at once
// instead of holding the import (and the program waiting on it) forever.
#ifndef ORVALIA_TOOLS_IMPORT_SOURCE_FILE_H_
#define ORVALIA_TOOLS_IMPORT_SOURCE_FILE_H_

#include <cstdint>
#include <filesystem>
#include <string>

namespace orvalia {

// The largest source file read: several times the largest Bible with
// Strong's numbers and notes on every word.
inline constexpr std::uintmax_t kMaxSourceFileSize = 256u << 20;

// A read-only descriptor of a regular file, closed with the object.
class SourceFile {
 public:
  // Throws an ImportError naming the path when it is not a regular file,
  // cannot be opened or is larger than `max_size`.
  SourceFile(const std::filesystem::path& path, std::uintmax_t max_size);
  ~SourceFile();
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  int fd() const { return fd_; }
  std::uintmax_t size() const { return size_; }
  // Hands the descriptor over (to a library that closes it).
  int Release();
  // Up to `limit` bytes from the start.
  std::string Read(std::uintmax_t limit);

 private:
  std::string path_;
  int fd_ = -1;
  std::uintmax_t size_ = 0;
};

// The whole file, read as above.
std::string ReadSourceFile(const std::filesystem::path& path,
                           std::uintmax_t max_size = kMaxSourceFileSize);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_SOURCE_FILE_H_
