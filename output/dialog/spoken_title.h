// What a text is called when a screen reader says what was done with it
// ("Impresso: Gênesis 1"): its first line, as a chapter's heading is.
#ifndef ORVALIA_OUTPUT_DIALOG_SPOKEN_TITLE_H_
#define ORVALIA_OUTPUT_DIALOG_SPOKEN_TITLE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace orvalia {

// As long as a chapter's caption at most: a first line that is a verse or
// a paragraph is named by its start.
inline constexpr std::size_t kMaxSpokenTitleLength = 62;

// The first line of `latin1_text` that is not blank, without the blanks
// around it, cut to kMaxSpokenTitleLength (between words where it can);
// empty for a blank text.
std::string SpokenTitle(std::string_view latin1_text);

}  // namespace orvalia

#endif  // ORVALIA_OUTPUT_DIALOG_SPOKEN_TITLE_H_
