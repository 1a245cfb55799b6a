/*
 * Turns a hit's heading and stored record into the text read aloud: a leading verse number joins
 * the heading after a colon, trailing CR and LF are trimmed, and every square bracket is dropped.
 */
#include "search/spoken_hit.h"

#include <cstddef>

namespace orvalia {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string SpokenHit(std::string_view heading, std::string_view hit_line) {
  std::size_t digits = 0;
  while (digits < hit_line.size() && IsDigit(hit_line[digits])) ++digits;
  std::string said(heading);
  std::string_view text = hit_line;
  // Only digits followed by a space count as a verse number: "12 E" gives ":12" and text "E",
  // while "12," stays text.
  if (digits > 0 && digits < hit_line.size() && hit_line[digits] == ' ') {
    said += ':';
    said += hit_line.substr(0, digits);
    text = hit_line.substr(digits + 1);
  }
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  if (text.empty()) return said;
  said += ", ";
  // The marks are the eye's: a voice reads the words alone.
  for (char c : text) {
    if (c != '[' && c != ']') said += c;
  }
  return said;
}

}  // namespace orvalia
