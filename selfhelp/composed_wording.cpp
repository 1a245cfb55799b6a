#include "selfhelp/composed_wording.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "scripture/canonical_books.h"
#include "scripture/chapter_text.h"
#include "selfhelp/composed_texts.h"

namespace orvalia {
namespace {

const CanonicalBook* FindBook(const char* caption_name) {
  for (const CanonicalBook& book : GetCanonicalBooks()) {
    if (std::strcmp(book.caption_name, caption_name) == 0) return &book;
  }
  return nullptr;
}

// The text of verse `verse` in a chapter's text, or "" when it has none.
// The first line is the chapter's heading, which may begin with a number
// too ("1 João 2").
std::string_view VerseIn(std::string_view chapter, int verse) {
  const std::string prefix = std::to_string(verse) + ' ';
  const std::size_t heading_end = chapter.find("\r\n");
  if (heading_end == std::string_view::npos) return {};
  chapter.remove_prefix(heading_end + 2);
  while (!chapter.empty()) {
    const std::size_t end = chapter.find("\r\n");
    const std::string_view line = chapter.substr(0, end);
    if (line.starts_with(prefix)) return line.substr(prefix.size());
    if (end == std::string_view::npos) break;
    chapter.remove_prefix(end + 2);
  }
  return {};
}

}  // namespace

ComposedWording ReadComposedWording(const std::filesystem::path& directory,
                                    const ScriptureTables& tables) {
  TestamentFiles files;
  files.Open(directory, tables);
  auto buffer = std::make_unique<ChapterTextBuffer>();
  // Lines one after another often quote the same chapter: it is read once.
  const CanonicalBook* read_book = nullptr;
  int read_chapter = 0;
  ComposedWording wording(kComposedTextCount);
  for (int text = 0; text < kComposedTextCount; ++text) {
    for (const ComposedLine& line : GetComposedText(text)) {
      std::string joined;
      const CanonicalBook* book = line.kind == ComposedLineKind::kPassage
                                      ? FindBook(line.book)
                                      : nullptr;
      if (book != nullptr) {
        if (book != read_book || line.chapter != read_chapter) {
          ReadChapter(files, book->testament,
                      book->first_chapter + line.chapter - 1, *buffer);
          read_book = book;
          read_chapter = line.chapter;
        }
        const std::string_view chapter = BufferText(*buffer);
        for (const int v : line.QuotedVerses()) {
          const std::string_view verse = VerseIn(chapter, v);
          if (verse.empty()) continue;
          if (!joined.empty()) joined += ' ';
          joined += verse;
        }
      }
      wording[text].push_back(std::move(joined));
    }
  }
  return wording;
}

}  // namespace orvalia
