// The composed texts of the self-help guide: the six sections of "O Caminho
// da salvação" and the invitation of "Jesus Cristo convida você", written
// into the chapter buffer for the dialog to show and print.
#ifndef ORVALIA_SELFHELP_COMPOSED_TEXT_H_
#define ORVALIA_SELFHELP_COMPOSED_TEXT_H_

#include "scripture/chapter_text.h"
#include "selfhelp/composed_wording.h"

namespace orvalia {

// Writes section `section` (0 to 5, the topic's position) from the start of
// the buffer, one line per heading or passage with the passage's words from
// `wording` (the translation's), each ending in CR LF, then a terminating
// zero. Any other number writes nothing.
void ComposeSalvationSection(int section, const ComposedWording& wording,
                             ChapterTextBuffer& buffer);

// Writes the invitation the same way.
void ComposeInvitation(const ComposedWording& wording,
                       ChapterTextBuffer& buffer);

}  // namespace orvalia

#endif  // ORVALIA_SELFHELP_COMPOSED_TEXT_H_
