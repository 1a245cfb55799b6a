#include "scripture/chapter_text.h"

#include <algorithm>

namespace orvalia {
namespace {

std::FILE* OpenForReading(const std::filesystem::path& directory,
                          const char* name) {
  const std::filesystem::path path =
      directory.empty() ? std::filesystem::path(name) : directory / name;
  return std::fopen(path.c_str(), "rb");
}

// Zeroes the buffer, then reads up to `length` bytes from `start`. The count
// is also bounded by the buffer, less one byte for the terminating zero, so a
// table that does not match its file can never overrun it.
void ReadRange(std::FILE* file, std::uint32_t start, std::uint32_t length,
               ChapterTextBuffer& buffer) {
  buffer.fill(0);
  if (file == nullptr) return;
  if (std::fseek(file, static_cast<long>(start), SEEK_SET) != 0) return;
  const std::size_t count =
      std::min<std::size_t>(length, kChapterTextBufferSize - 1);
  std::clearerr(file);
  (void)std::fread(buffer.data(), 1, count, file);
}

}  // namespace

const char* BufferText(const ChapterTextBuffer& buffer) {
  return buffer.data();
}

void TestamentFiles::Open(const std::filesystem::path& directory) {
  Close();
  new_.reset(OpenForReading(directory, TextFileName(Testament::kNew)));
  old_.reset(OpenForReading(directory, TextFileName(Testament::kOld)));
}

void TestamentFiles::Close() {
  new_.reset();
  old_.reset();
}

void OpenTestamentFiles(TestamentFiles& files,
                        const std::filesystem::path& directory) {
  files.Open(directory);
}

void CloseTestamentFiles(TestamentFiles& files) { files.Close(); }

void ReadChapter(const TestamentFiles& files, Testament t, ChapterIndex chapter,
                 ChapterTable table, ChapterTextBuffer& buffer) {
  if (chapter < 0 || static_cast<std::size_t>(chapter) + 1 >= table.size()) {
    buffer.fill(0);
    return;
  }
  ReadRange(files.File(t), table[chapter], table[chapter + 1] - table[chapter],
            buffer);
}

void ReadChapter(const TestamentFiles& files, Testament t, ChapterIndex chapter,
                 ChapterTextBuffer& buffer) {
  ReadChapter(files, t, chapter, GetChapterTable(t), buffer);
}

void ReadReading(const TestamentFiles& files, const ReadingRef& reading,
                 ChapterTextBuffer& buffer) {
  ReadRange(files.File(reading.testament), reading.start, reading.length,
            buffer);
}

}  // namespace orvalia
