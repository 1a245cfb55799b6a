// A data file's bytes read whole into memory, for the one pass that builds
// the chapter tables. The buffer is sized from the size the file had when
// it was opened and is not zeroed first, and where the system allows its
// pages are made present in one step rather than one fault at a time:
// copying a few megabytes is then all that reading costs. The file is
// copied, not mapped, so that a file cut short meanwhile reads short
// instead of ending the process.
#ifndef ORVALIA_SCRIPTURE_FILE_BYTES_H_
#define ORVALIA_SCRIPTURE_FILE_BYTES_H_

#include <cstddef>
#include <string_view>

#include "scripture/data_file.h"

namespace orvalia {

class FileBytes {
 public:
  FileBytes() = default;
  ~FileBytes() { Release(); }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  // Reads all of `file` (Size() bytes). False when fewer arrived (a read
  // error, or the file shrank since it was opened); the bytes then hold
  // what did.
  bool ReadAll(const DataFile& file);

  std::string_view Bytes() const { return {data_, size_}; }

 private:
  void Release();

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool mapped_ = false;  // from the system's page allocator, not new[]
};

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_FILE_BYTES_H_
