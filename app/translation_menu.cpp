#include "app/translation_menu.h"

#include "app/shell_resources.h"
#include "scripture/latin1.h"
#include "scripture/testament.h"
#include "translation/translation_list.h"

namespace orvalia {
namespace {

// A '&' in a name is shown, not taken for an access key.
std::string MenuText(const std::string& name) {
  std::string text;
  for (const char c : name) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

}  // namespace

std::vector<Translation> ProgramTranslations(const TranslationState& state) {
  std::error_code error;
  const bool start_has_data =
      std::filesystem::is_regular_file(
          state.start / TextFileName(Testament::kOld), error) &&
      std::filesystem::is_regular_file(
          state.start / TextFileName(Testament::kNew), error);
  return TranslationList(
      start_has_data ? std::optional(state.start) : std::nullopt,
      state.places.roots);
}

void MainMenu::Build(const TranslationState& state,
                     const std::filesystem::path& current) {
  names_.clear();
  popup_.clear();
  menu_.clear();
  names_.reserve(state.translations.size());
  for (const Translation& t : state.translations) {
    names_.push_back(
        MenuText(t.description.name + " (" + t.description.abbreviation + ")"));
  }
  for (std::size_t i = 0; i < state.translations.size(); ++i) {
    popup_.push_back({resources::kCmdFirstTranslation + static_cast<int>(i),
                      names_[i].c_str(),
                      {},
                      SameFolder(state.translations[i].folder, current)});
  }
  if (!popup_.empty()) popup_.push_back({0, nullptr, {}});
  popup_.push_back(
      {resources::kCmdImportTranslation, "Importar tradução..."_latin1, {}});
  const auto program_items = resources::MainMenu();
  menu_.assign(program_items.begin(), program_items.end());
  menu_.push_back({0, "&Tradução"_latin1, popup_});
  menu_.push_back({resources::kCmdReading, "&Leitura", {}});
}

}  // namespace orvalia
