/*
 * Rewrites text for a terminal, byte by byte in Latin-1 or character by character in UTF-8.
 * Utf8CharacterLength decides where each UTF-8 character ends, and AppendControlEscape writes the
 * \xHH form for control codes and for bytes that begin no valid character.
 */
#include "scripture/visible_controls.h"

namespace orvalia {
namespace {

// The length of the valid UTF-8 character starting `text`, or 0.
std::size_t Utf8CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) return 1;
  // The leads C0 and C1 could only start overlong two-byte forms, and F5 and above would pass
  // U+10FFFF, so none of them begins a character.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and codes beyond Unicode are no characters.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // E2 82 AC builds 0x20AC, which is at least 0x800, so the length is 3; E0 80 80 builds 0, an
  // overlong NUL, and gives 0.
  if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) ||
      code > 0x10FFFF) {
    return 0;
  }
  return length;
}

}  // namespace

void AppendControlEscape(std::string& out, unsigned char code) {
  constexpr char kDigits[] = "0123456789abcdef";
  const char escape[] = {'\\', 'x', kDigits[code >> 4], kDigits[code & 0xF]};
  out.append(escape, sizeof escape);
}

std::string VisibleControls(std::string_view text, TextEncoding encoding) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (encoding == TextEncoding::kLatin1) {
      if (IsControlCharacter(lead)) {
        AppendControlEscape(out, lead);
      } else {
        out += text.front();
      }
      text.remove_prefix(1);
      continue;
    }
    const std::size_t length = Utf8CharacterLength(text);
    // Only the bad lead byte is escaped, and the scan resumes at the next byte, which may begin a
    // valid character.
    if (length == 0) {
      AppendControlEscape(out, lead);
      text.remove_prefix(1);
      continue;
    }
    // A C1 character is two bytes in UTF-8, C2 80 to C2 9F.
    const unsigned char code = length == 2 && lead == 0xC2
                                   ? static_cast<unsigned char>(text[1])
                                   : lead;
    // C2 9B takes the code 0x9B and becomes "\x9b", while C2 A0 passes whole.
    if ((length == 1 || lead == 0xC2) && IsControlCharacter(code)) {
      AppendControlEscape(out, code);
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace orvalia
