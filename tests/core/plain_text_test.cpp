// The one reading of outside text as Latin-1 that the import, the dialogs'
// fields and the terminal commands share, one case a row: what real Bibles
// and pastes carry that nobody sees, accents given as separate marks, the
// typographic forms with a plain reading, and what has none.
#include "scripture/plain_text.h"

#include <gtest/gtest.h>

#include <string>

#include "scripture/latin1.h"

namespace orvalia {
namespace {

TEST(PlainTextTest, EachCharacterClassAsTheProgramReadsIt) {
  const struct {
    const char* name;
    std::string utf8;
    std::string latin1;
  } cases[] = {
      {"DelInsideAWord", "pala\x7Fvra", "palavra"},
      {"C0ControlsOtherThanLineEnds",
       "a\x01"
       "b\x1A"
       "c\x1F"
       "d",
       "abcd"},
      {"C1Control",
       "a\xC2\x85"
       "b\xC2\x9F"
       "c",
       "abc"},
      {"SoftHyphen", "pala\xC2\xADvra", "palavra"},
      {"ZeroWidthSpaceJoinersAndMarks",
       "a\xE2\x80\x8B"
       "b\xE2\x80\x8C"
       "c\xE2\x80\x8D"
       "d\xE2\x80\x8E"
       "e\xE2\x80\x8F"
       "f",
       "abcdef"},
      {"WordJoinerAndDirectionEmbeddings",
       "a\xE2\x81\xA0"
       "b\xE2\x80\xAA"
       "c\xE2\x81\xA6"
       "d",
       "abcd"},
      {"ByteOrderMarkAlone", "\xEF\xBB\xBF", ""},
      {"Ellipsis", "e ent\xC3\xA3o\xE2\x80\xA6", "e ent\xE3o..."},
      {"HyphensDashesAndMinus",
       "a\xE2\x80\x90"
       "b\xE2\x80\x91"
       "c\xE2\x80\x94"
       "d\xE2\x80\x95"
       "e\xE2\x88\x92"
       "f",
       "a-b-c-d-e-f"},
      {"ModifierApostropheAndQuotes",
       "d\xCA\xBC\xC3\xA1gua \xE2\x80\x9Esim\xE2\x80\x9C "
       "\xE2\x80\x9An\xC3\xA3o\xE2\x80\x98",
       "d'\xE1gua \"sim\" 'n\xE3o'"},
      {"Latin1LettersAsTheyAre", "cora\xC3\xA7\xC3\xA3o \xC2\xB6",
       "cora\xE7\xE3o \xB6"},
      {"DecomposedAccentsAsPastesBringThem",
       "corac\xCC\xA7"
       "a\xCC\x83"
       "o E\xCC\x81 n\xCC\x83",
       "cora\xE7\xE3o \xC9 \xF1"},
      {"NoBreakAndThinSpaces",
       "filho de\xC2\xA0"
       "Deus\xE2\x80\x89!",
       "filho de Deus !"},
      {"TabsAndLineEndsLeftToTheCaller", "um\r\n\tdois", "um\r\n\tdois"},
  };
  for (const auto& c : cases) {
    const PlainText plain = PlainLatin1FromUtf8(Utf8View(c.utf8));
    EXPECT_EQ(plain.latin1, c.latin1) << c.name;
    EXPECT_TRUE(plain.whole()) << c.name;
  }
}

// The first character without a reading is found where it stands; the rest
// is read on, each such character a '?'.
TEST(PlainTextTest, WhatHasNoLatin1ReadingIsFoundWhereItStands) {
  const struct {
    const char* name;
    std::string utf8;
    std::string latin1;
    std::size_t unreadable_at;
    bool not_utf8;
  } cases[] = {
      {"Euro", "10\xE2\x82\xAC e \xE2\x99\xA5", "10? e ?", 2, false},
      {"AccentWithNoLatin1Letter", "q\xCC\x81", "q?", 1, false},
      {"AccentWithNothingBefore",
       "\xCC\x81"
       "a",
       "?a", 0, false},
      {"TwoAccentsOnOneLetter", "e\xCC\x81\xCC\x81", "\xE9?", 3, false},
      {"NotUtf8",
       "a\xFF"
       "b",
       "a?b", 1, true},
      {"CutShort", "ab\xC3", "ab?", 2, true},
      {"OverlongForm", "\xC0\xAF", "??", 0, true},
  };
  for (const auto& c : cases) {
    const PlainText plain = PlainLatin1FromUtf8(Utf8View(c.utf8));
    EXPECT_EQ(plain.latin1, c.latin1) << c.name;
    EXPECT_EQ(plain.unreadable_at, c.unreadable_at) << c.name;
    EXPECT_EQ(plain.not_utf8, c.not_utf8) << c.name;
  }
}

}  // namespace
}  // namespace orvalia

namespace orvalia {
namespace {

// A message quoting outside text shows what Latin-1 cannot hold as its
// code, never as a question mark the text could hold itself; what Latin-1
// holds stays as it is.
TEST(Latin1ShowingCodesTest, WhatLatin1CannotHoldShowsAsItsCode) {
  const struct {
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {"c\xC5\x93ur, ?", "c[U+0153]ur, ?"},
      {"Jo\xC3\xA3o \xE2\x82\xAC", "Jo\xE3o [U+20AC]"},
      {"\xF0\x9F\x98\x80!", "[U+1F600]!"},
      {"a\x80z", "a[U+0080]z"},  // a stray continuation byte
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Latin1ShowingCodesFromUtf8(Utf8View(c.utf8)).str(), c.latin1)
        << c.utf8;
  }
}

}  // namespace
}  // namespace orvalia
