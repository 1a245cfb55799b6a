// A Bible as a source format holds it, before the text rules: UTF-8 verses
// by book, chapter and verse, the books outside the canon it skipped, and
// what its header says about it.
#ifndef ORVALIA_TOOLS_IMPORT_SOURCE_BIBLE_H_
#define ORVALIA_TOOLS_IMPORT_SOURCE_BIBLE_H_

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/canonical_books.h"
#include "scripture/encoded_text.h"

namespace orvalia {

// No book of any canon comes near these; larger numbers are refused as
// malformed before anything is stored.
inline constexpr int kMaxSourceChapter = 250;
inline constexpr int kMaxSourceVerse = 250;

// The number in `text` when it is a chapter or verse number from 1 to `max`
// (digits, possibly followed by a letter or a range such as "4-5", which
// count as the first verse), else 0.
int ParseSourceNumber(std::string_view text, int max);

struct SourceBook {
  const CanonicalBook* canon = nullptr;
  std::string file;  // where it was read, for messages
  // chapters[c][v] is the text of verse v + 1 of chapter c + 1; a verse the
  // source does not have stays empty.
  std::vector<std::vector<std::string>> chapters;

  // The verse's text, made room for; chapter and verse count from 1.
  std::string& Verse(int chapter, int verse);
};

// What the source's header says, UTF-8; empty where it says nothing.
struct TranslationInfo {
  std::string name;
  std::string abbreviation;
  std::string credit;
};

struct SourceBible {
  // Canon books only, as found; a deque, so a book stays where it is while
  // the next ones are added.
  std::deque<SourceBook> books;
  std::vector<Utf8Text> skipped;  // other books, by the source's names
  // What was imported but deserves a look, one line each (UTF-8).
  std::vector<Utf8Text> warnings;
  TranslationInfo info;

  // The book's entry, made on first use.
  SourceBook& Book(const CanonicalBook& canon, const std::string& file);
  // Where the text of verse `verse` of chapter `chapter` of `book` goes, as
  // a reader meets the verse's number. A number met again (a source that
  // gives a verse in two pieces, or twice by mistake) continues the verse
  // after a space, so that two words never run together, and is listed in
  // the warnings.
  std::string& StartVerse(SourceBook& book, int chapter, int verse);
  // Notes a book outside the canon once.
  void Skip(const std::string& name);
};

// Takes out of every verse the USFM markers a conversion left in XML text
// (`\\nd`, `\\wj*`, `\\+add`): a backslash, an optional '+', a marker's
// name, and the closing '*' where there is one. A backslash before a word
// that is no marker ("\\43:1\\And the famine") stays as the source has it,
// and the word with it. The space that follows an opening marker stays, and
// the text rules collapse it.
void RemoveUsfmMarkers(SourceBible& bible);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_SOURCE_BIBLE_H_
