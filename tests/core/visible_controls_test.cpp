#include "scripture/visible_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace orvalia {
namespace {

TEST(VisibleControlsTest, ShowsEveryControlCharacterAndNothingElse) {
  using std::string_literals::operator""s;
  const struct {
    std::string text;
    TextEncoding encoding;
    std::string shown;
  } cases[] = {
      {"Jo\xe3o 3:16", TextEncoding::kLatin1, "Jo\xe3o 3:16"},
      {"a\x1b[2Jb", TextEncoding::kLatin1, "a\\x1b[2Jb"},
      {"\x1b]0;t\x07", TextEncoding::kLatin1, "\\x1b]0;t\\x07"},
      {"n\0m"s, TextEncoding::kLatin1, "n\\x00m"},
      {"\t\r\n\x7f", TextEncoding::kLatin1, "\\x09\\x0d\\x0a\\x7f"},
      // C1 in Latin-1 is one byte; 0xA0 (no-break space) is a character.
      {"\x80\x9b\x9f\xa0\xff", TextEncoding::kLatin1,
       "\\x80\\x9b\\x9f\xa0\xff"},
      {"Jo\xc3\xa3o \xe2\x98\x85", TextEncoding::kUtf8,
       "Jo\xc3\xa3o \xe2\x98\x85"},
      {"\x1b[2J\x7f", TextEncoding::kUtf8, "\\x1b[2J\\x7f"},
      // C1 in UTF-8 is two bytes, shown by its code.
      {"a\xc2\x9b"
       "1m\xc2\x85\xc2\xa0",
       TextEncoding::kUtf8, "a\\x9b1m\\x85\xc2\xa0"},
      // Bytes that begin no character: a lone C1 byte, a cut sequence,
      // an overlong ESC, a surrogate.
      {"\x9b\xe2\x98", TextEncoding::kUtf8, "\\x9b\\xe2\\x98"},
      {"\xc0\x9b", TextEncoding::kUtf8, "\\xc0\\x9b"},
      {"\xed\xa0\x80", TextEncoding::kUtf8, "\\xed\\xa0\\x80"},
      {"", TextEncoding::kUtf8, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(VisibleControls(c.text, c.encoding), c.shown);
  }
}

}  // namespace
}  // namespace orvalia
