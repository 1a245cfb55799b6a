#include "tools/import/verse_text.h"

#include <cstdio>

#include "scripture/plain_text.h"
#include "tools/import/import_error.h"

namespace orvalia {
namespace {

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

// The UTF-8 character at `at`.
char32_t CharacterAt(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t cp = lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra && at + k < utf8.size(); ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
  }
  return cp;
}

// "U+20AC".
std::string CodeOf(char32_t cp) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  return code;
}

// The writing system of a character the program's text cannot hold, when
// it is not the Latin alphabet: a Bible in it is not one word away from
// importing, and its words are better not shown in a font that lacks them.
struct Script {
  char32_t first;
  char32_t last;
  const char* name;
};
constexpr Script kScripts[] = {
    {0x0370, 0x03FF, "grega"},      {0x1F00, 0x1FFF, "grega"},
    {0x0400, 0x052F, "cirílica"},   {0x0530, 0x058F, "armênia"},
    {0x0590, 0x05FF, "hebraica"},   {0x0600, 0x06FF, "árabe"},
    {0x0700, 0x074F, "siríaca"},    {0x0900, 0x0DFF, "indiana"},
    {0x0E00, 0x0E7F, "tailandesa"}, {0x10A0, 0x10FF, "georgiana"},
    {0x1100, 0x11FF, "coreana"},    {0x1200, 0x139F, "etíope"},
    {0x13A0, 0x13FF, "cherokee"},   {0x1780, 0x17FF, "khmer"},
    {0x3040, 0x30FF, "japonesa"},   {0x4E00, 0x9FFF, "chinesa"},
    {0xAC00, 0xD7AF, "coreana"},
};
const char* ScriptOf(char32_t cp) {
  for (const Script& script : kScripts) {
    if (cp >= script.first && cp <= script.last) return script.name;
  }
  return nullptr;
}

}  // namespace

std::string ConvertVerse(Utf8View source, const std::string& where) {
  const std::string_view utf8 = source.bytes();
  const PlainText plain = PlainLatin1FromUtf8(source);
  if (plain.not_utf8) {
    throw ImportError{where + ": o texto não é UTF-8 válido"};
  }
  if (!plain.whole()) {
    const char32_t cp = CharacterAt(utf8, plain.unreadable_at);
    if (const char* script = ScriptOf(cp)) {
      throw ImportError{where + ": o texto está na escrita " + script + " (" +
                        CodeOf(cp) +
                        "), que o programa ainda não sabe mostrar"};
    }
    throw ImportError{where + ": o caractere " + CodeOf(cp) + " da palavra \"" +
                      std::string(WordAround(utf8, plain.unreadable_at)) +
                      "\" não tem forma em Latin-1"};
  }
  // One line: every run of spaces, tabs and line ends is one space.
  std::string out;
  out.reserve(plain.latin1.size());
  for (const char c : plain.latin1) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!space) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace orvalia
