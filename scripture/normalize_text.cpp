#include "scripture/normalize_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvalia {
namespace {

bool IsWhiteSpace(unsigned char c) {
  return (c >= 0x09 && c <= 0x0D) || c == ' ';
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool IsQuote(unsigned char c) { return c == '"' || c == '\''; }

// Whether any of the eight bytes of `word` is a control byte (below 0x20,
// or 0x7F): the classic test for a byte below a bound and for a zero byte,
// exact as a yes or no.
bool HasControlByte(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const std::uint64_t below_space = (word - kOnes * 0x20) & ~word & kHighBits;
  const std::uint64_t del = word ^ (kOnes * 0x7F);
  const std::uint64_t is_del = (del - kOnes) & ~del & kHighBits;
  return (below_space | is_del) != 0;
}

// TEXT_REMOVE_CONTROL alone, the search's flag for every hit line and
// heading: no white-space flag handles white space first and nothing else
// changes, so every control byte simply goes. Such a text mostly holds
// them only at its end, its line end (CR LF): that is cut off, and the rest
// is looked through eight bytes at a time instead of moving every byte.
char* RemoveControlCharacters(char* text) {
  std::size_t end = std::strlen(text);
  while (end > 0 && IsControl(static_cast<unsigned char>(text[end - 1]))) {
    --end;
  }
  std::size_t first = 0;
  for (; first + 8 <= end; first += 8) {
    std::uint64_t word;
    std::memcpy(&word, text + first, sizeof word);
    if (HasControlByte(word)) break;
  }
  while (first < end && !IsControl(static_cast<unsigned char>(text[first]))) {
    ++first;
  }
  text[end] = '\0';
  if (first == end) return text;
  char* out = text + first;
  for (const char* in = out; *in != '\0'; ++in) {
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
