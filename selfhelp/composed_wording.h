// The wording of the composed texts' passages, compiled in from the Bible
// text at build time by the import.
#ifndef ORVALIA_SELFHELP_COMPOSED_WORDING_H_
#define ORVALIA_SELFHELP_COMPOSED_WORDING_H_

#include <span>

#include "content/composed_texts.h"

namespace orvalia {

// Line for line with GetComposedText(text): a passage's quoted verses, in
// order, joined by single spaces (Latin-1, no line end); "" for a heading.
// Empty for a number outside the composed texts.
std::span<const char* const> GetComposedWording(int text);

}  // namespace orvalia

#endif  // ORVALIA_SELFHELP_COMPOSED_WORDING_H_
