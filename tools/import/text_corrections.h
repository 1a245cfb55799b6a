// Verses whose source carries an editorial note inside the text (a footnote,
// a variant reading): the import gives the plain reading instead. Each entry
// holds the verse exactly as it expects to find it, so that a source that
// has changed stops the import rather than being mended blindly.
#ifndef ORVALIA_TOOLS_IMPORT_TEXT_CORRECTIONS_H_
#define ORVALIA_TOOLS_IMPORT_TEXT_CORRECTIONS_H_

#include <span>
#include <string_view>

namespace orvalia {

struct TextCorrection {
  const char* book;       // the book file's stem in the source ("matthew")
  int chapter;            // from 1
  int verse;              // from 1
  const char* source;     // the verse as the source holds it, UTF-8
  const char* corrected;  // the reading the import gives, UTF-8
};

// The corrections the Bible text in use needs.
std::span<const TextCorrection> GetTextCorrections();

// Marks of an editorial note; none may be left in any verse.
std::span<const std::string_view> GetNoteMarkers();

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_TEXT_CORRECTIONS_H_
