// The wording of the composed texts' passages, read from the verses of a
// translation when it is loaded.
#ifndef ORVALIA_SELFHELP_COMPOSED_WORDING_H_
#define ORVALIA_SELFHELP_COMPOSED_WORDING_H_

#include <filesystem>
#include <string>
#include <vector>

#include "scripture/scripture_tables.h"

namespace orvalia {

// For each composed text, line for line with GetComposedText(text): a
// passage's quoted verses, in order, joined by single spaces (Latin-1, no
// line end); "" for a heading or a passage whose verses the data lacks.
using ComposedWording = std::vector<std::vector<std::string>>;

// Reads every passage's verses from the testament files in `directory`
// through `tables`: the verse lines ("<number> <text>") of the quoted
// chapter.
ComposedWording ReadComposedWording(const std::filesystem::path& directory,
                                    const ScriptureTables& tables);

}  // namespace orvalia

#endif  // ORVALIA_SELFHELP_COMPOSED_WORDING_H_
