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

// Characters nobody sees in a text: control characters (the line structure
// aside), the soft hyphen, zero-width spaces and joiners, direction marks
// and embeddings, the word joiner and the byte-order mark. Files downloaded
// from the usual sources carry them inside words; they are dropped.
bool IsInvisible(char32_t c) {
  if (c < 0x20) return c != U'\t' && c != U'\n' && c != U'\r';
  return (c >= 0x7F && c <= 0x9F) || c == 0xAD ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0xFEFF;
}

// Spaces of every width, line and paragraph separators.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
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

// The word of `text` around byte `at`, for a message that a user can find
// in the source.
std::string_view WordAround(std::string_view text, std::size_t at) {
  auto is_break = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
  };
  std::size_t begin = at;
  while (begin > 0 && !is_break(text[begin - 1])) --begin;
  std::size_t end = at;
  while (end < text.size() && !is_break(text[end])) ++end;
  return text.substr(begin, end - begin);
}

}  // namespace

std::string ConvertVerse(std::string_view utf8, const std::string& where) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t at = i;
    std::optional<char32_t> cp = NextCodePoint(utf8, i);
    if (!cp) throw ImportError{where + ": o texto não é UTF-8 válido"};
    if (IsInvisible(*cp)) continue;
    if (IsSpace(*cp)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    if (const char* plain = PlainForm(*cp)) {
      out += plain;
      continue;
    }
    if (*cp > 0xFF) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*cp));
      throw ImportError{where + ": o caractere " + code + " da palavra \"" +
                        std::string(WordAround(utf8, at)) +
                        "\" não tem forma em Latin-1"};
    }
    out += static_cast<char>(*cp);
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace orvalia
