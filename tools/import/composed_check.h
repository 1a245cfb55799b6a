// The self-help guide's composed texts quote verses of whatever translation
// the program reads; the import refuses a translation in which one of them
// would come out wrong, so that every build and every imported translation
// gives each composed text whole.
#ifndef ORVALIA_TOOLS_IMPORT_COMPOSED_CHECK_H_
#define ORVALIA_TOOLS_IMPORT_COMPOSED_CHECK_H_

#include <cstddef>
#include <string>
#include <vector>

#include "selfhelp/composed_texts.h"
#include "tools/import/bible_text.h"

namespace orvalia {

// The wording of one passage: its quoted verses, in order, joined by single
// spaces; or why there is none.
struct PassageWording {
  bool book_found = false;
  std::string wording;  // Latin-1
  std::string error;    // empty when every verse was found
};
PassageWording FindPassageWording(const ComposedLine& passage,
                                  const std::vector<Book>& books);

// The bytes composed text `text` takes in the chapter buffer with the
// wording `books` give it (each line and its CR LF, and the final zero).
std::size_t ComposedTextSize(int text, const std::vector<Book>& books);

// Throws an ImportError, in Portuguese, naming the composed text and the
// passage, when a quoted verse is missing or empty in `books`, or when a
// composed text would not fit the chapter buffer. Books not among `books`
// are not checked (a test's partial Bible).
void CheckComposedTexts(const std::vector<Book>& books);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_COMPOSED_CHECK_H_
