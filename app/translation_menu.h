// The "&Tradução" pop-up of the main menu: the translations the program can
// read, the one it reads checked, and "Importar tradução...".
#ifndef ORVALIA_APP_TRANSLATION_MENU_H_
#define ORVALIA_APP_TRANSLATION_MENU_H_

#include <filesystem>
#include <string>
#include <vector>

#include "platform/window.h"
#include "scripture/translation_catalogue.h"
#include "search/search_engine.h"

namespace orvalia {

// The translations, where they are, and which one the program reads.
struct TranslationState {
  TranslationPlaces places;
  // The folder the program was started in: its own data, listed first.
  std::filesystem::path start;
  std::vector<Translation> translations;
  std::filesystem::path current;  // the working folder the data comes from
};

// The translations the menu lists: the start folder first when it holds the
// data files (described by its TRADUCAO.TXT, else as the Bíblia Livre the
// program is built with), then those under the places' roots.
std::vector<Translation> ProgramTranslations(const TranslationState& state);

// The whole main menu: the program's items, then "&Tradução". Holds the
// texts its items point to.
class MainMenu {
 public:
  // Rebuilds the items from `state`.
  void Build(const TranslationState& state);
  std::span<const platform::MenuItemTemplate> Items() const { return menu_; }

 private:
  std::vector<std::string> names_;
  std::vector<platform::MenuItemTemplate> popup_;
  std::vector<platform::MenuItemTemplate> menu_;
};

// Makes `folder` the working folder and the data the program reads: the
// tables, the composed wording, the search's tables and the credit. Removes
// the search's results file from the folder it leaves. False, with nothing
// changed, when the folder cannot be entered; a folder whose files do not
// agree is entered but its texts stay empty (LoadScriptureData).
bool EnterTranslation(const std::filesystem::path& folder,
                      TranslationState& state, SearchEngine& search);

}  // namespace orvalia

#endif  // ORVALIA_APP_TRANSLATION_MENU_H_
