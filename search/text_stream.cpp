/*
 * Reads a file through a buffer that is allocated at the first read. buffer_offset_ holds the file
 * offset of the buffer's first byte, so Tell and Seek work in raw offsets while begin_ and end_
 * move inside the buffer. Refill is the only step that reads the file; Peek and ReadLine call it
 * when too few unread bytes are left. The write stream does the reverse of ReadLine's CR LF
 * handling and gathers its output until kFlushSize is reached or Close runs.
 */
#include "search/text_stream.h"

#include <algorithm>
#include <cstring>

namespace orvalia {
namespace {

// ReadLine delivers nothing from this byte on and leaves it unread, so every later read stops at
// it again.
constexpr char kCtrlZ = 0x1A;

}  // namespace

TextReadStream::TextReadStream(std::size_t buffer_size)
    : capacity_(buffer_size) {}

bool TextReadStream::Open(const std::filesystem::path& path) {
  Close();
  return file_.Open(path);
}

void TextReadStream::Close() {
  file_.Close();
  begin_ = end_ = 0;
  buffer_offset_ = 0;
  file_exhausted_ = false;
}

// A target from buffer_offset_ up to end_ inclusive reuses the buffered bytes: with buffer_offset_
// 1000 and end_ 500, Seek(1200) sets begin_ to 200. Any other target empties the buffer, and the
// next Refill reads from it.
void TextReadStream::Seek(StreamOffset offset) {
  if (offset >= buffer_offset_ &&
      offset <= buffer_offset_ + static_cast<StreamOffset>(end_)) {
    begin_ = static_cast<std::size_t>(offset - buffer_offset_);
    return;
  }
  begin_ = end_ = 0;
  buffer_offset_ = offset;
  // Cleared so that a jump back after the end has been met can read again.
  file_exhausted_ = false;
}

bool TextReadStream::Refill() {
  if (!file_.IsOpen() || file_exhausted_) return false;
  if (buffer_ == nullptr) {
    buffer_.reset(new char[capacity_]);
    MapPagesAtOnce(buffer_.get(), capacity_);
  }
  // With kKeptBehind 0, every byte already delivered is dropped. With begin_ 250000 and end_
  // 262144 in a 262144-byte buffer, the 12144 unread bytes move to the front, buffer_offset_ grows
  // by 250000, and 250000 bytes of room are read.
  const std::size_t keep = std::min({begin_, kKeptBehind, capacity_ / 2});
  const std::size_t drop = begin_ - keep;
  if (drop > 0) {
    std::memmove(buffer_.get(), buffer_.get() + drop, end_ - drop);
    begin_ -= drop;
    end_ -= drop;
    buffer_offset_ += static_cast<StreamOffset>(drop);
  }
  const std::size_t room = capacity_ - end_;
  if (room == 0) return false;
  const std::size_t got =
      file_.ReadAt(static_cast<std::uint64_t>(buffer_offset_) + end_,
                   buffer_.get() + end_, room);
  // A short read is taken as the end of the file, and nothing more is read until Seek or Close
  // clears the flag.
  if (got < room) file_exhausted_ = true;
  end_ += got;
  return got > 0;
}

std::string_view TextReadStream::Peek() {
  // The top-up happens below min(kPeekTopUp, capacity_ / 4) unread bytes, which is 2048 with the
  // default buffer.
  if (end_ - begin_ < std::min(kPeekTopUp, capacity_ / 4)) Refill();
  if (buffer_ == nullptr) return {};
  return std::string_view(buffer_.get() + begin_, end_ - begin_);
}

TextReadStream::LineRead TextReadStream::ReadLine(char* out,
                                                  std::size_t limit) {
  LineRead read;
  if (limit == 0) return read;
  out[0] = '\0';
  if (!file_.IsOpen()) {
    read.met_end = true;
    return read;
  }
  const std::size_t max_chars = limit - 1;
  // Enough raw bytes to tell whether the line fits: max_chars characters
  // and the LF that may follow them (a CR before it is one of the
  // characters, as it arrives as the newline).
  const std::size_t window = max_chars + 1;
  while (end_ - begin_ < window && Refill()) {
  }
  if (buffer_ == nullptr) {
    read.met_end = true;
    return read;
  }

  const char* p = buffer_.get() + begin_;
  const std::size_t available = end_ - begin_;
  const std::size_t scanned = std::min(available, window);
  const char* lf = static_cast<const char*>(std::memchr(p, '\n', scanned));

  std::size_t consumed;  // raw bytes taken from the file
  std::size_t copied;    // raw bytes copied as they are
  bool newline = false;  // a newline ends what is delivered
  // With limit 10 (max_chars 9), abcdefgh CR LF has its LF at 9 and counts 9 characters, so 10
  // bytes are consumed and abcdefgh plus '\n' is delivered. abcdefghi LF counts 10, so only the
  // nine letters are taken, and the LF arrives with the next read.
  if (lf != nullptr) {
    const std::size_t at = static_cast<std::size_t>(lf - p);
    const bool crlf = at > 0 && p[at - 1] == '\r';
    const std::size_t characters = crlf ? at : at + 1;
    if (characters <= max_chars) {
      consumed = at + 1;
      copied = crlf ? at - 1 : at;
      newline = true;
    } else {
      consumed = copied = max_chars;
    }
  } else {
    // No newline within reach: a long line is cut at the limit, a last line
    // without a newline runs to the end of the file.
    consumed = copied = std::min(available, max_chars);
  }

  bool at_ctrl_z = false;
  // Only the bytes about to be consumed are searched, so a Ctrl-Z after the newline is met by the
  // next read.
  if (const void* z = std::memchr(p, kCtrlZ, consumed)) {
    consumed = copied =
        static_cast<std::size_t>(static_cast<const char*>(z) - p);
    newline = false;
    at_ctrl_z = true;
  }

  std::memcpy(out, p, copied);
  read.length = copied;
  if (newline) out[read.length++] = '\n';
  out[read.length] = '\0';
  begin_ += consumed;
  // Without a newline, copying fewer than max_chars bytes means the data ran out. A last line abc
  // with limit 10 copies 3 and sets met_end, while a read cut at 9 does not.
  read.met_end = at_ctrl_z || (!newline && copied < max_chars);
  return read;
}

bool TextWriteStream::Create(const std::filesystem::path& path) {
  Close();
  file_.reset(std::fopen(path.string().c_str(), "wb"));
  return file_ != nullptr;
}

void TextWriteStream::Close() {
  Flush();
  file_.reset();
  written_ = 0;
}

void TextWriteStream::Write(std::string_view text) {
  if (file_ == nullptr) return;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    const std::string_view piece = text.substr(0, lf);
    pending_.append(piece);
    // written_ counts a CR LF as two bytes, so Tell gives the raw offset in the file.
    written_ += static_cast<StreamOffset>(piece.size());
    if (lf == std::string_view::npos) break;
    pending_.append("\r\n");
    written_ += 2;
    text.remove_prefix(lf + 1);
  }
  if (pending_.size() >= kFlushSize) Flush();
}

void TextWriteStream::Flush() {
  if (file_ != nullptr && !pending_.empty()) {
    std::fwrite(pending_.data(), 1, pending_.size(), file_.get());
  }
  pending_.clear();
}

}  // namespace orvalia
