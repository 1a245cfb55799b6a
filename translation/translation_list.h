// The list of translations the program and the terminal commands offer.
#ifndef ORVALIA_TRANSLATION_TRANSLATION_LIST_H_
#define ORVALIA_TRANSLATION_TRANSLATION_LIST_H_

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "scripture/translation_catalogue.h"

namespace orvalia {

// Whether the two paths name one folder (false when either is missing).
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// The translations listed: `data_folder` first, when there is one (described
// by its TRADUCAO.TXT, else as the text the program is made with), then the
// translations under `roots` (ListTranslations) without that folder again
// under another path.
std::vector<Translation> TranslationList(
    const std::optional<std::filesystem::path>& data_folder,
    std::span<const std::filesystem::path> roots);

}  // namespace orvalia

#endif  // ORVALIA_TRANSLATION_TRANSLATION_LIST_H_
