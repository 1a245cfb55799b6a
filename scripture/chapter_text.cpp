#include "scripture/chapter_text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "scripture/chapter_list.h"

namespace orvalia {
namespace {

std::filesystem::path DataPath(const std::filesystem::path& directory,
                               const char* name) {
  return directory.empty() ? std::filesystem::path(name) : directory / name;
}

// Writes `caption` and the notice, each as a line of the data's kind, where
// the chapter's text would have been.
void ShowUnreadable(const std::string& caption, ChapterTextBuffer& buffer) {
  std::string text = caption;
  if (!text.empty()) text += "\r\n";
  text.append(kUnreadableChapterNotice).append("\r\n");
  buffer.fill(0);
  std::memcpy(buffer.data(), text.data(),
              std::min(text.size(), kChapterTextBufferSize - 1));
}

// Zeroes the buffer, then reads `length` bytes from `start`, or to the end of
// the file as it was when opened where `runs_past_end` (the last chapter,
// whose table entry lies past the file's end). The count is also bounded by
// the buffer, less one byte for the terminating zero, so a table that does
// not match its file can never overrun it.
ChapterRead ReadRange(const DataFile& file, std::uint32_t start,
                      std::uint32_t length, bool runs_past_end,
                      const std::string& caption, ChapterTextBuffer& buffer) {
  buffer.fill(0);
  if (!file.IsOpen()) return ChapterRead::kNoFile;
  std::uint64_t expected = length;
  if (runs_past_end && start < file.Size()) {
    expected = std::min<std::uint64_t>(expected, file.Size() - start);
  }
  expected = std::min<std::uint64_t>(expected, kChapterTextBufferSize - 1);
  const std::size_t got =
      file.ReadAt(start, buffer.data(), static_cast<std::size_t>(expected));
  // Fewer bytes than the table promised would be part of a chapter shown as
  // if it were all of it. A chapter that starts at the end of the file or
  // past it, the last one too, gets none of them.
  if (got < expected) {
    ShowUnreadable(caption, buffer);
    return ChapterRead::kUnreadable;
  }
  return ChapterRead::kWhole;
}

}  // namespace

const char* BufferText(const ChapterTextBuffer& buffer) {
  return buffer.data();
}

void TestamentFiles::Open(const std::filesystem::path& directory,
                          const ScriptureTables& tables) {
  Close();
  new_.Open(DataPath(directory, TextFileName(Testament::kNew)));
  old_.Open(DataPath(directory, TextFileName(Testament::kOld)));
  tables_ = tables;
}

void TestamentFiles::Close() {
  new_.Close();
  old_.Close();
  tables_ = {};
}

void CloseTestamentFiles(TestamentFiles& files) { files.Close(); }

ChapterRead ReadChapter(const TestamentFiles& files, Testament t,
                        ChapterIndex chapter, ChapterTable table,
                        ChapterTextBuffer& buffer) {
  if (chapter < 0 || static_cast<std::size_t>(chapter) + 1 >= table.size()) {
    buffer.fill(0);
    return ChapterRead::kNoFile;
  }
  const bool last = static_cast<std::size_t>(chapter) + 2 == table.size();
  return ReadRange(files.File(t), table[chapter],
                   table[chapter + 1] - table[chapter], last,
                   FallbackCaption(t, chapter), buffer);
}

ChapterRead ReadChapter(const TestamentFiles& files, Testament t,
                        ChapterIndex chapter, ChapterTextBuffer& buffer) {
  return ReadChapter(files, t, chapter, files.Table(t), buffer);
}

ChapterRead ReadReading(const TestamentFiles& files, const ReadingRef& reading,
                        ChapterTable table, ChapterTextBuffer& buffer) {
  // A reading is one whole chapter: the one that starts where it does.
  const auto found = std::ranges::find(table, reading.start);
  if (found != table.end() && found + 1 != table.end()) {
    return ReadChapter(files, reading.testament,
                       static_cast<ChapterIndex>(found - table.begin()), table,
                       buffer);
  }
  return ReadRange(files.File(reading.testament), reading.start, reading.length,
                   /*runs_past_end=*/false, /*caption=*/"", buffer);
}

ChapterRead ReadReading(const TestamentFiles& files, const ReadingRef& reading,
                        ChapterTextBuffer& buffer) {
  return ReadReading(files, reading, files.Table(reading.testament), buffer);
}

}  // namespace orvalia
