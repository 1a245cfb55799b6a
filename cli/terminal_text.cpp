#include "cli/terminal_text.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "scripture/plain_text.h"
#include "scripture/visible_controls.h"

namespace orvalia::cli {

std::optional<std::string> ArgumentToLatin1(Utf8View argument) {
  PlainText plain = PlainLatin1FromUtf8(argument);
  if (!plain.whole()) return std::nullopt;
  return std::move(plain.latin1);
}

ControlCharacters ControlsFor(std::FILE* stream, bool raw_asked) {
  return raw_asked && isatty(fileno(stream)) == 0 ? ControlCharacters::kRaw
                                                  : ControlCharacters::kShown;
}

void Output::Latin1(Latin1View latin1) {
  std::string_view text = latin1.bytes();
  // Runs of printable ASCII go in whole; a control character becomes its
  // escape, any other byte its two UTF-8 bytes.
  const bool show = controls_ == ControlCharacters::kShown;
  while (!text.empty()) {
    const auto plain = std::find_if(text.begin(), text.end(), [&](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte >= 0x80 || (show && IsControlCharacter(byte));
    });
    pending_.append(text.begin(), plain);
    text.remove_prefix(static_cast<std::size_t>(plain - text.begin()));
    if (text.empty()) break;
    const auto c = static_cast<unsigned char>(text.front());
    if (show && IsControlCharacter(c)) {
      AppendControlEscape(pending_, c);
      text.remove_prefix(1);
      continue;
    }
    const char utf8[] = {static_cast<char>(0xC0 | (c >> 6)),
                         static_cast<char>(0x80 | (c & 0x3F))};
    pending_.append(utf8, sizeof utf8);
    text.remove_prefix(1);
  }
  FlushWhenFull();
}

void Output::Utf8(Utf8View text) {
  pending_.append(text.bytes());
  FlushWhenFull();
}

void Output::Flush() {
  if (pending_.empty()) return;
  const bool written = std::fwrite(pending_.data(), 1, pending_.size(),
                                   stream_) == pending_.size() &&
                       std::fflush(stream_) == 0;
  pending_.clear();
  if (!written && stream_ != stderr) EndOnWriteError(errno);
}

[[noreturn]] void EndOnWriteError(int error) {
  // A reader that went away (a pipe to head) is no error to report: the
  // command just ends, as it would by the pipe's signal.
  if (error != EPIPE) {
    std::fprintf(stderr, "orvalia: erro ao escrever a saída: %s\n",
                 std::strerror(error));
  }
  std::_Exit(kWriteErrorStatus);
}

void ReportError(Latin1View message) {
  Output error(stderr);
  error.Utf8("orvalia: ");
  error.Latin1(message);
  error.Utf8("\n");
}

}  // namespace orvalia::cli
