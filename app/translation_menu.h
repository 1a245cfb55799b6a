// The "&Tradução" pop-up of the main menu: the translations the program can
// read, the one it reads checked, and "Importar tradução...".
#ifndef ORVALIA_APP_TRANSLATION_MENU_H_
#define ORVALIA_APP_TRANSLATION_MENU_H_

#include <filesystem>
#include <string>
#include <vector>

#include "platform/window.h"
#include "translation/translation_list.h"

namespace orvalia {

// The whole main menu: the program's items, then "&Tradução". Holds the
// texts its items point to.
class MainMenu {
 public:
  // Rebuilds the items from `state`, with the translation in `current`
  // checked.
  void Build(const TranslationState& state,
             const std::filesystem::path& current);
  std::span<const platform::MenuItemTemplate> Items() const { return menu_; }

 private:
  std::vector<std::string> names_;
  std::vector<platform::MenuItemTemplate> popup_;
  std::vector<platform::MenuItemTemplate> menu_;
};

}  // namespace orvalia

#endif  // ORVALIA_APP_TRANSLATION_MENU_H_
