/*
 * Reads a file whole into one buffer. ReadAll first asks PresentPages for a pre-populated
 * anonymous mapping on Linux and falls back to new[]. mapped_ then tells Release whether munmap or
 * delete[] frees the buffer.
 */
#include "scripture/file_bytes.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace orvalia {
namespace {

// Pages for `size` bytes, present at once; nullptr where that cannot be had.
char* PresentPages(std::size_t size) {
#if defined(__linux__)
  void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  return pages == MAP_FAILED ? nullptr : static_cast<char*>(pages);
#else
  (void)size;
  return nullptr;
#endif
}

}  // namespace

void FileBytes::Release() {
  if (data_ != nullptr) {
#if defined(__linux__)
    // munmap needs the mapped length, which capacity_ keeps.
    if (mapped_) ::munmap(data_, capacity_);
#endif
    if (!mapped_) delete[] data_;
  }
  data_ = nullptr;
  size_ = capacity_ = 0;
  mapped_ = false;
}

bool FileBytes::ReadAll(const DataFile& file) {
  Release();
  const std::size_t size = static_cast<std::size_t>(file.Size());
  // An empty file allocates nothing, so Bytes() is then empty with a null pointer.
  if (size == 0) return true;
  data_ = PresentPages(size);
  mapped_ = data_ != nullptr;
  if (!mapped_) data_ = new char[size];
  capacity_ = size;
  size_ = file.ReadAt(0, data_, size);
  return size_ == size;
}

}  // namespace orvalia
