/*
 * Opens and reads data files through per-platform helpers (OpenReadOnly, IsRegularFile,
 * CloseHandle, ReadOnce), on which DataFile builds. Open keeps a handle only once it is known to
 * be a regular file, and it records the file's size at that moment. ReadAt clamps each request to
 * that size and calls ReadOnce in a loop. DataFileReader refills its buffer from ReadAt at its own
 * offset, so the DataFile must outlive it and stay open.
 */
#include "scripture/data_file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvalia {

void MapPagesAtOnce(char* buffer, std::size_t size) {
#if defined(MADV_POPULATE_WRITE)
  // The whole pages inside the buffer; a kernel without the request (before
  // Linux 5.14) refuses it, and the pages then come one by one.
  const long page = ::sysconf(_SC_PAGESIZE);
  if (page > 0) {
    // With a 4096-byte page, a buffer at 0x1010 of 0x3000 bytes gives begin 0x2000 and end 0x4000,
    // so only pages lying wholly inside the buffer are advised.
    const auto mask = static_cast<std::uintptr_t>(page) - 1;
    const auto begin =
        (reinterpret_cast<std::uintptr_t>(buffer) + mask) & ~mask;
    const auto end = (reinterpret_cast<std::uintptr_t>(buffer) + size) & ~mask;
    if (begin < end) {
      ::madvise(reinterpret_cast<void*>(begin), end - begin,
                MADV_POPULATE_WRITE);
    }
  }
#else
  // The casts keep the unused parameters from warning.
  static_cast<void>(buffer);
  static_cast<void>(size);
#endif
}

namespace {

#ifdef _WIN32

int OpenReadOnly(const std::filesystem::path& path) {
  return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}

bool IsRegularFile(int handle, std::uint64_t& size) {
  struct _stat64 status;
  if (::_fstat64(handle, &status) != 0) return false;
  if ((status.st_mode & _S_IFMT) != _S_IFREG) return false;
  size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

void CloseHandle(int handle) { ::_close(handle); }

// One read of at most `count` bytes at `offset`; -1 on an error.
long long ReadOnce(int handle, std::uint64_t offset, char* out,
                   std::size_t count) {
  if (::_lseeki64(handle, static_cast<long long>(offset), SEEK_SET) < 0) {
    return -1;
  }
  // _read takes an unsigned count, so one call asks for at most 1 GiB, and ReadAt's loop fetches
  // the rest.
  const unsigned chunk =
      static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30));
  return ::_read(handle, out, chunk);
}

#else

int OpenReadOnly(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

bool IsRegularFile(int handle, std::uint64_t& size) {
  struct stat status;
  if (::fstat(handle, &status) != 0) return false;
  if (!S_ISREG(status.st_mode)) return false;
  size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

void CloseHandle(int handle) { ::close(handle); }

long long ReadOnce(int handle, std::uint64_t offset, char* out,
                   std::size_t count) {
  ssize_t got;
  do {
    // pread leaves the file position alone, and a call cut off by a signal (EINTR) is retried.
    got = ::pread(handle, out, count, static_cast<off_t>(offset));
  } while (got < 0 && errno == EINTR);
  return got;
}

#endif

}  // namespace

DataFile::DataFile(DataFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)),
      size_(std::exchange(other.size_, 0)) {}

DataFile& DataFile::operator=(DataFile&& other) noexcept {
  if (this != &other) {
    // Closing first releases the handle held before, and the self check keeps the object from
    // closing its own handle.
    Close();
    handle_ = std::exchange(other.handle_, -1);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

bool DataFile::Open(const std::filesystem::path& path) {
  Close();
  const int handle = OpenReadOnly(path);
  if (handle < 0) return false;
  std::uint64_t size = 0;
  if (!IsRegularFile(handle, size)) {
    CloseHandle(handle);
    return false;
  }
  handle_ = handle;
  size_ = size;
  return true;
}

void DataFile::Close() {
  if (handle_ >= 0) CloseHandle(handle_);
  handle_ = -1;
  size_ = 0;
}

std::size_t DataFile::ReadAt(std::uint64_t offset, char* out,
                             std::size_t count) const {
  // An offset at or past Size() returns 0 at once, so size_ - offset below cannot wrap. For
  // example, size 100, offset 90 and count 50 read at most 10 bytes.
  if (handle_ < 0 || offset >= size_) return 0;
  count =
      static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
  std::size_t total = 0;
  while (total < count) {
    const long long got =
        ReadOnce(handle_, offset + total, out + total, count - total);
    // 0: the file ends here now, shorter than when it was opened.
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  return total;
}

bool DataFileReader::Refill() {
  // The buffer is allocated at the first refill only.
  if (buffer_ == nullptr) buffer_.reset(new char[kBufferSize]);
  next_ = 0;
  end_ = file_.ReadAt(offset_, buffer_.get(), kBufferSize);
  // At the end, end_ is 0 and Get returns -1. Each later Get calls Refill again, which reads again
  // at the same offset.
  offset_ += end_;
  return end_ > 0;
}

}  // namespace orvalia
