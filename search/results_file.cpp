#include "search/results_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace orvalia {
namespace {

// Only the user who searched may read what was found.
constexpr mode_t kResultsFileMode = 0600;

// Another window in the same folder may create the name between our removal
// and our creation; so many tries are made before giving up.
constexpr int kCreateTries = 3;

constexpr char kCtrlZ = 0x1A;

}  // namespace

std::filesystem::path ResultsFilePath(const std::filesystem::path& directory) {
  return directory / kResultsFileName;
}

void DeleteResultsFile(const std::filesystem::path& directory) {
  std::error_code ignored;
  std::filesystem::remove(ResultsFilePath(directory), ignored);
}

bool ResultsFile::Create(const std::filesystem::path& directory) {
  Close();
  const std::string path = ResultsFilePath(directory).string();
  for (int attempt = 0; attempt < kCreateTries; ++attempt) {
    // unlink removes a link itself, never its target; a folder or a file
    // we may not remove stops here.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    // O_EXCL: a name that reappeared since is not ours to write through.
    fd_ =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
               kResultsFileMode);
    if (fd_ >= 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

void ResultsFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
}

bool ResultsFile::Append(std::string_view record) {
  if (fd_ < 0) return false;
  translated_.clear();
  for (const char c : record) {
    if (c == '\n') {
      translated_ += "\r\n";
    } else {
      translated_ += c;
    }
  }
  std::size_t done = 0;
  while (done < translated_.size()) {
    const ssize_t wrote =
        ::pwrite(fd_, translated_.data() + done, translated_.size() - done,
                 static_cast<off_t>(size_ + done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A piece of a record would read back as a cut verse.
      if (done > 0) {
        [[maybe_unused]] const int ignored =
            ::ftruncate(fd_, static_cast<off_t>(size_));
      }
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  size_ += static_cast<std::int64_t>(done);
  return true;
}

std::size_t ResultsFile::ReadLine(std::int64_t offset, char* out,
                                  std::size_t limit) const {
  if (limit == 0) return 0;
  out[0] = '\0';
  if (fd_ < 0 || offset < 0) return 0;
  // limit - 1 characters, and the LF of a CR LF pair that ends them.
  std::vector<char> raw(limit);
  ssize_t got;
  do {
    got = ::pread(fd_, raw.data(), raw.size(), static_cast<off_t>(offset));
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return 0;
  const std::size_t available = static_cast<std::size_t>(got);
  std::size_t length = 0;
  for (std::size_t i = 0; i < available && length + 1 < limit; ++i) {
    const char c = raw[i];
    if (c == kCtrlZ) break;
    if (c == '\r' && i + 1 < available && raw[i + 1] == '\n') continue;
    out[length++] = c;
    if (c == '\n') break;
  }
  out[length] = '\0';
  return length;
}

}  // namespace orvalia
