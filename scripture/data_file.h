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

// The buffer a testament file is walked through, when its chapter tables are
// built and when it is searched. One size for both, and under the size from
// which the C library maps each block afresh: a search right after the
// tables gets the block they freed, whose pages the process has already
// paid for (each page a process touches first costs it a fault, which on a
// small virtual machine takes longer than reading the page from the cache).
inline constexpr std::size_t kTextWalkBufferSize = 64 * 1024;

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
