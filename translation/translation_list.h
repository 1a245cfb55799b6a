// The list of translations the program and the terminal commands offer.
#ifndef ORVALIA_TRANSLATION_TRANSLATION_LIST_H_
#define ORVALIA_TRANSLATION_TRANSLATION_LIST_H_

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "scripture/user_environment.h"
#include "translation/translation_catalogue.h"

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

// The translations the program offers and where they are.
struct TranslationState {
  TranslationPlaces places;
  // The folder the program was started in: its own data, listed first.
  std::filesystem::path start;
  // What the "&Tradução" menu lists, in its order.
  std::vector<Translation> listed;
};

// The translations the program lists: the start folder first when it holds
// the data files, then those under the places' roots.
std::vector<Translation> ProgramTranslations(const TranslationState& state);

// The program's translations, found once at start-up: those installed
// beside `data_folder` (the installed data the `orvalia` command names;
// empty when the program runs from elsewhere), the user's (see
// UserEnvironment), and `start`, the folder it was started in.
TranslationState FindTranslations(const std::filesystem::path& data_folder,
                                  const UserEnvironment& env,
                                  const std::filesystem::path& start);

}  // namespace orvalia

#endif  // ORVALIA_TRANSLATION_TRANSLATION_LIST_H_
