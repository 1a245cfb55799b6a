#include "selfhelp/composed_wording.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "scripture/canonical_books.h"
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

// The chapter a passage quotes, or nothing for a heading or a passage of no
// known book.
std::optional<ChapterKey> QuotedChapter(const ComposedLine& line) {
  if (line.kind != ComposedLineKind::kPassage) return std::nullopt;
  const CanonicalBook* book = FindBook(line.book);
  if (book == nullptr) return std::nullopt;
  return ChapterKey{book->testament, book->first_chapter + line.chapter - 1};
}

}  // namespace

std::vector<ChapterKey> ComposedChapters() {
  std::vector<ChapterKey> chapters;
  for (int text = 0; text < kComposedTextCount; ++text) {
    for (const ComposedLine& line : GetComposedText(text)) {
      if (const auto chapter = QuotedChapter(line)) {
        chapters.push_back(*chapter);
      }
    }
  }
  std::sort(chapters.begin(), chapters.end());
  chapters.erase(std::unique(chapters.begin(), chapters.end()), chapters.end());
  return chapters;
}

ComposedWording ComposeWording(const KeptChapters& chapters) {
  ComposedWording wording(kComposedTextCount);
  for (int text = 0; text < kComposedTextCount; ++text) {
    for (const ComposedLine& line : GetComposedText(text)) {
      std::string joined;
      const std::optional<ChapterKey> key = QuotedChapter(line);
      const auto kept = key ? chapters.find(*key) : chapters.end();
      if (kept != chapters.end()) {
        // As the chapter buffer shows it: up to its first zero byte.
        const std::string_view chapter = kept->second.c_str();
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
