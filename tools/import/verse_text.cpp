#include "tools/import/verse_text.h"

#include <cstdio>
#include <optional>

#include "tools/import/import_error.h"

namespace orvalia {
namespace {

// Decodes one UTF-8 character at text[i], advancing i; nullopt when the bytes
// are not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  if (lead >= 0x80 && lead < 0xC0) return std::nullopt;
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

}  // namespace

std::string ConvertVerse(std::string_view utf8, const std::string& where) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::optional<char32_t> cp = NextCodePoint(utf8, i);
    if (!cp) throw ImportError{where + ": text is not valid UTF-8"};
    char c;
    switch (*cp) {
      case U'\u00A0':
      case U'\n':
      case U'\r':
      case U'\t':
        c = ' ';
        break;
      case U'\u201C':
      case U'\u201D':
        c = '"';
        break;
      case U'\u2018':
      case U'\u2019':
        c = '\'';
        break;
      // Hyphens and dashes, from the hyphen to the em dash: English texts
      // set their asides with em dashes.
      case U'\u2010':
      case U'\u2011':
      case U'\u2012':
      case U'\u2013':
      case U'\u2014':
        c = '-';
        break;
      default:
        // Other control characters would end a text early (zero) or a search
        // scan (Ctrl-Z), so they are refused like any unmapped character.
        if (*cp > 0xFF || *cp < 0x20 || *cp == 0x7F) {
          char code[16];
          std::snprintf(code, sizeof code, "U+%04X",
                        static_cast<unsigned>(*cp));
          throw ImportError{where + ": character " + code +
                            " has no Latin-1 form"};
        }
        c = static_cast<char>(*cp);
    }
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace orvalia
