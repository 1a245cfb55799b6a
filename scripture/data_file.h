// A data file (testament text, caption list) opened for reading in a way
// that a hostile or special file cannot turn into a hang: the open does not
// wait (a FIFO), only a regular file is accepted (not a device, a FIFO or a
// folder), and nothing is ever read past the size the file had when it was
// opened (a file that grows meanwhile).
#ifndef ORVALIA_SCRIPTURE_DATA_FILE_H_
#define ORVALIA_SCRIPTURE_DATA_FILE_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace orvalia {

// The piece of a testament file a short-lived walk reads at a time (the
// search's stream, the tables' build in a terminal command): large enough
// that reads are few, small enough that a fresh process pays for few pages,
// and under the size from which the C library maps each block afresh.
inline constexpr std::size_t kTextWalkBufferSize = 64 * 1024;

// Has the pages of a buffer that a data file is about to be read into mapped
// in one go: a fresh page that a process first touches costs it a fault, far
// dearer one by one (on a virtual machine most of all) than the kernel
// mapping the lot at once; pages the process already has cost next to
// nothing.
void MapPagesAtOnce(char* buffer, std::size_t size);

class DataFile {
 public:
  DataFile() = default;
  ~DataFile() { Close(); }
  DataFile(DataFile&& other) noexcept;
  DataFile& operator=(DataFile&& other) noexcept;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Opens `path` read-only, closing any file held before. False, holding no
  // file, when it cannot be opened or is no regular file.
  bool Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return handle_ >= 0; }

  // The file's size when it was opened: no read goes past it.
  std::uint64_t Size() const { return size_; }

  // Reads up to `count` bytes at `offset`, stopping at Size(). Returns how
  // many arrived: fewer than asked where the file ends, where it has shrunk
  // since it was opened, or on a read error. Without a file: 0.
  std::size_t ReadAt(std::uint64_t offset, char* out, std::size_t count) const;

 private:
  int handle_ = -1;
  std::uint64_t size_ = 0;
};

// Reads a DataFile byte by byte from its start, through a buffer of its own.
class DataFileReader {
 public:
  explicit DataFileReader(const DataFile& file) : file_(file) {}

  // The next byte (0 to 255), or -1 at the end of what can be read.
  int Get() {
    if (next_ == end_ && !Refill()) return -1;
    return static_cast<unsigned char>(buffer_[next_++]);
  }

 private:
  static constexpr std::size_t kBufferSize = 4096;
  bool Refill();

  const DataFile& file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  std::uint64_t offset_ = 0;  // of the byte after the buffer's contents
};

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_DATA_FILE_H_
