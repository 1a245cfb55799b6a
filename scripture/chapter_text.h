// Reading one chapter of a testament file into a zeroed text buffer.
#ifndef ORVALIA_SCRIPTURE_CHAPTER_TEXT_H_
#define ORVALIA_SCRIPTURE_CHAPTER_TEXT_H_

#include <array>
#include <filesystem>

#include "scripture/data_file.h"
#include "scripture/latin1.h"
#include "scripture/reading_ref.h"
#include "scripture/scripture_tables.h"
#include "scripture/testament.h"

namespace orvalia {

// Every chapter fits with at least one terminating zero byte to spare.
inline constexpr std::size_t kChapterTextBufferSize = 14200;

// Zeroed before every read or composition, then used as a zero-terminated
// text.
using ChapterTextBuffer = std::array<char, kChapterTextBufferSize>;

// The text in a buffer up to its first zero byte.
const char* BufferText(const ChapterTextBuffer& buffer);

// Shown under a chapter's caption in place of its text when the file holds
// less of the chapter than the chapter table says: the file is shorter than
// the table, or shrank while it was open, or a read failed.
inline constexpr const char* kUnreadableChapterNotice =
    "O texto deste capítulo não pôde ser lido."_latin1;

// The two testament files held open while a scripture dialog is open, with
// the chapter tables built from them: a chapter is read through the table
// of the files it indexes. A file that could not be opened, or is no
// regular file, is held as no file: every read from it gives an empty text.
// Closing happens on Close() or destruction.
class TestamentFiles {
 public:
  TestamentFiles() = default;

  // Opens NOVO.DAT and then VELHO.DAT, read-only, in `directory` (empty: the
  // working directory), and keeps `tables` for them. Files already open are
  // closed first.
  void Open(const std::filesystem::path& directory,
            const ScriptureTables& tables);
  void Close();

  bool IsOpen(Testament t) const { return File(t).IsOpen(); }
  const DataFile& File(Testament t) const {
    return t == Testament::kOld ? old_ : new_;
  }
  // The chapter table of the files; empty while none are open.
  ChapterTable Table(Testament t) const { return tables_.Table(t); }

 private:
  DataFile new_;
  DataFile old_;
  ScriptureTables tables_;
};

void CloseTestamentFiles(TestamentFiles& files);

enum class ChapterRead {
  kWhole,      // the chapter's bytes are in the buffer
  kNoFile,     // the testament's file is not open: the buffer is empty
  kUnreadable  // the buffer holds the caption and kUnreadableChapterNotice
};

// Zeroes the buffer and reads the chapter's bytes (binary, no line-end
// translation) from its table start up to the next entry, in the files'
// own table or the one given. The last chapter's
// entry lies past the end of the file: it is read to the end of the file as
// it was when opened. Any other chapter that arrives short (the file ends
// inside it or before it, shrank since it was opened, or a read fails)
// shows as its caption and kUnreadableChapterNotice, never as part of its
// text.
ChapterRead ReadChapter(const TestamentFiles& files, Testament t,
                        ChapterIndex chapter, ChapterTextBuffer& buffer);
ChapterRead ReadChapter(const TestamentFiles& files, Testament t,
                        ChapterIndex chapter, ChapterTable table,
                        ChapterTextBuffer& buffer);

// The same for the chapter a reading names: the chapter of `table` (the
// files' own by default) that starts at the reading's start.
ChapterRead ReadReading(const TestamentFiles& files, const ReadingRef& reading,
                        ChapterTextBuffer& buffer);
ChapterRead ReadReading(const TestamentFiles& files, const ReadingRef& reading,
                        ChapterTable table, ChapterTextBuffer& buffer);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_CHAPTER_TEXT_H_
