#include "search/results_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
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

// Whether `fd` is the file named `path` and that is its only name: a
// regular file of the results file's mode that nobody has replaced, linked
// elsewhere or turned into a link since it was made. Its size goes to
// `size`.
bool IsOnlyNameOf(int fd, const std::string& path, off_t& size) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0 || ::lstat(path.c_str(), &named) != 0) {
    return false;
  }
  size = held.st_size;
  return S_ISREG(named.st_mode) && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino && held.st_nlink == 1 &&
         (named.st_mode & 07777) == kResultsFileMode;
}

}  // namespace

std::filesystem::path ResultsFilePath(const std::filesystem::path& directory) {
  return directory / kResultsFileName;
}

void DeleteResultsFile(const std::filesystem::path& directory) {
  std::error_code ignored;
  std::filesystem::remove(ResultsFilePath(directory), ignored);
}

bool ResultsFile::Create(const std::filesystem::path& directory) {
  const std::string path = ResultsFilePath(directory).string();
  // The file made for the previous search, still under its name and under
  // no other, is emptied where it stands: to anyone who looks it is the
  // same as a file made anew (the name, the owner, the mode, nothing in it),
  // and every search is spared removing one file and making another.
  off_t size = 0;
  if (fd_ >= 0 && IsOnlyNameOf(fd_, path, size) &&
      (size == 0 || ::ftruncate(fd_, 0) == 0)) {
    size_ = stored_ = 0;
    pending_.clear();
    return true;
  }
  Close();
  for (int attempt = 0; attempt < kCreateTries; ++attempt) {
    // unlink removes a link itself, never its target; a folder or a file
    // we may not remove stops here.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    // O_EXCL: a name that reappeared since is not ours to write through.
    fd_ =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
               kResultsFileMode);
    if (fd_ >= 0) {
      // A batch is written once it reaches kBatchSize: it holds that and
      // one record more at most, in one block taken once.
      pending_.reserve(kBatchSize + kBatchHeadroom);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void ResultsFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = stored_ = 0;
  pending_.clear();
}

void ResultsFile::Append(std::string_view record) {
  if (fd_ < 0) return;
  // Copied a line at a time: this runs for every hit of a search.
  while (!record.empty()) {
    const std::size_t end = record.find('\n');
    pending_.append(record.substr(0, end));
    if (end == std::string_view::npos) break;
    pending_ += "\r\n";
    record.remove_prefix(end + 1);
  }
  size_ = stored_ + static_cast<std::int64_t>(pending_.size());
}

bool ResultsFile::Flush() {
  if (fd_ < 0) return false;
  std::size_t done = 0;
  bool whole = true;
  while (done < pending_.size()) {
    const ssize_t wrote =
        ::pwrite(fd_, pending_.data() + done, pending_.size() - done,
                 static_cast<off_t>(stored_) + static_cast<off_t>(done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      whole = false;
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  stored_ += static_cast<std::int64_t>(done);
  size_ = stored_;
  pending_.clear();
  return whole;
}

void ResultsFile::CutTo(std::int64_t size) {
  if (fd_ < 0 || size > stored_) return;
  [[maybe_unused]] const int ignored =
      ::ftruncate(fd_, static_cast<off_t>(size));
  size_ = stored_ = size;
  pending_.clear();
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
