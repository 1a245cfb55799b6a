// The program's text is Latin-1; its source files are UTF-8. These helpers
// convert between the two: at compile time for the program's own fixed
// texts, at run time for what crosses to and from the outside.
#ifndef ORVALIA_SCRIPTURE_LATIN1_H_
#define ORVALIA_SCRIPTURE_LATIN1_H_

#include <cstddef>

#include "scripture/encoded_text.h"

namespace orvalia {

namespace latin1_internal {

// Holds the Latin-1 form of a UTF-8 string literal, made at compile time. A
// character outside Latin-1 makes the conversion fail to compile.
template <std::size_t N>
struct Literal {
  char bytes[N]{};
  std::size_t size = 0;

  consteval Literal(const char (&utf8)[N]) {
    std::size_t i = 0;
    while (i + 1 < N) {
      unsigned char c = static_cast<unsigned char>(utf8[i]);
      if (c < 0x80) {
        bytes[size++] = static_cast<char>(c);
        i += 1;
      } else if ((c == 0xC2 || c == 0xC3) && i + 2 < N) {
        unsigned char c2 = static_cast<unsigned char>(utf8[i + 1]);
        if ((c2 & 0xC0) != 0x80) throw "not UTF-8";
        bytes[size++] = static_cast<char>(((c & 0x03) << 6) | (c2 & 0x3F));
        i += 2;
      } else {
        throw "character outside Latin-1";
      }
    }
  }
};

}  // namespace latin1_internal

// "Gênesis"_latin1 is the zero-terminated Latin-1 text "G\xEAnesis", stored
// once for the whole program.
template <latin1_internal::Literal S>
constexpr const char* operator""_latin1() {
  return S.bytes;
}

// Run-time conversions, the edges between the program's text and the
// outside's (see scripture/encoded_text.h). A UTF-8 character outside
// Latin-1, or a malformed sequence, becomes `replacement`.
Latin1Text Latin1FromUtf8(Utf8View utf8, char replacement = '?');
Utf8Text Utf8FromLatin1(Latin1View latin1);

// For a message that quotes outside text: a character outside Latin-1
// shows as its code ("c[U+0153]ur"), so that the reader can tell which it
// was, never as a question mark that could be the text's own.
Latin1Text Latin1ShowingCodesFromUtf8(Utf8View utf8);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_LATIN1_H_
