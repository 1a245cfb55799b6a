#include "scripture/latin1.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvalia {

namespace {

// Where the UTF-8 sequence that starts at `i` ends: its length from its
// lead byte, cut short at the first byte that does not continue it; a stray
// continuation byte counts as a one-byte sequence.
std::size_t SequenceEnd(std::string_view utf8, std::size_t i) {
  const auto c = static_cast<unsigned char>(utf8[i]);
  const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  std::size_t end = i + 1;
  while (end < utf8.size() && end < i + length &&
         (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
    ++end;
  }
  return end;
}

// The Latin-1 byte of the sequence utf8[i, end), when it has one.
std::optional<char> Latin1Of(std::string_view utf8, std::size_t i,
                             std::size_t end) {
  const auto c = static_cast<unsigned char>(utf8[i]);
  if (c < 0x80) return static_cast<char>(c);
  if (end == i + 2 && c >= 0xC2 && c <= 0xC3) {
    const auto c2 = static_cast<unsigned char>(utf8[i + 1]);
    return static_cast<char>(((c & 0x03) << 6) | (c2 & 0x3F));
  }
  return std::nullopt;
}

}  // namespace

Latin1Text Latin1FromUtf8(Utf8View text, char replacement) {
  const std::string_view utf8 = text.bytes();
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t end = SequenceEnd(utf8, i);
    out += Latin1Of(utf8, i, end).value_or(replacement);
    i = end;
  }
  return Latin1Text(std::move(out));
}

Latin1Text Latin1ShowingCodesFromUtf8(Utf8View text) {
  const std::string_view utf8 = text.bytes();
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t end = SequenceEnd(utf8, i);
    if (const std::optional<char> c = Latin1Of(utf8, i, end)) {
      out += *c;
    } else {
      const auto lead = static_cast<unsigned char>(utf8[i]);
      char32_t cp = end - i == 1 ? lead : lead & (0x7F >> (end - i));
      for (std::size_t k = i + 1; k < end; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
      }
      char code[16];
      std::snprintf(code, sizeof code, "[U+%04X]", static_cast<unsigned>(cp));
      out += code;
    }
    i = end;
  }
  return Latin1Text(std::move(out));
}

Utf8Text Utf8FromLatin1(Latin1View text) {
  const std::string_view latin1 = text.bytes();
  std::string out;
  out.reserve(latin1.size() + latin1.size() / 8);
  for (char ch : latin1) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return Utf8Text(std::move(out));
}

}  // namespace orvalia
