// The translation the build imported, as the program loads it when it
// starts in its data folder: loaded once, the first time a test asks.
#ifndef ORVALIA_TESTS_SUPPORT_REAL_TRANSLATION_H_
#define ORVALIA_TESTS_SUPPORT_REAL_TRANSLATION_H_

#include <filesystem>

#include "translation/loaded_translation.h"

namespace orvalia::testing {

const LoadedTranslation& RealTranslation();

// The real translation's tables and wording with its files read from
// `folder`: a copy of the data, or one a test damages after loading.
LoadedTranslation RealTranslationIn(const std::filesystem::path& folder);

// A dialog procedure that takes the translation it shows, bound to the real
// one: a procedure of the dialog and the message alone.
template <typename Proc>
auto WithRealTranslation(Proc proc) {
  return [proc](auto& dialog, const auto& message) {
    return proc(dialog, message, RealTranslation());
  };
}

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_REAL_TRANSLATION_H_
