#include "cli/terminal_text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "scripture/latin1.h"

namespace orvalia::cli {

std::optional<std::string> ArgumentToLatin1(std::string_view utf8) {
  // The same plain forms the import gives these characters.
  static constexpr std::pair<std::string_view, char> kPlainForms[] = {
      {"\u201C", '"'},  {"\u201D", '"'}, {"\u2018", '\''},
      {"\u2019", '\''}, {"\u2013", '-'}, {"\u2014", '-'}};
  std::string plain;
  plain.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    bool replaced = false;
    for (const auto& [form, ascii] : kPlainForms) {
      if (utf8.substr(i).starts_with(form)) {
        plain.push_back(ascii);
        i += form.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) plain.push_back(utf8[i++]);
  }
  // An argument holds no zero byte, so a zero marks what had no form.
  std::string latin1 = Latin1FromUtf8(plain, '\0');
  if (latin1.find('\0') != std::string::npos) return std::nullopt;
  return latin1;
}

void Output::Latin1(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      pending_.push_back(ch);
    } else {
      pending_.push_back(static_cast<char>(0xC0 | (c >> 6)));
      pending_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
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
