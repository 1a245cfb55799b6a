// A search hit as a screen reader says it: chapter, verse and text, the
// term's marks left out, whatever the line holds.
#include "search/spoken_hit.h"

#include <gtest/gtest.h>

namespace orvalia {
namespace {

TEST(SpokenHitTest, ChapterVerseAndTextWithoutMarks) {
  const struct {
    const char* heading;
    const char* line;
    const char* said;
  } cases[] = {
      {"Mateus 24", "12 E, por se multiplicar o [amor] de muitos",
       "Mateus 24:12, E, por se multiplicar o amor de muitos"},
      {"Salmos 119", "176 [Andei] [errante]\r\n",
       "Salmos 119:176, Andei errante"},
      {"1 Jo\xE3o 4", "8 Deus \xE9 [amor].", "1 Jo\xE3o 4:8, Deus \xE9 amor."},
      // No verse number in front: the line after the chapter.
      {"Mateus 1", "Livro da gera\xE7\xE3o",
       "Mateus 1, Livro da gera\xE7\xE3o"},
      {"Mateus 1", "12", "Mateus 1, 12"},
      {"Mateus 1", "12 ", "Mateus 1:12"},
      {"Mateus 1", "", "Mateus 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpokenHit(c.heading, c.line), c.said) << c.line;
  }
}

}  // namespace
}  // namespace orvalia
