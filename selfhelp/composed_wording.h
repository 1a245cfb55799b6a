// The wording of the composed texts' passages, taken from the verses of a
// translation when it is loaded.
#ifndef ORVALIA_SELFHELP_COMPOSED_WORDING_H_
#define ORVALIA_SELFHELP_COMPOSED_WORDING_H_

#include <string>
#include <vector>

#include "scripture/scripture_tables.h"

namespace orvalia {

// For each composed text, line for line with GetComposedText(text): a
// passage's quoted verses, in order, joined by single spaces (Latin-1, no
// line end); "" for a heading or a passage whose verses the data lacks.
using ComposedWording = std::vector<std::vector<std::string>>;

// The chapters the passages quote, in order, each once: the tables' build
// keeps them as it walks the testament files.
std::vector<ChapterKey> ComposedChapters();

// Every passage's verses, taken from the verse lines ("<number> <text>") of
// the quoted chapter among `chapters`; a chapter not among them gives "".
ComposedWording ComposeWording(const KeptChapters& chapters);

}  // namespace orvalia

#endif  // ORVALIA_SELFHELP_COMPOSED_WORDING_H_
