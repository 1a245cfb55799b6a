/*
 * Builds one testament's text, captions and chapter table from books given in canonical order.
 * Each chapter becomes a caption line plus one numbered line per verse, all ending in CRLF. The
 * chapter's byte offset in the text goes into the table, and its caption is added to the captions.
 * A sentinel entry a fixed gap past the last chapter's start closes the table, and the position
 * limit comes from that last chapter's text.
 */
#include "tools/import/testament_builder.h"

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/latin1.h"
#include "tools/import/import_error.h"

namespace orvalia {
TestamentOutput BuildTestament(const std::vector<Book>& books, Testament t) {
  TestamentOutput out;
  for (const Book& book : books) {
    if (book.canon->testament != t) continue;
    // The table's size is the count of chapters already placed in this testament, so a book with
    // first_chapter 50 needs exactly 50 before it; a missing or misordered book throws here.
    if (static_cast<int>(out.table.size()) != book.canon->first_chapter) {
      throw ImportError{book.file + ": o livro começa no capítulo " +
                        std::to_string(out.table.size()) +
                        " do seu Testamento, esperado " +
                        std::to_string(book.canon->first_chapter)};
    }
    for (std::size_t c = 0; c < book.chapters.size(); ++c) {
      const std::string caption =
          std::string(book.canon->caption_name) + ' ' + std::to_string(c + 1);
      const std::string where =
          book.file + ": " + Utf8FromLatin1(caption).bytes();
      if (caption.size() > kMaxCaptionLength) {
        throw ImportError{where + ": título com mais de " +
                          std::to_string(kMaxCaptionLength) + " caracteres"};
      }
      std::string chapter = caption + "\r\n";
      for (std::size_t v = 0; v < book.chapters[c].size(); ++v) {
        if (book.chapters[c][v].empty()) continue;  // not in the source
        chapter += std::to_string(v + 1) + ' ' + book.chapters[c][v] + "\r\n";
      }
      // The +1 keeps one byte of the buffer free, so a chapter may take at most
      // kChapterTextBufferSize - 1 bytes.
      if (chapter.size() + 1 > kChapterTextBufferSize) {
        throw ImportError{where + ": o capítulo tem " +
                          std::to_string(chapter.size()) +
                          " caracteres, e o programa mostra capítulos de até " +
                          std::to_string(kChapterTextBufferSize - 1)};
      }
      out.table.push_back(static_cast<std::uint32_t>(out.text.size()));
      out.text += chapter;
      out.captions += caption + "\r\n";
    }
  }
  // A testament with no books gets no sentinel, and its position_limit stays 0.
  if (out.table.empty()) return out;
  const std::uint32_t last_start = out.table.back();
  const std::uint32_t last_length =
      static_cast<std::uint32_t>(out.text.size()) - last_start;
  const bool old = t == Testament::kOld;
  const std::uint32_t gap = old ? kOldSentinelGap : kNewSentinelGap;
  if (last_length > gap) {
    throw ImportError{std::string(old ? "Velho" : "Novo") +
                      " Testamento: o último capítulo tem " +
                      std::to_string(last_length) +
                      " bytes, mais do que o fim da tabela permite (" +
                      std::to_string(gap) + ")"};
  }
  // With a last start of 1000 and a gap of 5000 the sentinel is 6000, whatever the text's length.
  out.table.push_back(last_start + gap);
  out.position_limit = PositionLimitFor(
      t, last_start, std::string_view(out.text).substr(last_start));
  return out;
}

}  // namespace orvalia
