/*
 * Builds the Latin-1 wording for refused references and for passage names. TerminalRefusalMessage
 * puts the text typed and a short reason from TerminalReason on one line. BoxRefusalMessage words
 * each refusal kind as a full sentence. PassageName leaves out every part that kWholeChapter
 * marks.
 */
#include "scripture/reference_messages.h"

#include "scripture/latin1.h"

namespace orvalia {
namespace {

using Kind = Refusal::Kind;

std::string Number(int n) { return std::to_string(n); }

// "21 capítulos", "1 capítulo".
std::string Chapters(int count) {
  // Only a count of exactly 1 takes the singular, so 0 gives "0 capítulos".
  return Number(count) +
         (count == 1 ? " capítulo"_latin1 : " capítulos"_latin1);
}
std::string Verses(int count) {
  return Number(count) +
         (count == 1 ? " versículo"_latin1 : " versículos"_latin1);
}

// This dereferences book, so every kind that reaches it must carry one.
std::string BookName(const CanonicalBook* book) { return book->caption_name; }

std::string ChapterName(const Refusal& r) {
  return BookName(r.book) + " " + Number(r.chapter);
}

// What is wrong, in the words the terminal puts in parentheses.
std::string TerminalReason(const Refusal& r) {
  switch (r.kind) {
    case Kind::kEmpty:
      return "nada foi escrito";
    case Kind::kNotAReference:
      return "escreva livro capítulo:versículo, como Jo 3:16"_latin1;
    case Kind::kUnknownBook:
      return "livro '" + r.book_text + "' desconhecido";
    case Kind::kAmbiguousBook:
      return "livro '" + r.book_text + "' pode ser " + BookName(r.book) +
             " ou " + BookName(r.other_book);
    case Kind::kNoSuchChapter:
      return BookName(r.book) + " tem " + Chapters(r.count);
    case Kind::kNoSuchVerse:
      // A count of 0 names the verse asked for instead: with number 40 in chapter 3 of João, the
      // reason is "João 3 não tem versículo 40".
      if (r.count == 0) {
        return ChapterName(r) + " não tem versículo "_latin1 + Number(r.number);
      }
      return ChapterName(r) + " tem " + Verses(r.count);
    case Kind::kBackwards:
      return "o fim vem antes do começo"_latin1;
  }
  // Reached only for a kind outside the listed ones, and the reason is then empty.
  return {};
}

}  // namespace

std::string TerminalRefusalMessage(const Refusal& refusal) {
  return "referência não reconhecida: '"_latin1 + refusal.text + "' (" +
         TerminalReason(refusal) + ")";
}

std::string BoxRefusalMessage(const Refusal& r) {
  switch (r.kind) {
    case Kind::kEmpty:
      return "Escreva uma referência, como Jo 3:16."_latin1;
    case Kind::kNotAReference:
      return "Referência não reconhecida: escreva livro capítulo:versículo, "
             "como Jo 3:16."_latin1;
    case Kind::kUnknownBook:
      return "Livro não reconhecido: "_latin1 + r.book_text + ".";
    case Kind::kAmbiguousBook:
      return r.book_text + " pode ser " + BookName(r.book) + " ou " +
             BookName(r.other_book) + ".";
    case Kind::kNoSuchChapter:
      return "Capítulo "_latin1 + Number(r.number) + " não existe em "_latin1 +
             BookName(r.book) + " (" + Chapters(r.count) + ").";
    case Kind::kNoSuchVerse:
      return "Versículo "_latin1 + Number(r.number) + " não existe em "_latin1 +
             ChapterName(r) +
             (r.count > 0 ? " (" + Verses(r.count) + ")." : std::string("."));
    case Kind::kBackwards:
      return "O fim do trecho vem antes do começo."_latin1;
  }
  return {};
}

// For example, chapters 1 to 2 with verses 1 and 3 give "Gênesis 1:1-2:3". Chapter 3 of João with
// verses 16 and 16 gives "João 3:16", since an equal last verse adds no range.
std::string PassageName(const Passage& p) {
  std::string name = BookName(p.book) + " " + Number(p.first_chapter);
  const bool one_chapter = p.first_chapter == p.last_chapter;
  if (p.first_verse != kWholeChapter) name += ":" + Number(p.first_verse);
  if (one_chapter) {
    if (p.last_verse != kWholeChapter && p.last_verse != p.first_verse) {
      name += "-" + Number(p.last_verse);
    }
  } else {
    // Whole chapters that span more than one chapter add only the last chapter, so Salmos 23 to 24
    // gives "Salmos 23-24".
    name += "-" + Number(p.last_chapter);
    if (p.last_verse != kWholeChapter) name += ":" + Number(p.last_verse);
  }
  return name;
}

}  // namespace orvalia
