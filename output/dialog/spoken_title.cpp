/*
 * Names a Latin-1 text by its first non-blank line, trimmed and cut to kMaxSpokenTitleLength, for
 * the messages spoken after a copy or a print.
 */
#include "output/dialog/spoken_title.h"

namespace orvalia {

std::string SpokenTitle(std::string_view latin1_text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t start = latin1_text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  std::string_view line = latin1_text.substr(start);
  line = line.substr(0, line.find_first_of("\r\n"));
  line = line.substr(0, line.find_last_not_of(" \t\v\f") + 1);
  if (line.size() > kMaxSpokenTitleLength) {
    // Cut between words where one ends near enough the limit.
    line = line.substr(0, kMaxSpokenTitleLength);
    // With the limit at 62, a space at 40 cuts there; a space at 20 is not past 31, so the
    // 62-character cut stands.
    if (const std::size_t space = line.find_last_of(' ');
        space != std::string_view::npos && space > kMaxSpokenTitleLength / 2) {
      line = line.substr(0, space);
    }
  }
  return std::string(line);
}

}  // namespace orvalia
