/*
 * Checks during an import that each self-help composed text can be filled from the imported books.
 * Every quoted verse must exist and be non-empty, and each whole text must fit the chapter buffer.
 * FindPassageWording builds one passage's wording, and ComposedTextSize adds those wordings to the
 * fixed line heads. CheckComposedTexts runs both over every composed text and throws at the first
 * failure.
 */
#include "tools/import/composed_check.h"

#include <cstring>

#include "scripture/chapter_text.h"
#include "scripture/latin1.h"
#include "tools/import/import_error.h"

namespace orvalia {

PassageWording FindPassageWording(const ComposedLine& passage,
                                  const std::vector<Book>& books) {
  PassageWording result;
  const Book* book = nullptr;
  // The loop does not stop at a match, so with two books of the same caption name the last one is
  // used.
  for (const Book& candidate : books) {
    if (std::strcmp(candidate.canon->caption_name, passage.book) == 0) {
      book = &candidate;
    }
  }
  // With no matching book there is no error, so the passage goes unchecked.
  if (book == nullptr) return result;
  result.book_found = true;
  const std::string where = Utf8FromLatin1(passage.book).bytes() + ' ' +
                            std::to_string(passage.chapter);
  if (passage.chapter < 1 ||
      static_cast<std::size_t>(passage.chapter) > book->chapters.size()) {
    result.error = "a tradução não tem o capítulo " + where;
    return result;
  }
  const std::vector<std::string>& verses = book->chapters[passage.chapter - 1];
  // Verses join in QuotedVerses order with one space between them: verses "A" and "B" give "A B".
  // The first missing verse ends the search.
  for (const int v : passage.QuotedVerses()) {
    // An empty verse is one the source does not have.
    if (v < 1 || static_cast<std::size_t>(v) > verses.size() ||
        verses[v - 1].empty()) {
      result.error =
          "a tradução não tem o versículo " + where + ':' + std::to_string(v);
      return result;
    }
    if (!result.wording.empty()) result.wording += ' ';
    result.wording += verses[v - 1];
  }
  return result;
}

std::size_t ComposedTextSize(int text, const std::vector<Book>& books) {
  // For example, a passage line with head "Sl 23" (5 bytes), 10 bytes of wording and a space
  // before it takes 1 + 5 + 2 + 10 + 1 = 19 bytes.
  std::size_t size = 1;  // the final zero
  for (const ComposedLine& line : GetComposedText(text)) {
    size += std::strlen(line.head) + 2;  // and its CR LF
    if (line.kind != ComposedLineKind::kPassage) continue;
    const PassageWording found = FindPassageWording(line, books);
    size += found.wording.size() + (line.space_before_wording ? 1 : 0);
  }
  return size;
}

void CheckComposedTexts(const std::vector<Book>& books) {
  for (int text = 0; text < kComposedTextCount; ++text) {
    const std::string name = "o texto composto " + std::to_string(text);
    for (const ComposedLine& line : GetComposedText(text)) {
      if (line.kind != ComposedLineKind::kPassage) continue;
      const PassageWording found = FindPassageWording(line, books);
      if (!found.error.empty()) {
        throw ImportError{name + " cita " + Utf8FromLatin1(line.head).bytes() +
                          ": " + found.error};
      }
    }
    // The size is measured only once every passage of this text has been found, so it counts whole
    // wording.
    const std::size_t size = ComposedTextSize(text, books);
    if (size > kChapterTextBufferSize) {
      throw ImportError{name + " teria " + std::to_string(size) +
                        " bytes nesta tradução, mais do que os " +
                        std::to_string(kChapterTextBufferSize) +
                        " que cabem na área de um capítulo"};
    }
  }
}

}  // namespace orvalia
