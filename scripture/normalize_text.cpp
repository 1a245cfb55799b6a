#include "scripture/normalize_text.h"

#include <cstddef>
#include <cstring>

namespace orvalia {
namespace {

bool IsWhiteSpace(unsigned char c) {
  return (c >= 0x09 && c <= 0x0D) || c == ' ';
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool IsQuote(unsigned char c) { return c == '"' || c == '\''; }

// TEXT_REMOVE_CONTROL alone, the search's flag for every hit line and
// heading: no white-space flag handles white space first and nothing else
// changes, so every control byte simply goes. Such a text mostly holds
// them only at its end, its line end (CR LF), which is found by counting
// without branches (vector code) instead of moving every byte.
char* RemoveControlCharacters(char* text) {
  const std::size_t length = std::strlen(text);
  std::size_t controls = 0;
  for (std::size_t i = 0; i < length; ++i) {
    controls += IsControl(static_cast<unsigned char>(text[i]));
  }
  if (controls == 0) return text;
  std::size_t at_end = 0;
  while (at_end < length &&
         IsControl(static_cast<unsigned char>(text[length - 1 - at_end]))) {
    ++at_end;
  }
  if (controls == at_end) {
    text[length - at_end] = '\0';
    return text;
  }
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    *out = *in;
    out += !IsControl(static_cast<unsigned char>(*in));
  }
  *out = '\0';
  return text;
}

}  // namespace

char* NormalizeText(char* text, TextFlags flags) {
  if (flags == TEXT_REMOVE_CONTROL) return RemoveControlCharacters(text);
  char* out = text;
  // A blank run: the last byte written was a space written by collapsing.
  bool in_blank_run = false;
  // A byte that is not white space has been met.
  bool seen = false;
  // The quote byte that opened the current quoted run, 0 outside one.
  unsigned char open_quote = 0;

  for (const char* in = text; *in != '\0'; ++in) {
    unsigned char c = static_cast<unsigned char>(*in);
    if (open_quote != 0) {
      *out++ = static_cast<char>(c);
      if (c == open_quote) open_quote = 0;
      continue;
    }
    if ((flags & TEXT_KEEP_QUOTED) && IsQuote(c)) {
      *out++ = static_cast<char>(c);
      in_blank_run = false;
      seen = true;
      open_quote = c;
      continue;
    }
    if (IsWhiteSpace(c)) {
      if (flags & TEXT_REMOVE_ALL_SPACE) continue;
      if ((flags & TEXT_REMOVE_LEADING_SPACE) && !seen) continue;
      if (flags & TEXT_COLLAPSE_SPACE) {
        if (!in_blank_run) {
          *out++ = ' ';
          in_blank_run = true;
        }
        continue;
      }
      if ((flags & TEXT_REMOVE_CONTROL) && IsControl(c)) continue;
      *out++ = static_cast<char>(c);
      continue;
    }
    in_blank_run = false;
    seen = true;
    if (IsControl(c)) {
      if (!(flags & TEXT_REMOVE_CONTROL)) *out++ = static_cast<char>(c);
      continue;
    }
    if ((flags & TEXT_UPPERCASE) && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if ((flags & TEXT_LOWERCASE) && c >= 'A' && c <= 'Z') c += 'a' - 'A';
    *out++ = static_cast<char>(c);
  }
  *out = '\0';

  if (flags & TEXT_REMOVE_TRAILING_SPACE) {
    while (out > text && IsWhiteSpace(static_cast<unsigned char>(out[-1]))) {
      *--out = '\0';
    }
  }
  return text;
}

}  // namespace orvalia
