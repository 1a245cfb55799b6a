// Text between the terminal (UTF-8) and the program (Latin-1).
#ifndef ORVALIA_CLI_TERMINAL_TEXT_H_
#define ORVALIA_CLI_TERMINAL_TEXT_H_

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "scripture/encoded_text.h"

namespace orvalia::cli {

// An argument read as Latin-1 by the rule for all text from outside (see
// PlainLatin1FromUtf8); nullopt when a character has no Latin-1 reading at
// all, since it could never be found in the text.
std::optional<std::string> ArgumentToLatin1(Utf8View argument);

// How Latin-1 text reaches the stream: with its control characters shown
// as escapes (see VisibleControls), or byte for byte, which only a command
// whose output is no terminal gives when asked to (--cru).
enum class ControlCharacters { kShown, kRaw };

// Whether text for `stream` goes raw: asked for, and not to a terminal.
ControlCharacters ControlsFor(std::FILE* stream, bool raw_asked);

// Gathers output and writes it to a stream in large pieces, converting the
// program's Latin-1 text to UTF-8 on the way.
class Output {
 public:
  // The buffer is taken once, the size of a write and a line more: grown
  // by doubling it would pass the size from which the C library maps each
  // block afresh, and a short-lived command pays for every fresh page.
  explicit Output(std::FILE* stream,
                  ControlCharacters controls = ControlCharacters::kShown)
      : stream_(stream), controls_(controls) {
    pending_.reserve(kFlushSize + kLineRoom);
  }
  ~Output() { Flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Text from the data, a file name or an argument: the one place where
  // what the terminal shows is made from the program's Latin-1.
  void Latin1(Latin1View text);
  // The program's own text, UTF-8 already (messages, colour escapes).
  void Utf8(Utf8View text);
  void Flush();

 private:
  static constexpr std::size_t kFlushSize = 64 * 1024;
  // More than the longest line written at once, in UTF-8.
  static constexpr std::size_t kLineRoom = 4 * 1024;
  void FlushWhenFull() {
    if (pending_.size() >= kFlushSize) Flush();
  }
  std::FILE* stream_;
  ControlCharacters controls_;
  std::string pending_;
};

// Ends the process at once with status 2 when the output cannot be written
// (a full disk, a closed pipe): what was asked for cannot be delivered, and
// a status of success would hide it. Said on standard error, except for a
// closed pipe, which ends quietly as grep ends.
inline constexpr int kWriteErrorStatus = 2;
[[noreturn]] void EndOnWriteError(int error);

// One line on standard error: "orvalia: <message>".
void ReportError(Latin1View message);

}  // namespace orvalia::cli

#endif  // ORVALIA_CLI_TERMINAL_TEXT_H_
