// Looking bytes up in a character table and translating them through a pair
// of position-matched tables. Texts are zero-terminated Latin-1.
#ifndef ORVALIA_SCRIPTURE_CHAR_TABLE_H_
#define ORVALIA_SCRIPTURE_CHAR_TABLE_H_

namespace orvalia {

// Position, from 0, of the first byte of `set` equal to `c`; -1 when there is
// none. The terminator of `set` is not part of it.
int IndexOfChar(char c, const char* set);

// Replaces, in place, every byte of `text` found in `from` by the byte at the
// same position in `to`, or by a space when `to` is shorter than that
// position. Returns `text`.
char* TranslateChars(char* text, const char* from, const char* to);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_CHAR_TABLE_H_
