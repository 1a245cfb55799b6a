#include "scripture/bible_reference.h"

#include <algorithm>
#include <optional>

#include "scripture/book_names.h"

namespace orvalia {
namespace {

// Numbers beyond any chapter or verse are held at this value.
constexpr int kLargestNumber = 999999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// ASCII letters and every Latin-1 letter (accented ones, the ordinal signs).
bool IsLetter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == 0xAA ||
         c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsSeparator(char c) { return IsSpace(c) || c == ';'; }
bool IsVerseMark(char c) { return c == ':' || c == '.' || c == ','; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The text being read, one reference at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  void Skip(std::size_t n = 1) { pos_ += n; }
  std::size_t pos() const { return pos_; }
  std::string_view Slice(std::size_t from, std::size_t to) const {
    return text_.substr(from, to - from);
  }

  void SkipSeparators() {
    while (!AtEnd() && IsSeparator(Peek())) Skip();
  }
  // Goes on to the next separator: the rest of a reference not understood.
  void SkipToSeparator() {
    while (!AtEnd() && !IsSeparator(Peek())) Skip();
  }

  std::optional<int> Number() {
    if (!IsDigit(Peek())) return std::nullopt;
    long value = 0;
    while (IsDigit(Peek())) {
      value = std::min<long>(value * 10 + (Peek() - '0'), kLargestNumber);
      Skip();
    }
    return static_cast<int>(value);
  }

  // ":16", ".16" or ",16": the verse after a chapter.
  std::optional<int> VerseAfterMark() {
    if (!IsVerseMark(Peek()) || !IsDigit(Peek(1))) return std::nullopt;
    Skip();
    return Number();
  }

  // " 16" after a chapter, as in "João 3 16": spaces, then a number that
  // ends the reference or begins a range ("3 16-18"). Anything else after
  // the spaces is the next reference, and nothing is read.
  std::optional<int> VerseAfterSpace() {
    std::size_t ahead = 0;
    while (Peek(ahead) == ' ') ++ahead;
    if (ahead == 0 || !IsDigit(Peek(ahead))) return std::nullopt;
    std::size_t end = ahead;
    while (IsDigit(Peek(end))) ++end;
    const char after = Peek(end);
    if (after != '\0' && !IsSeparator(after) &&
        !(after == '-' && IsDigit(Peek(end + 1)))) {
      return std::nullopt;
    }
    Skip(ahead);
    return Number();
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A reference as read, before its numbers are checked against the book.
struct Typed {
  std::string_view text;
  std::string_view book;
  bool whole_book = false;
  int first_chapter = 0;
  std::optional<int> first_verse;
  int last_chapter = 0;
  std::optional<int> last_verse;
};

// Reads one reference from the reader's position (not a separator). False
// when it is not one; the reader then stands at the next separator.
bool ReadOne(Reader& in, Typed& typed) {
  const std::size_t start = in.pos();
  const auto fail = [&] {
    in.SkipToSeparator();
    typed.text = Trim(in.Slice(start, in.pos()));
    return false;
  };
  // The book: a number, then letters, spaces and dots up to a digit.
  while (IsDigit(in.Peek())) in.Skip();
  bool letters = false;
  std::size_t book_end = in.pos();
  while (!in.AtEnd() && !IsDigit(in.Peek()) &&
         (IsLetter(in.Peek()) || IsSpace(in.Peek()) || in.Peek() == '.')) {
    if (IsLetter(in.Peek())) {
      letters = true;
      book_end = in.pos() + 1;
    }
    in.Skip();
  }
  if (!letters) return fail();
  typed.book = Trim(in.Slice(start, book_end));
  // A dot after the name ends it ("Gn.").
  if (in.AtEnd() || IsSeparator(in.Peek())) {
    typed.whole_book = true;
    typed.text = Trim(in.Slice(start, in.pos()));
    return true;
  }
  const std::optional<int> chapter = in.Number();
  if (!chapter) return fail();
  typed.first_chapter = typed.last_chapter = *chapter;
  typed.first_verse = typed.last_verse = in.VerseAfterMark();
  if (!typed.first_verse) {
    typed.first_verse = typed.last_verse = in.VerseAfterSpace();
  }
  if (in.Peek() == '-' && IsDigit(in.Peek(1))) {
    in.Skip();
    const int end = *in.Number();
    if (const std::optional<int> verse = in.VerseAfterMark()) {
      typed.last_chapter = end;
      typed.last_verse = verse;
    } else if (typed.first_verse) {
      typed.last_verse = end;
    } else {
      typed.last_chapter = end;
    }
  }
  if (!in.AtEnd() && !IsSeparator(in.Peek())) return fail();
  typed.text = Trim(in.Slice(start, in.pos()));
  return true;
}

// Checks the numbers against the book and the data; nullopt when they hold.
std::optional<Refusal> Check(const Typed& typed, const CanonicalBook& book,
                             const VerseCounter& last_verse, Passage& passage) {
  Refusal refusal;
  refusal.text = std::string(typed.text);
  refusal.book_text = std::string(typed.book);
  refusal.book = &book;
  const int chapters = BookChapterCount(book);
  passage.book = &book;
  passage.text = refusal.text;
  if (typed.whole_book) {
    passage.first_chapter = 1;
    passage.last_chapter = chapters;
    return std::nullopt;
  }
  for (int chapter : {typed.first_chapter, typed.last_chapter}) {
    if (chapter < 1 || chapter > chapters) {
      refusal.kind = Refusal::Kind::kNoSuchChapter;
      refusal.number = chapter;
      refusal.count = chapters;
      return refusal;
    }
  }
  // A verse typed must exist; one not typed is the chapter's start or end.
  const auto check_verse = [&](int chapter, std::optional<int> verse) {
    if (!verse) return true;
    const int count =
        last_verse ? last_verse(book.testament, passage.ChapterIndexOf(chapter))
                   : 0;
    if (*verse >= 1 && (count <= 0 || *verse <= count)) return true;
    refusal.kind = Refusal::Kind::kNoSuchVerse;
    refusal.chapter = chapter;
    refusal.number = *verse;
    refusal.count = std::max(count, 0);
    return false;
  };
  passage.first_chapter = typed.first_chapter;
  passage.last_chapter = typed.last_chapter;
  passage.first_verse = typed.first_verse.value_or(kWholeChapter);
  passage.last_verse = typed.last_verse.value_or(kWholeChapter);
  if (!check_verse(typed.first_chapter, typed.first_verse) ||
      !check_verse(typed.last_chapter, typed.last_verse)) {
    return refusal;
  }
  const bool backwards = typed.last_chapter < typed.first_chapter ||
                         (typed.last_chapter == typed.first_chapter &&
                          passage.last_verse != kWholeChapter &&
                          passage.last_verse < passage.first_verse);
  if (backwards) {
    refusal.kind = Refusal::Kind::kBackwards;
    return refusal;
  }
  return std::nullopt;
}

}  // namespace

ReferenceParse ParseReferences(std::string_view text,
                               const VerseCounter& last_verse) {
  ReferenceParse result;
  const auto refuse = [&result](Refusal refusal) {
    result.passages.clear();
    result.refused = true;
    result.refusal = std::move(refusal);
    return result;
  };
  Reader in(text);
  in.SkipSeparators();
  if (in.AtEnd()) return refuse({});
  while (!in.AtEnd()) {
    Typed typed;
    if (!ReadOne(in, typed)) {
      Refusal refusal;
      refusal.kind = Refusal::Kind::kNotAReference;
      refusal.text = std::string(typed.text);
      return refuse(std::move(refusal));
    }
    const BookLookup lookup = FindBook(typed.book);
    if (lookup.book == nullptr) {
      Refusal refusal;
      refusal.kind = lookup.ambiguous != nullptr ? Refusal::Kind::kAmbiguousBook
                                                 : Refusal::Kind::kUnknownBook;
      refusal.text = std::string(typed.text);
      refusal.book_text = std::string(typed.book);
      refusal.book = lookup.ambiguous;
      refusal.other_book = lookup.ambiguous_other;
      return refuse(std::move(refusal));
    }
    Passage passage;
    if (std::optional<Refusal> refusal =
            Check(typed, *lookup.book, last_verse, passage)) {
      return refuse(std::move(*refusal));
    }
    result.passages.push_back(std::move(passage));
    in.SkipSeparators();
  }
  return result;
}

}  // namespace orvalia
