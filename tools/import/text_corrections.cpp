#include "tools/import/text_corrections.h"

namespace orvalia {

std::span<const TextCorrection> GetTextCorrections() {
  // A footnote (/fn ... /*fn), a variant reading in double parentheses, and
  // variant readings after "TR," (up to the words the text itself goes on
  // with, or to the verse's end).
  static constexpr TextCorrection kCorrections[] = {
      {"deuteronomy", 32, 5, 0xbba629fb2a120751u, "/fn", 50},
      {"hebrews", 4, 2, 0x13ae0260d0d6ea77u, "((", 53},
      {"matthew", 3, 6, 0x12588ae94c16e68fu, "TR,", 32},
      {"matthew", 8, 10, 0x0b47f02c9472d7f9u, "TR,", 94},
      {"matthew", 14, 29, 0x342f1d79549ff9a9u, "TR,", 28},
  };
  return kCorrections;
}

std::span<const std::string_view> GetNoteMarkers() {
  static constexpr std::string_view kMarkers[] = {"/fn", "/*",  "((",
                                                  "))",  "TR,", "N4:"};
  return kMarkers;
}

}  // namespace orvalia
