// Lays a testament's books out as the program's files: the text file with
// one heading line per chapter and one line per verse, the caption file,
// and the chapter table with its end sentinel and the search's position
// limit.
#ifndef ORVALIA_TOOLS_IMPORT_TESTAMENT_BUILDER_H_
#define ORVALIA_TOOLS_IMPORT_TESTAMENT_BUILDER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "scripture/scripture_tables.h"
#include "tools/import/bible_text.h"

namespace orvalia {

// A testament's two files and its table, built in memory.
struct TestamentOutput {
  std::string text;      // the .DAT file
  std::string captions;  // the .IDX file
  std::vector<std::uint32_t> table;
  std::uint32_t position_limit = 0;
};

// The books of testament `t`, in canonical order and each at its first
// chapter. Throws an ImportError naming the book's file and the chapter when
// a caption is too long, a chapter does not fit the chapter buffer or the
// last chapter passes the end sentinel.
TestamentOutput BuildTestament(const std::vector<Book>& books, Testament t);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_TESTAMENT_BUILDER_H_
