// What the composed texts of the self-help guide are made of: for each text,
// its lines in order, each a heading or a scripture passage with the
// reference that opens its line and the verses it quotes. The passages'
// wording is not here: it is read from the chosen translation's verses when
// the translation is loaded (composed_wording.h).
#ifndef ORVALIA_SELFHELP_COMPOSED_TEXTS_H_
#define ORVALIA_SELFHELP_COMPOSED_TEXTS_H_

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace orvalia {

enum class ComposedLineKind { kHeading, kPassage };

// No passage quotes more verses than this.
inline constexpr std::size_t kMaxQuotedVerses = 6;

struct ComposedLine {
  ComposedLineKind kind;
  // Latin-1. A heading's whole text, or the reference head a passage line
  // begins with, exactly as shown (leading spaces included).
  const char* head;
  // Passages only. The wording follows the head after one space, or at once
  // when this is false.
  bool space_before_wording;
  // Passages only: the quoted book by its chapter caption name ("1 João"),
  // the chapter (from 1) and the verses, in the order they are quoted.
  const char* book;
  int chapter;
  std::size_t verse_count;
  std::array<int, kMaxQuotedVerses> verses;

  constexpr std::span<const int> QuotedVerses() const {
    return {verses.data(), verse_count};
  }
};

consteval ComposedLine Heading(const char* text) {
  return {ComposedLineKind::kHeading, text, false, nullptr, 0, 0, {}};
}

consteval ComposedLine Passage(const char* head, const char* book, int chapter,
                               std::initializer_list<int> verses,
                               bool space_before_wording = true) {
  if (verses.size() == 0 || verses.size() > kMaxQuotedVerses) {
    throw "a passage quotes 1 to kMaxQuotedVerses verses";
  }
  ComposedLine line{ComposedLineKind::kPassage,
                    head,
                    space_before_wording,
                    book,
                    chapter,
                    verses.size(),
                    {}};
  std::size_t i = 0;
  for (int v : verses) line.verses[i++] = v;
  return line;
}

// The sections of "O Caminho da salvação" are texts 0 to 5, numbered as
// the category's topics; the invitation of "Jesus Cristo convida você" is
// text 6.
inline constexpr int kSalvationSectionCount = 6;
inline constexpr int kInvitationText = kSalvationSectionCount;
inline constexpr int kComposedTextCount = kSalvationSectionCount + 1;

// The lines of one composed text; empty for a number outside 0 to 6.
std::span<const ComposedLine> GetComposedText(int text);

}  // namespace orvalia

#endif  // ORVALIA_SELFHELP_COMPOSED_TEXTS_H_
