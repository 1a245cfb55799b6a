// The translation the data files hold.
#ifndef ORVALIA_SCRIPTURE_TRANSLATION_H_
#define ORVALIA_SCRIPTURE_TRANSLATION_H_

namespace orvalia {

// Its abbreviation, as its publishers give it ("BLIVRE"); it follows a
// reference in text copied from the reader.
const char* TranslationAbbreviation();

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_TRANSLATION_H_
