// The composed texts as the dialog shows them: their lines, headings and
// reference heads, and each passage's wording against the verses in the
// generated data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scripture/canonical_books.h"
#include "scripture/chapter_text.h"
#include "selfhelp/composed_text.h"
#include "selfhelp/composed_texts.h"
#include "tests/support/real_translation.h"

namespace orvalia {
namespace {

const std::filesystem::path kDataDir = ORVALIA_DATA_DIR;

std::string Compose(int text, ChapterTextBuffer& buffer) {
  // The buffer is cleared first; kInvitationText is composed by its own function and every other
  // index as a salvation section.
  buffer.fill(0);
  if (text == kInvitationText) {
    ComposeInvitation(testing::RealTranslation().wording, buffer);
  } else {
    ComposeSalvationSection(text, testing::RealTranslation().wording, buffer);
  }
  return BufferText(buffer);
}

// Splits at CR LF; the text must end with one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each step takes the text up to the next CR LF and moves past it; for "a\r\nb" only "a" is kept
  // and the check below fails, since "b" is left over.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
  return lines;
}

class ComposedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.Open(kDataDir, testing::RealTranslation().tables);
  }

  // A verse's text as the data file holds it, without its number.
  std::string Verse(const char* book_caption, int chapter, int verse) {
    // Books are matched by caption name; the chapter read is the book's first chapter index plus
    // `chapter` - 1.
    for (const CanonicalBook& book : GetCanonicalBooks()) {
      if (std::strcmp(book.caption_name, book_caption) != 0) continue;
      ReadChapter(files_, book.testament, book.first_chapter + chapter - 1,
                  *scratch_);
      const std::string text = BufferText(*scratch_);
      // Verse lines follow a CR LF with their number and a space, so "\r\n3 " never matches inside
      // "\r\n13 ".
      const std::string prefix = "\r\n" + std::to_string(verse) + ' ';
      const std::size_t at = text.find(prefix);
      // A missing verse leaves the loop and falls through to the failure below.
      if (at == std::string::npos) break;
      const std::size_t from = at + prefix.size();
      return text.substr(from, text.find("\r\n", from) - from);
    }
    ADD_FAILURE() << "no verse " << book_caption << ' ' << chapter << ':'
                  << verse;
    return {};
  }

  TestamentFiles files_;
  std::unique_ptr<ChapterTextBuffer> buffer_ =
      std::make_unique<ChapterTextBuffer>();
  // Verse reads chapters into `scratch_`, leaving `buffer_` to the composed texts.
  std::unique_ptr<ChapterTextBuffer> scratch_ =
      std::make_unique<ChapterTextBuffer>();
};

TEST_F(ComposedTextTest, EveryLineIsItsHeadingOrItsHeadAndVersesOnOneLine) {
  // One count for each composed text, in index order; the structure returned by GetComposedText
  // must have the same number of lines.
  const std::size_t line_counts[] = {3, 6, 11, 15, 6, 7, 5};
  for (int text = 0; text < kComposedTextCount; ++text) {
    const std::vector<std::string> lines = Lines(Compose(text, *buffer_));
    const std::span<const ComposedLine> structure = GetComposedText(text);
    ASSERT_EQ(lines.size(), line_counts[text]) << "text " << text;
    ASSERT_EQ(structure.size(), line_counts[text]);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const ComposedLine& line = structure[i];
      // The expected line is the head, then for a passage an optional space and the quoted verses
      // joined by single spaces.
      std::string expected = line.head;
      if (line.kind == ComposedLineKind::kPassage) {
        if (line.space_before_wording) expected += ' ';
        std::string wording;
        for (const int v : line.QuotedVerses()) {
          if (!wording.empty()) wording += ' ';
          wording += Verse(line.book, line.chapter, v);
        }
        ASSERT_FALSE(wording.empty());
        expected += wording;
      }
      EXPECT_EQ(lines[i], expected) << "text " << text << " line " << i;
      // No stray CR or LF may remain inside a line.
      EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos);
    }
  }
}

TEST_F(ComposedTextTest, SectionThreeOpensWithItsHeadingAndHoldsFour) {
  const std::vector<std::string> lines = Lines(Compose(3, *buffer_));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " POR SUA BONDADE OU SUAS OBRAS :");
  const std::vector<std::string> headings = {
      " POR SUA BONDADE OU SUAS OBRAS :", " NEM POR SEU DINHEIRO :",
      " NEM PELA RELIGI\xC3O :", " NEM PODE TIRAR SEUS PR\xD3PRIOS PECADOS :"};
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    // Collected in line order, so the equality checks both that each heading is there and their
    // order.
    if (std::find(headings.begin(), headings.end(), line) != headings.end()) {
      found.push_back(line);
    }
  }
  EXPECT_EQ(found, headings);
}

TEST_F(ComposedTextTest, ReferenceHeadsAreWrittenExactly) {
  struct Case {
    int text;
    const char* line_start;  // Latin-1: the head and what follows at once
  };
  // "ISA\xED" is split from "AS" so that the A, a hex digit, is not read into the escape.
  const Case cases[] = {
      {2,
       " ISA\xED"
       "AS [59]:2 "},               // a small i with acute
      {3, "  G\xC1LATAS [2]:16 "},  // two leading spaces
      {3, "EF\xC9SIOS [2]:8,9 "},   // none
      {5, " JO\xC3O [14]:1-6 "},
      {6, " I JO\xC3O [5]:11,12 "},
  };
  for (const Case& c : cases) {
    const std::string text = Compose(c.text, *buffer_);
    // A head counts where it starts the text or starts a line right after CR LF.
    EXPECT_TRUE(text.starts_with(c.line_start) ||
                text.find(std::string("\r\n") + c.line_start) !=
                    std::string::npos)
        << c.line_start;
  }
  // The wording follows Jeremiah's reference with no space.
  const std::vector<std::string> lines = Lines(Compose(3, *buffer_));
  const std::string jeremiah = " JEREMIAS [2]:22";
  ASSERT_TRUE(lines.back().starts_with(jeremiah));
  ASSERT_GT(lines.back().size(), jeremiah.size());
  // The byte right after the reference is already wording, not a space.
  EXPECT_NE(lines.back()[jeremiah.size()], ' ');
}

TEST_F(ComposedTextTest, ComposingReplacesWhatTheBufferHeld) {
  for (int text = 0; text < kComposedTextCount; ++text) {
    const std::string first = Compose(text, *buffer_);
    // No clearing in between: a longer text sat in the buffer.
    buffer_->fill('x');
    text == kInvitationText
        ? ComposeInvitation(testing::RealTranslation().wording, *buffer_)
        : ComposeSalvationSection(text, testing::RealTranslation().wording,
                                  *buffer_);
    EXPECT_EQ(BufferText(*buffer_), first) << "text " << text;
  }
}

TEST_F(ComposedTextTest, SectionsOutsideZeroToFiveWriteNothing) {
  for (const int section : {-1, 6, 7, 1000}) {
    buffer_->fill('x');
    ComposeSalvationSection(section, testing::RealTranslation().wording,
                            *buffer_);
    // The whole buffer stays 'x': not even a terminating zero is written.
    EXPECT_EQ(std::string(buffer_->begin(), buffer_->end()),
              std::string(kChapterTextBufferSize, 'x'))
        << "section " << section;
  }
}

}  // namespace
}  // namespace orvalia
