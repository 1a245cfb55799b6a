#include "cli/terminal_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "scripture/plain_text.h"

namespace orvalia::cli {

std::optional<std::string> ArgumentToLatin1(std::string_view utf8) {
  PlainText plain = PlainLatin1FromUtf8(utf8);
  if (!plain.whole()) return std::nullopt;
  return std::move(plain.latin1);
}

void Output::Latin1(std::string_view text) {
  // Runs of ASCII go in whole; any other byte becomes its two UTF-8 bytes.
  while (!text.empty()) {
    const auto ascii = std::find_if(text.begin(), text.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x80;
    });
    pending_.append(text.begin(), ascii);
    text.remove_prefix(static_cast<std::size_t>(ascii - text.begin()));
    if (text.empty()) break;
    const auto c = static_cast<unsigned char>(text.front());
    const char utf8[] = {static_cast<char>(0xC0 | (c >> 6)),
                         static_cast<char>(0x80 | (c & 0x3F))};
    pending_.append(utf8, sizeof utf8);
    text.remove_prefix(1);
  }
  FlushWhenFull();
}

void Output::Utf8(std::string_view text) {
  pending_.append(text);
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

void ReportError(std::string_view latin1_message) {
  Output error(stderr);
  error.Utf8("orvalia: ");
  error.Latin1(latin1_message);
  error.Utf8("\n");
}

}  // namespace orvalia::cli
