/*
 * Opens a user-named source file with POSIX calls, without blocking. Before any read it checks
 * through fstat that the file is regular and within the size limit, then clears O_NONBLOCK. The
 * object owns the descriptor and closes it, unless Release hands it over. Read uses pread from
 * offset 0 up to the smaller of the limit and the size fstat gave.
 */
#include "tools/import/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "tools/import/import_error.h"
#include "tools/import/reason_in_words.h"

namespace orvalia {

SourceFile::SourceFile(const std::filesystem::path& path,
                       std::uintmax_t max_size)
    : path_(path.string()) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    throw ImportError{path_ + ": não foi possível abrir o arquivo (" +
                      ReasonInWords(errno) + ")"};
  }
  struct stat info;
  // Checks the descriptor actually opened, not the path, so the type and size are those of the
  // file being read.
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw ImportError{path_ + ": não é um arquivo comum"};
  }
  size_ = static_cast<std::uintmax_t>(info.st_size);
  if (size_ > max_size) {
    ::close(fd_);
    fd_ = -1;
    // Shifting by 20 gives whole megabytes, rounded down; 256 << 20 shows as 256.
    throw ImportError{path_ + ": grande demais para uma Bíblia (mais de " +
                      std::to_string(max_size >> 20) + " MB)"};
  }
  // Reads on a regular file never block; the flag is no longer wanted.
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

SourceFile::~SourceFile() {
  if (fd_ >= 0) ::close(fd_);
}

// After this the destructor leaves the descriptor open.
int SourceFile::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

std::string SourceFile::Read(std::uintmax_t limit) {
  // Bounded by the size at open, so a file that grows later is not read past it. pread reads at
  // offset got, so each call starts from the beginning of the file.
  std::string out(static_cast<std::size_t>(std::min(limit, size_)), '\0');
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + got, out.size() - got,
                              static_cast<off_t>(got));
    // An interrupted read is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      throw ImportError{path_ + ": não foi possível ler o arquivo (" +
                        ReasonInWords(errno) + ")"};
    }
    // End of file came before the size fstat gave; the result is cut to what was read.
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return out;
}

std::string ReadSourceFile(const std::filesystem::path& path,
                           std::uintmax_t max_size) {
  SourceFile file(path, max_size);
  return file.Read(max_size);
}

}  // namespace orvalia
