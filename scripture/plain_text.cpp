#include "scripture/plain_text.h"

#include <optional>

namespace orvalia {
namespace {

// Decodes one UTF-8 character at text[i], advancing i; nullopt when the bytes
// are not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4) return std::nullopt;
  const std::size_t extra = lead < 0x80    ? 0
                            : lead >= 0xF0 ? 3
                            : lead >= 0xE0 ? 2
                                           : 1;
  if (i + extra >= text.size()) return std::nullopt;
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// Characters nobody sees in a text: control characters (tabs and line ends
// aside), the soft hyphen, zero-width spaces and joiners, direction marks
// and embeddings, the word joiner and the byte-order mark. Downloaded files
// carry them inside words, and pasted text brings them along.
bool IsInvisible(char32_t c) {
  if (c < 0x20) return c != U'\t' && c != U'\n' && c != U'\r';
  return (c >= 0x7F && c <= 0x9F) || c == 0xAD ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0xFEFF;
}

// Spaces of every width, line and paragraph separators (besides the plain
// space, tab and line ends, which are Latin-1 already).
bool IsWideSpace(char32_t c) {
  return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The plain reading of a typographic character that has one in Latin-1;
// nullptr when it has none.
const char* PlainForm(char32_t c) {
  switch (c) {
    case U'\u201C':  // quotation marks, double
    case U'\u201D':
    case U'\u201E':
    case U'\u201F':
    case U'\u2033':  // double prime
      return "\"";
    case U'\u2018':  // quotation marks, single, and apostrophes
    case U'\u2019':
    case U'\u201A':
    case U'\u201B':
    case U'\u02BC':
    case U'\u2032':  // prime
      return "'";
    case U'\u2039':  // single guillemets
      return "<";
    case U'\u203A':
      return ">";
    // Hyphens, dashes and the minus sign: English texts set their asides
    // with em dashes.
    case U'\u2010':
    case U'\u2011':
    case U'\u2012':
    case U'\u2013':
    case U'\u2014':
    case U'\u2015':
    case U'\u2212':
      return "-";
    case U'\u2026':
      return "...";
    case U'\u2022':  // bullet
    case U'\u2027':  // hyphenation point
      return "\xB7";
    default:
      return nullptr;
  }
}

// The Latin-1 letters that are a base letter and one combining accent: a
// keyboard or a file on some systems gives "c" + U+0327 for "ç".
struct Composition {
  char base;
  char32_t mark;
  unsigned char composed;
};
constexpr Composition kCompositions[] = {
    {'A', 0x300, 0xC0}, {'A', 0x301, 0xC1}, {'A', 0x302, 0xC2},
    {'A', 0x303, 0xC3}, {'A', 0x308, 0xC4}, {'A', 0x30A, 0xC5},
    {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8}, {'E', 0x301, 0xC9},
    {'E', 0x302, 0xCA}, {'E', 0x308, 0xCB}, {'I', 0x300, 0xCC},
    {'I', 0x301, 0xCD}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF},
    {'N', 0x303, 0xD1}, {'O', 0x300, 0xD2}, {'O', 0x301, 0xD3},
    {'O', 0x302, 0xD4}, {'O', 0x303, 0xD5}, {'O', 0x308, 0xD6},
    {'U', 0x300, 0xD9}, {'U', 0x301, 0xDA}, {'U', 0x302, 0xDB},
    {'U', 0x308, 0xDC}, {'Y', 0x301, 0xDD}, {'a', 0x300, 0xE0},
    {'a', 0x301, 0xE1}, {'a', 0x302, 0xE2}, {'a', 0x303, 0xE3},
    {'a', 0x308, 0xE4}, {'a', 0x30A, 0xE5}, {'c', 0x327, 0xE7},
    {'e', 0x300, 0xE8}, {'e', 0x301, 0xE9}, {'e', 0x302, 0xEA},
    {'e', 0x308, 0xEB}, {'i', 0x300, 0xEC}, {'i', 0x301, 0xED},
    {'i', 0x302, 0xEE}, {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1},
    {'o', 0x300, 0xF2}, {'o', 0x301, 0xF3}, {'o', 0x302, 0xF4},
    {'o', 0x303, 0xF5}, {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9},
    {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB}, {'u', 0x308, 0xFC},
    {'y', 0x301, 0xFD}, {'y', 0x308, 0xFF},
};

bool IsCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// The composed letter of the text's last letter and `mark`; nullopt when
// Latin-1 has none.
std::optional<char> Composed(const std::string& text, char32_t mark) {
  if (text.empty()) return std::nullopt;
  for (const Composition& c : kCompositions) {
    if (c.base == text.back() && c.mark == mark) {
      return static_cast<char>(c.composed);
    }
  }
  return std::nullopt;
}

}  // namespace

PlainText PlainLatin1FromUtf8(Utf8View text) {
  const std::string_view utf8 = text.bytes();
  PlainText plain;
  plain.latin1.reserve(utf8.size());
  auto unreadable = [&](std::size_t at) {
    if (plain.whole()) plain.unreadable_at = at;
    plain.latin1 += '?';
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t at = i;
    const std::optional<char32_t> cp = NextCodePoint(utf8, i);
    if (!cp) {
      if (plain.whole()) plain.not_utf8 = true;
      unreadable(at);
      ++i;
      continue;
    }
    if (IsInvisible(*cp)) continue;
    if (IsCombiningMark(*cp)) {
      if (const std::optional<char> letter = Composed(plain.latin1, *cp)) {
        plain.latin1.back() = *letter;
      } else {
        unreadable(at);
      }
    } else if (IsWideSpace(*cp)) {
      plain.latin1 += ' ';
    } else if (const char* form = PlainForm(*cp)) {
      plain.latin1 += form;
    } else if (*cp > 0xFF) {
      unreadable(at);
    } else {
      plain.latin1 += static_cast<char>(*cp);
    }
  }
  return plain;
}

}  // namespace orvalia
