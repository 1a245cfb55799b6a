/*
 * Rebuilds the main menu from the translation list each time Build is called. The menu items point
 * into names_ and popup_, so a rebuild invalidates whatever Items() returned before.
 */
#include "app/translation_menu.h"

#include "app/shell_resources.h"
#include "scripture/latin1.h"

namespace orvalia {
namespace {

// A '&' in a name is shown, not taken for an access key.
std::string MenuText(const std::string& name) {
  std::string text;
  for (const char c : name) {
    // Each '&' is doubled: "A&B" becomes "A&&B".
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

}  // namespace

void MainMenu::Build(const TranslationState& state,
                     const std::filesystem::path& current) {
  names_.clear();
  popup_.clear();
  menu_.clear();
  names_.reserve(state.listed.size());
  for (const Translation& t : state.listed) {
    names_.push_back(
        MenuText(t.description.name + " (" + t.description.abbreviation + ")"));
  }
  // The pointers are taken only after names_ is complete, so no later push_back can move a string
  // under them. Item i gets command 200 + i (the third is 202) and is checked when its folder is
  // the current one.
  for (std::size_t i = 0; i < state.listed.size(); ++i) {
    popup_.push_back({resources::kCmdFirstTranslation + static_cast<int>(i),
                      names_[i].c_str(),
                      {},
                      SameFolder(state.listed[i].folder, current)});
  }
  // The separator appears only when at least one translation is listed.
  if (!popup_.empty()) popup_.push_back({0, nullptr, {}});
  popup_.push_back(
      {resources::kCmdImportTranslation, "Importar tradução..."_latin1, {}});
  const auto program_items = resources::MainMenu();
  menu_.assign(program_items.begin(), program_items.end());
  menu_.push_back({0, "&Tradução"_latin1, popup_});
  menu_.push_back({resources::kCmdReading, "&Leitura", {}});
}

}  // namespace orvalia
