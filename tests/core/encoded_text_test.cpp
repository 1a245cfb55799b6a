// The program's Latin-1 and the outside's UTF-8 meet only through the
// conversions; mixing the two types does not compile.
#include "scripture/encoded_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "scripture/latin1.h"

namespace orvalia {
namespace {

// UTF-8 never passes for Latin-1, nor Latin-1 (typed or not) for UTF-8.
static_assert(!std::is_convertible_v<Utf8View, Latin1View>);
// Each assert holds only while no implicit constructor or conversion joins the two encodings, so
// adding one breaks the build here.
static_assert(!std::is_convertible_v<Utf8Text, Latin1View>);
static_assert(!std::is_convertible_v<const Utf8Text&, Latin1View>);
static_assert(!std::is_convertible_v<Utf8Text, Latin1Text>);
static_assert(!std::is_convertible_v<Utf8Text, std::string>);
static_assert(!std::is_convertible_v<Utf8Text, std::string_view>);
static_assert(!std::is_convertible_v<Utf8View, std::string_view>);
static_assert(!std::is_constructible_v<Latin1View, Utf8View>);
static_assert(!std::is_constructible_v<Latin1Text, Utf8Text>);
static_assert(!std::is_convertible_v<Latin1View, Utf8View>);
static_assert(!std::is_convertible_v<Latin1Text, Utf8View>);
static_assert(!std::is_convertible_v<Latin1Text, Utf8Text>);
static_assert(!std::is_constructible_v<Utf8View, Latin1View>);
static_assert(!std::is_constructible_v<Utf8View, Latin1Text>);
static_assert(!std::is_constructible_v<Utf8Text, Latin1Text>);
// Untyped bytes are Latin-1: they become UTF-8 only when taken in by name.
static_assert(!std::is_convertible_v<std::string, Utf8View>);
// Untyped strings and pointers become Latin-1 views implicitly but never UTF-8 ones; only Utf8Text
// converts implicitly to Utf8View.
static_assert(!std::is_convertible_v<std::string_view, Utf8View>);
static_assert(!std::is_convertible_v<const char*, Utf8View>);
static_assert(!std::is_convertible_v<std::string, Utf8Text>);
static_assert(std::is_convertible_v<std::string, Latin1View>);
static_assert(std::is_convertible_v<const char*, Latin1View>);
static_assert(std::is_convertible_v<Latin1Text, Latin1View>);
static_assert(std::is_convertible_v<Utf8Text, Utf8View>);

// The conversions take one and give the other.
template <typename Text>
concept MakesLatin1 = requires(Text text) {
  // The concepts ask whether a call compiles for an argument type, so they also show that each
  // conversion rejects its own output type.
  Latin1FromUtf8(text);
};
template <typename Text>
concept MakesUtf8 = requires(Text text) {
  Utf8FromLatin1(text);
};
static_assert(MakesLatin1<Utf8View> && MakesLatin1<Utf8Text>);
// A std::string counts as Latin-1: it can be turned into UTF-8, but Latin1FromUtf8 does not take
// it.
static_assert(!MakesLatin1<Latin1View> && !MakesLatin1<Latin1Text> &&
              !MakesLatin1<std::string>);
static_assert(MakesUtf8<Latin1View> && MakesUtf8<Latin1Text> &&
              MakesUtf8<std::string>);
static_assert(!MakesUtf8<Utf8View> && !MakesUtf8<Utf8Text>);
// Both the plain and the code-showing conversion return an owning Latin1Text, not a view.
static_assert(std::is_same_v<decltype(Latin1FromUtf8(Utf8View())), Latin1Text>);
static_assert(std::is_same_v<decltype(Utf8FromLatin1(Latin1View())), Utf8Text>);
static_assert(std::is_same_v<decltype(Latin1ShowingCodesFromUtf8(Utf8View())),
                             Latin1Text>);

// A literal is source text, UTF-8: as Latin-1 only when it is ASCII.
template <typename View>
concept TakesLiteral = requires {
  View("abc");
};
// Both views build from a literal, and size counts bytes: "ação" has 4 letters but 6 bytes, each
// accented letter taking two in UTF-8.
static_assert(TakesLiteral<Latin1View> && TakesLiteral<Utf8View>);
static_assert(Latin1View("abc").size() == 3);
static_assert(Utf8View("ação").size() == 6);

// Each byte below 0x80 is copied and each byte from 0x80 up becomes two UTF-8 bytes, and
// converting back restores the original; the code-showing conversion matches it whenever every
// character fits in Latin-1.
TEST(EncodedTextTest, Latin1GoesOutAsUtf8AndComesBackTheSame) {
  const struct {
    std::string latin1;
    std::string utf8;
  } cases[] = {
      {"", ""},
      {"Jo 3:16", "Jo 3:16"},
      {"G\xEAnesis", "G\xC3\xAAnesis"},
      {"Jo\xE3o, cora\xE7\xE3o", "Jo\xC3\xA3o, cora\xC3\xA7\xC3\xA3o"},
      {"\xC0\xC9\xCD\xD3\xDA \xFF",
       "\xC3\x80\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A \xC3\xBF"},
      {"\xA0\xAB\xBB", "\xC2\xA0\xC2\xAB\xC2\xBB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const Utf8Text out = Utf8FromLatin1(c.latin1);
    EXPECT_EQ(out.bytes(), c.utf8);
    EXPECT_EQ(Latin1FromUtf8(out).str(), c.latin1);
    EXPECT_EQ(Latin1ShowingCodesFromUtf8(out).str(), c.latin1);
  }
}

// A character outside Latin-1, whether two, three or four UTF-8 bytes long, becomes one '?' or its
// code point as "[U+XXXX]"; a stray byte that starts no valid sequence is handled the same way,
// shown with its byte value as the code.
TEST(EncodedTextTest, OutsideCharacterBecomesTheReplacementOrItsCode) {
  const struct {
    std::string_view utf8;
    std::string replaced;
    std::string shown;
  } cases[] = {
      {"c\xC5\x93ur", "c?ur", "c[U+0153]ur"},
      {"\xE2\x82\xAC 5", "? 5", "[U+20AC] 5"},
      {"\xF0\x9F\x98\x80!", "?!", "[U+1F600]!"},
      {"a\xFFz", "a?z", "a[U+00FF]z"},  // a byte that is no UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Latin1FromUtf8(Utf8View(c.utf8)).str(), c.replaced);
    EXPECT_EQ(Latin1ShowingCodesFromUtf8(Utf8View(c.utf8)).str(), c.shown);
  }
  // The optional second argument replaces the default '?'.
  EXPECT_EQ(Latin1FromUtf8(Utf8View("c\xC5\x93ur"), '_').str(), "c_ur");
}

// Views point at the bytes they were made from instead of copying them, so a view must not outlive
// its source; adding a literal to a Utf8Text appends its bytes.
TEST(EncodedTextTest, ViewsShareTheBytesTheyWereMadeOf) {
  const std::string latin1 = "G\xEAnesis";
  EXPECT_EQ(Latin1View(latin1).data(), latin1.data());
  const Utf8Text utf8 = Utf8FromLatin1(latin1);
  EXPECT_EQ(Utf8View(utf8).data(), utf8.bytes().data());
  EXPECT_EQ((Utf8FromLatin1(latin1) + " 1").bytes(), "G\xC3\xAAnesis 1");
}

}  // namespace
}  // namespace orvalia
