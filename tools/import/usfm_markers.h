// The USFM markers the import knows, by kind. A marker's name may end in a
// level number ("q2", "s1", "toc3"); these take the name without it.
#ifndef ORVALIA_TOOLS_IMPORT_USFM_MARKERS_H_
#define ORVALIA_TOOLS_IMPORT_USFM_MARKERS_H_

#include <string_view>

namespace orvalia {

// Markers whose contents, up to their closing marker, are not Bible text:
// notes, cross references, figures, alternate and published numbers.
bool IsLeftOutSpan(std::string_view marker);

// Paragraph markers whose paragraph is not Bible text: identification,
// titles, headings, introductions, remarks.
bool IsLeftOutParagraph(std::string_view marker);

// Paragraph and poetry markers that separate the text around them.
bool IsBreak(std::string_view marker);

// Any marker of the standard: the above, chapters and verses, titles and
// character markers (\add, \nd, \wj, \w ...). "And" or "and" is none: a
// word after a stray backslash is kept.
bool IsUsfmMarker(std::string_view marker);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_USFM_MARKERS_H_
