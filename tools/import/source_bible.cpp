/*
 * Stores the verses that source readers produce, by book, chapter and verse, growing storage as
 * numbers are met. ParseSourceNumber turns a verse or chapter label into a number, or 0 to refuse
 * it. Book finds or adds a book's entry, and StartVerse joins repeated verse numbers and records a
 * warning. After reading, RemoveUsfmMarkers strips USFM markers in place from every verse that
 * holds a backslash.
 */
#include "tools/import/source_bible.h"

#include <algorithm>
#include <string>

#include "scripture/latin1.h"
#include "tools/import/usfm_markers.h"

namespace orvalia {

// Checking max at each digit keeps value from overflowing. With max 250, "2500" returns 0 at its
// fourth digit, "4-5" gives 4, and "0" gives 0.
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
  // Only grows, never shrinks; chapter and verse must be at least 1.
  if (static_cast<int>(chapters.size()) < chapter) chapters.resize(chapter);
  std::vector<std::string>& verses = chapters[chapter - 1];
  if (static_cast<int>(verses.size()) < verse) verses.resize(verse);
  return verses[verse - 1];
}

SourceBook& SourceBible::Book(const CanonicalBook& canon,
                              const std::string& file) {
  // Matches by pointer, so callers must pass the same CanonicalBook object; the file of the first
  // call is kept.
  for (SourceBook& book : books) {
    if (book.canon == &canon) return book;
  }
  books.push_back(SourceBook{&canon, file, {}});
  return books.back();
}

std::string& SourceBible::StartVerse(SourceBook& book, int chapter, int verse) {
  std::string& text = book.Verse(chapter, verse);
  // Non-empty means this number was met before; the space lets the caller append the next piece.
  if (!text.empty()) {
    text += ' ';
    warnings.push_back(
        Utf8FromLatin1(book.canon->caption_name) +
        Utf8View(' ' + std::to_string(chapter) + ':' + std::to_string(verse)) +
        ": o número do versículo aparece mais de uma vez; os textos foram "
        "unidos");
  }
  return text;
}

void SourceBible::Skip(const std::string& name) {
  if (std::find(skipped.begin(), skipped.end(), Utf8View(name)) ==
      skipped.end()) {
    skipped.push_back(Utf8Text(name));
  }
}

void RemoveUsfmMarkers(SourceBible& bible) {
  auto is_name_character = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9');
  };
  for (SourceBook& book : bible.books) {
    for (std::vector<std::string>& chapter : book.chapters) {
      for (std::string& verse : chapter) {
        if (verse.find('\\') == std::string::npos) continue;
        std::string out;
        // Example for "\wj* x": at the backslash, end stops after "wj", the '*' moves it to 4, i
        // becomes 3, and copying resumes at the space.
        for (std::size_t i = 0; i < verse.size(); ++i) {
          std::size_t start = i + 1;
          if (verse[i] == '\\' && start < verse.size() && verse[start] == '+') {
            ++start;
          }
          std::size_t end = start;
          while (end < verse.size() && is_name_character(verse[end])) ++end;
          // Any character that is not the start of a known marker is copied unchanged.
          if (verse[i] != '\\' || !IsUsfmMarker(std::string_view(verse).substr(
                                      start, end - start))) {
            out += verse[i];
            continue;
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
