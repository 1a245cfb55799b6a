#include "tools/import/text_corrections.h"

namespace orvalia {

std::span<const TextCorrection> GetTextCorrections() {
  // A footnote (/fn ... /*fn), a variant reading in double parentheses,
  // variant readings after "TR," (up to the words the text itself goes on
  // with, or to the verse's end), and notes of what a text omits glued to
  // the word before them ("RP omite ...", "N4 omite ...").
  static constexpr TextCorrection kCorrections[] = {
      {"deuteronomy", 32, 5, 0xbba629fb2a120751u, "/fn", 50},
      {"hebrews", 4, 2, 0x13ae0260d0d6ea77u, "((", 53},
      {"matthew", 3, 6, 0x12588ae94c16e68fu, "TR,", 32},
      {"matthew", 3, 11, 0x49dfc20d4593c379u, "RP omite", 21},
      {"matthew", 8, 10, 0x0b47f02c9472d7f9u, "TR,", 94},
      {"matthew", 14, 29, 0x342f1d79549ff9a9u, "TR,", 28},
      {"matthew", 17, 11, 0x0ecb2aa53d6c7941u, "N4 omite", 25},
  };
  return kCorrections;
}

std::span<const std::string_view> GetNoteMarkers() {
  // The sigla of the texts a note compares (TR, RP, N4) followed by what
  // a note puts after them, wherever they stand, glued to a word or not.
  static constexpr std::string_view kMarkers[] = {
      "/fn", "/*",  "((",  "))",       "TR,",      "TR:",     "RP,",
      "RP:", "N4,", "N4:", "TR omite", "RP omite", "N4 omite"};
  return kMarkers;
}

}  // namespace orvalia
