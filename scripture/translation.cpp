#include "scripture/translation.h"

// Taken from the Bible text's metadata by the build.
#ifndef ORVALIA_TRANSLATION_ABBREVIATION
#error "the build defines ORVALIA_TRANSLATION_ABBREVIATION"
#endif

namespace orvalia {

const char* TranslationAbbreviation() {
  return ORVALIA_TRANSLATION_ABBREVIATION;
}

}  // namespace orvalia
