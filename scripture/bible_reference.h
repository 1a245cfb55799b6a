// Bible references as readers type them: "Jo 3:16", "João 3.16-18",
// "jo 3,16", "Sl 23", "1 Co 13", "1Co 13:4-7", "Gn 1:1-2:3", several in one
// text. Texts are Latin-1.
#ifndef ORVALIA_SCRIPTURE_BIBLE_REFERENCE_H_
#define ORVALIA_SCRIPTURE_BIBLE_REFERENCE_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/canonical_books.h"
#include "scripture/testament.h"

namespace orvalia {

// A verse number that stands for "to the chapter's end" or "from its start".
inline constexpr int kWholeChapter = 0;

// A stretch of one book: from first_chapter:first_verse to
// last_chapter:last_verse, chapters counted from 1 within the book. A verse
// of kWholeChapter at the start means the chapter's first verse, at the end
// its last one.
struct Passage {
  const CanonicalBook* book = nullptr;
  int first_chapter = 1;
  int first_verse = kWholeChapter;
  int last_chapter = 1;
  int last_verse = kWholeChapter;
  std::string text;  // the reference as typed, for messages

  // The chapter's index within its testament.
  ChapterIndex ChapterIndexOf(int chapter) const {
    return book->first_chapter + chapter - 1;
  }
};

// Why a reference was refused, with what the messages name.
struct Refusal {
  enum class Kind {
    kEmpty,          // nothing typed
    kNotAReference,  // no book, or no chapter where one must be
    kUnknownBook,    // `book_text` names no book
    kAmbiguousBook,  // `book_text` fits `book` and `other_book`
    kNoSuchChapter,  // `number` is not a chapter of `book` (`count` of them)
    kNoSuchVerse,    // `number` is not a verse of `book` `chapter`
    kBackwards,      // the end comes before the start
  };
  Kind kind = Kind::kEmpty;
  std::string text;       // the reference as typed
  std::string book_text;  // the book as typed
  const CanonicalBook* book = nullptr;
  const CanonicalBook* other_book = nullptr;
  int chapter = 0;
  int number = 0;
  int count = 0;
};

// The number of the last verse of a chapter, from the data; 0 or less when
// it is not known, and the verse numbers are then not checked.
using VerseCounter = std::function<int(Testament, ChapterIndex)>;

struct ReferenceParse {
  std::vector<Passage> passages;  // in the order typed; empty when refused
  bool refused = false;
  Refusal refusal;  // the first reference refused
};

// Reads every reference in `text`. References follow one another after a
// space or a semicolon. Between chapter and verse stands ':', '.' or ','; a
// range is "-" followed by a verse, or by chapter:verse. A book alone is the
// whole book.
ReferenceParse ParseReferences(std::string_view text,
                               const VerseCounter& last_verse = {});

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_BIBLE_REFERENCE_H_
