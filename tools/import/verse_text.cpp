#include "tools/import/verse_text.h"

#include <cstdio>

#include "scripture/plain_text.h"
#include "tools/import/import_error.h"

namespace orvalia {
namespace {

// The word of `text` around byte `at`, for a message that a user can find
// in the source.
std::string_view WordAround(std::string_view text, std::size_t at) {
  auto is_break = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
  };
  std::size_t begin = at;
  while (begin > 0 && !is_break(text[begin - 1])) --begin;
  std::size_t end = at;
  while (end < text.size() && !is_break(text[end])) ++end;
  return text.substr(begin, end - begin);
}

// The code of the UTF-8 character at `at`, as "U+20AC".
std::string CodeAt(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  unsigned cp = lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra && at + k < utf8.size(); ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
  }
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", cp);
  return code;
}

}  // namespace

std::string ConvertVerse(std::string_view utf8, const std::string& where) {
  const PlainText plain = PlainLatin1FromUtf8(utf8);
  if (plain.not_utf8) {
    throw ImportError{where + ": o texto não é UTF-8 válido"};
  }
  if (!plain.whole()) {
    throw ImportError{where + ": o caractere " +
                      CodeAt(utf8, plain.unreadable_at) + " da palavra \"" +
                      std::string(WordAround(utf8, plain.unreadable_at)) +
                      "\" não tem forma em Latin-1"};
  }
  // One line: every run of spaces, tabs and line ends is one space.
  std::string out;
  out.reserve(plain.latin1.size());
  for (const char c : plain.latin1) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!space) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace orvalia
