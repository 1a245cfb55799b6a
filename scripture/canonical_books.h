// The 66 books in canonical order: where the import finds each one and the
// name its chapter captions carry.
#ifndef ORVALIA_SCRIPTURE_CANONICAL_BOOKS_H_
#define ORVALIA_SCRIPTURE_CANONICAL_BOOKS_H_

#include <span>

#include "scripture/testament.h"

namespace orvalia {

struct CanonicalBook {
  const char* source_name;   // file stem in the source, e.g. "samuel1"
  const char* caption_name;  // Latin-1, e.g. "1 Samuel"
  Testament testament;
  ChapterIndex first_chapter;  // within its testament
};

inline constexpr int kCanonicalBookCount = 66;

// Old Testament books first, each testament in canonical order.
std::span<const CanonicalBook> GetCanonicalBooks();

// The books of one testament, in canonical order.
std::span<const CanonicalBook> GetCanonicalBooks(Testament t);

// The book holding `chapter`, or nullptr for an index outside the testament.
const CanonicalBook* FindBookOfChapter(Testament t, ChapterIndex chapter);

// How many chapters the book has.
int BookChapterCount(const CanonicalBook& book);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_CANONICAL_BOOKS_H_
