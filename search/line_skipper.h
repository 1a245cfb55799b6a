// Passing over lines that cannot be hits without reading them one by one:
// the scan finds the term in the raw buffer first and moves straight to the
// line that holds it, counting the line reads it saved for the busy cursor.
#ifndef ORVALIA_SEARCH_LINE_SKIPPER_H_
#define ORVALIA_SEARCH_LINE_SKIPPER_H_

#include <cstddef>
#include <optional>
#include <string_view>

#include "search/busy_animation.h"
#include "search/term_finder.h"
#include "search/text_stream.h"

namespace orvalia {

// How many line reads of kLineReadLimit the scan makes to get through
// `lines`, raw bytes that end in a newline: one a line, more for a line cut
// into pieces.
long CountLineReads(std::string_view lines);
// CountLineReads of `lines` when none of their bytes is a Ctrl-Z; nullopt
// when one is. One look at each byte does both.
std::optional<long> CountLineReadsIfNoCtrlZ(std::string_view lines);

// Moves `stream` over the whole lines ahead that hold no raw match of
// `finder`'s term, and over the whole pieces of a line too long for one read
// that hold none, counting their reads on `busy`; stops at the start of the
// first line or piece that may be a hit, at a line holding a Ctrl-Z, or
// before the end of the file's last line: the scan reads those itself. Sound
// because a line read holds a match only where its raw bytes do, for a term
// without a newline. Each byte is looked at a bounded number of times,
// however long its line.
void SkipLinesWithoutTerm(TextReadStream& stream, const TermFinder& finder,
                          BusyAnimation& busy);

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_LINE_SKIPPER_H_
