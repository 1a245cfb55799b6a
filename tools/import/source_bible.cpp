#include "tools/import/source_bible.h"

#include <algorithm>

namespace orvalia {

int ParseSourceNumber(std::string_view text, int max) {
  int value = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    if (value > max) return 0;
    ++i;
  }
  if (i == 0) return 0;
  return value;
}

std::string& SourceBook::Verse(int chapter, int verse) {
  if (static_cast<int>(chapters.size()) < chapter) chapters.resize(chapter);
  std::vector<std::string>& verses = chapters[chapter - 1];
  if (static_cast<int>(verses.size()) < verse) verses.resize(verse);
  return verses[verse - 1];
}

SourceBook& SourceBible::Book(const CanonicalBook& canon,
                              const std::string& file) {
  for (SourceBook& book : books) {
    if (book.canon == &canon) return book;
  }
  books.push_back(SourceBook{&canon, file, {}});
  return books.back();
}

void SourceBible::Skip(const std::string& name) {
  if (std::find(skipped.begin(), skipped.end(), name) == skipped.end()) {
    skipped.push_back(name);
  }
}

void RemoveUsfmMarkers(SourceBible& bible) {
  auto is_letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  for (SourceBook& book : bible.books) {
    for (std::vector<std::string>& chapter : book.chapters) {
      for (std::string& verse : chapter) {
        if (verse.find('\\') == std::string::npos) continue;
        std::string out;
        for (std::size_t i = 0; i < verse.size(); ++i) {
          std::size_t end = i + 1;
          if (verse[i] == '\\' && end < verse.size() && verse[end] == '+') {
            ++end;
          }
          if (verse[i] != '\\' || end >= verse.size() ||
              !is_letter(verse[end])) {
            out += verse[i];
            continue;
          }
          while (end < verse.size() &&
                 (is_letter(verse[end]) || is_digit(verse[end]))) {
            ++end;
          }
          if (end < verse.size() && verse[end] == '*') ++end;
          i = end - 1;
        }
        verse = std::move(out);
      }
    }
  }
}

}  // namespace orvalia
