/*
 * Translates text in place: IndexOfChar scans `from` for each byte's position, and that position
 * picks the byte from `to`.
 */
#include "scripture/char_table.h"

#include <cstring>

namespace orvalia {

int IndexOfChar(char c, const char* set) {
  for (int i = 0; set[i] != '\0'; ++i) {
    if (set[i] == c) return i;
  }
  return -1;
}

char* TranslateChars(char* text, const char* from, const char* to) {
  const int to_length = static_cast<int>(std::strlen(to));
  for (char* p = text; *p != '\0'; ++p) {
    const int i = IndexOfChar(*p, from);
    // A match at position 5 with a four-byte `to` gives a space.
    if (i >= 0) *p = i < to_length ? to[i] : ' ';
  }
  return text;
}

}  // namespace orvalia
