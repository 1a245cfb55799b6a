// An in-place text normaliser steered by flag bits: white space, quoted
// runs, letter case and control characters. Only ASCII bytes have a class;
// bytes 0x80 to 0xFF (the accented letters) are never changed or removed.
#ifndef ORVALIA_SCRIPTURE_NORMALIZE_TEXT_H_
#define ORVALIA_SCRIPTURE_NORMALIZE_TEXT_H_

#include <cstdint>

namespace orvalia {

// Bits of one byte; any combination may be given.
using TextFlags = std::uint8_t;

// Every white-space byte (0x09 to 0x0D, space) is removed.
inline constexpr TextFlags TEXT_REMOVE_ALL_SPACE = 0x01;
// White space before the first byte that is not white space is removed.
inline constexpr TextFlags TEXT_REMOVE_LEADING_SPACE = 0x02;
// White space at the end of the result is removed.
inline constexpr TextFlags TEXT_REMOVE_TRAILING_SPACE = 0x04;
// Each run of white space becomes one space.
inline constexpr TextFlags TEXT_COLLAPSE_SPACE = 0x08;
// A run from a double or single quote to the next equal quote is copied
// unchanged, quotes included.
inline constexpr TextFlags TEXT_KEEP_QUOTED = 0x10;
// a to z become A to Z.
inline constexpr TextFlags TEXT_UPPERCASE = 0x20;
// A to Z become a to z, after TEXT_UPPERCASE.
inline constexpr TextFlags TEXT_LOWERCASE = 0x40;
// Control characters (0x00 to 0x1F, 0x7F) are removed; the space stays.
inline constexpr TextFlags TEXT_REMOVE_CONTROL = 0x80;

// Normalises the zero-terminated `text` in place in one pass; the result is
// never longer than the input. Returns `text`.
char* NormalizeText(char* text, TextFlags flags);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_NORMALIZE_TEXT_H_
