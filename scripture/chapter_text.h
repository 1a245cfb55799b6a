// Reading one chapter of a testament file into a zeroed text buffer.
#ifndef ORVALIA_SCRIPTURE_CHAPTER_TEXT_H_
#define ORVALIA_SCRIPTURE_CHAPTER_TEXT_H_

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "scripture/reading_ref.h"
#include "scripture/testament.h"

namespace orvalia {

// Every chapter fits with at least one terminating zero byte to spare.
inline constexpr std::size_t kChapterTextBufferSize = 14200;

// Zeroed before every read or composition, then used as a zero-terminated
// text.
using ChapterTextBuffer = std::array<char, kChapterTextBufferSize>;

// The text in a buffer up to its first zero byte.
const char* BufferText(const ChapterTextBuffer& buffer);

// The two testament files held open while a scripture dialog is open. A file
// that could not be opened is held as no file: every read from it gives an
// empty text. Closing happens on Close() or destruction.
class TestamentFiles {
 public:
  TestamentFiles() = default;

  // Opens NOVO.DAT and then VELHO.DAT, read-only, in `directory` (empty: the
  // working directory). Files already open are closed first.
  void Open(const std::filesystem::path& directory = {});
  void Close();

  bool IsOpen(Testament t) const { return File(t) != nullptr; }
  std::FILE* File(Testament t) const {
    return (t == Testament::kOld ? old_ : new_).get();
  }

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  using Handle = std::unique_ptr<std::FILE, Closer>;
  Handle new_;
  Handle old_;
};

void OpenTestamentFiles(TestamentFiles& files,
                        const std::filesystem::path& directory = {});
void CloseTestamentFiles(TestamentFiles& files);

// Zeroes the buffer and reads the chapter's bytes (binary, no line-end
// translation) from its table start up to the next entry. A short read at the
// end of the file is the normal case for the last chapter.
void ReadChapter(const TestamentFiles& files, Testament t, ChapterIndex chapter,
                 ChapterTextBuffer& buffer);
void ReadChapter(const TestamentFiles& files, Testament t, ChapterIndex chapter,
                 ChapterTable table, ChapterTextBuffer& buffer);

// The same for the chapter a reading names, by its start and length.
void ReadReading(const TestamentFiles& files, const ReadingRef& reading,
                 ChapterTextBuffer& buffer);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_CHAPTER_TEXT_H_
