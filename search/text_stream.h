// Files read and written as text streams in the data files' convention:
// a CR LF pair is one newline, a Ctrl-Z byte ends the input, and positions
// are still raw byte offsets in the file (a CR LF pair counts two). Linux
// streams do none of this, so it is done here by hand.
#ifndef ORVALIA_SEARCH_TEXT_STREAM_H_
#define ORVALIA_SEARCH_TEXT_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "scripture/data_file.h"

namespace orvalia {

// Byte offset in a file.
using StreamOffset = std::int64_t;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A read-only text stream with its own buffer, so that line reads, small
// jumps back (a chapter's first line) and the way forward again cost no
// system call while they stay inside it.
class TextReadStream {
 public:
  // What one ReadLine delivered.
  struct LineRead {
    std::size_t length = 0;  // characters written, newline included
    bool met_end = false;    // the read ran into the end of the input
  };

  // `buffer_size` bounds the memory held; it must be at least twice any
  // line limit given to ReadLine.
  explicit TextReadStream(std::size_t buffer_size = kDefaultBufferSize);

  // Opens `path` read-only at position 0, closing any file held before.
  // False when it cannot be opened or is no regular file (a FIFO, a device,
  // a folder); the stream then holds no file. The stream ends where the
  // file ended when it was opened, or earlier where it has shrunk since.
  bool Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }

  // Reads like a text-mode line read with a buffer of `limit` bytes: the
  // characters up to and including the next newline, at most limit - 1 of
  // them, then a terminating zero. A CR LF pair arrives as '\n'; a lone CR
  // stays. met_end is set when the read tried to go past the end of the
  // file or reached a Ctrl-Z, which stays where it is and ends every later
  // read too. A read that stops at a newline or at the limit has not met
  // the end, even when nothing follows. Without a file: nothing, met_end.
  LineRead ReadLine(char* out, std::size_t limit);

  // The raw bytes ahead of the read position that the buffer holds, topped
  // up from the file first: empty only at the end of the file. They end
  // wherever the buffer does, often inside a line, and are not translated
  // (CR LF stays two bytes, a Ctrl-Z is a byte like any other). Valid until
  // the next call of any other member.
  std::string_view Peek();
  // Moves the read position `bytes` forward, within what Peek gave.
  void Advance(std::size_t bytes) { begin_ += bytes; }

  // The raw byte offset of the next byte to be read.
  StreamOffset Tell() const { return buffer_offset_ + begin_; }
  // Moves to a raw byte offset.
  void Seek(StreamOffset offset);

 private:
  // A scan reads the whole file through the buffer: the larger it is, the
  // fewer reads and the fewer restarts of the scan's vector code; still
  // well inside the processor's second-level cache, where the scan finds
  // the bytes the read put there.
  static constexpr std::size_t kDefaultBufferSize = 256 * 1024;
  // Bytes kept before the read position when the buffer is refilled: none.
  // The buffer is large, so a hit's chapter mostly began inside it and its
  // first line is read from it; a chapter begun before a refill is read
  // again from its start, once, which costs less than moving kept bytes at
  // every refill.
  static constexpr std::size_t kKeptBehind = 0;
  // Peek tops the buffer up when fewer bytes than this are left unread:
  // more than the longest line a read takes, so that the scan's next line
  // is whole in what Peek gives; the unread bytes are moved to the front.
  static constexpr std::size_t kPeekTopUp = 2 * 1024;

  // Reads more of the file behind the unread bytes, first dropping what lies
  // before them beyond the bytes kept behind; false when nothing more came.
  bool Refill();

  DataFile file_;
  // Allocated at the first read, not cleared: a stream that is opened but
  // never read (the other testament) costs no memory.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t begin_ = 0;           // next byte to deliver
  std::size_t end_ = 0;             // end of the bytes read from the file
  StreamOffset buffer_offset_ = 0;  // file offset of buffer_[0]
  bool file_exhausted_ = false;     // the file had no more bytes to give
};

// A text stream written from the start of a new file: every '\n' written
// becomes CR LF. What is written is gathered in a buffer of the stream's
// own and reaches the file when it is full and when the stream closes, on
// Close() or destruction.
class TextWriteStream {
 public:
  TextWriteStream() = default;
  ~TextWriteStream() { Close(); }
  TextWriteStream(const TextWriteStream&) = delete;
  TextWriteStream& operator=(const TextWriteStream&) = delete;

  // Creates `path` empty (truncating it). False when that fails.
  bool Create(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  void Write(std::string_view text);
  // The raw byte offset at which the next byte will be written.
  StreamOffset Tell() const { return written_; }

 private:
  static constexpr std::size_t kFlushSize = 64 * 1024;
  void Flush();

  FileHandle file_;
  std::string pending_;
  StreamOffset written_ = 0;
};

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_TEXT_STREAM_H_
