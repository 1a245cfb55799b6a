#include "output/print_layout.h"

#include <algorithm>

namespace orvalia {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Where the display line starting at `start` of `paragraph` ends, spaces at
// a wrap included. `paragraph` holds no line-end characters.
std::size_t WrapEnd(std::string_view paragraph, std::size_t start) {
  const std::size_t rest = paragraph.size() - start;
  if (rest <= kPrintLineWidth) return paragraph.size();

  // The first character past the width: when it is a space, the words before
  // it fit exactly and the line ends after the run of spaces it begins.
  std::size_t limit = start + kPrintLineWidth;
  if (paragraph[limit] == ' ') {
    std::size_t end = paragraph.find_first_not_of(' ', limit);
    return end == std::string_view::npos ? paragraph.size() : end;
  }
  // Otherwise the word at the width moves down whole, after the last space
  // before it; with no space on the line, the word is broken at the width.
  std::string_view window = paragraph.substr(start, kPrintLineWidth);
  std::size_t last_space = window.rfind(' ');
  if (last_space == std::string_view::npos) return limit;
  return start + last_space + 1;
}

void AppendParagraphLines(std::string_view paragraph,
                          std::vector<std::string>& lines) {
  std::size_t start = 0;
  do {
    std::size_t end = WrapEnd(paragraph, start);
    std::size_t length = std::min(end - start, kMaxPrintLineLength);
    lines.emplace_back(paragraph.substr(start, length));
    start = end;
  } while (start < paragraph.size());
}

}  // namespace

std::vector<std::string> BreakIntoDisplayLines(std::string_view latin1_text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < latin1_text.size()) {
    std::size_t end = start;
    while (end < latin1_text.size() && !IsLineEnd(latin1_text[end])) ++end;
    AppendParagraphLines(latin1_text.substr(start, end - start), lines);
    // Step over one line end: CR LF, or a lone CR or LF.
    if (end < latin1_text.size()) {
      bool crlf = latin1_text[end] == '\r' && end + 1 < latin1_text.size() &&
                  latin1_text[end + 1] == '\n';
      end += crlf ? 2 : 1;
    }
    start = end;
  }
  return lines;
}

}  // namespace orvalia
