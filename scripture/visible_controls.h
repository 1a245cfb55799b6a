// Text bound for a terminal shows its control characters instead of
// obeying them: a data file, a file name or an argument could otherwise
// move the cursor, retitle the window or clear the screen. Each control
// character (C0 with NUL and ESC, DEL, and C1, U+0080 to U+009F) becomes
// "\xHH", its code as two hexadecimal digits, as a listing of file names
// shows them; in UTF-8 a byte that begins no valid character is shown the
// same way. Everything else passes unchanged.
#ifndef ORVALIA_SCRIPTURE_VISIBLE_CONTROLS_H_
#define ORVALIA_SCRIPTURE_VISIBLE_CONTROLS_H_

#include <string>
#include <string_view>

namespace orvalia {

enum class TextEncoding { kLatin1, kUtf8 };

// Whether the Latin-1 character `c` is a control character.
constexpr bool IsControlCharacter(unsigned char c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Appends the visible form of the character or byte `code` ("\x1b").
void AppendControlEscape(std::string& out, unsigned char code);

// `text` with its control characters shown, in the same encoding.
std::string VisibleControls(std::string_view text, TextEncoding encoding);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_VISIBLE_CONTROLS_H_
