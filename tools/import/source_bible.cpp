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

}  // namespace orvalia
