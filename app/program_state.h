// What the dialogs share for the whole run of the program. It lives in the
// program's entry and is passed to each dialog the menu opens; as every
// dialog is modal, one of them at most uses it at a time.
#ifndef ORVALIA_APP_PROGRAM_STATE_H_
#define ORVALIA_APP_PROGRAM_STATE_H_

#include "app/translation_menu.h"
#include "platform/window.h"
#include "scripture/chapter_text.h"
#include "search/search_config.h"
#include "search/search_engine.h"
#include "translation/loaded_translation.h"

namespace orvalia {

struct ProgramState {
  // Made with the translation the program reads first: the search is
  // configured from it, so no search can run on tables not yet loaded.
  ProgramState(TranslationState translation_list,
               LoadedTranslation translation_read)
      : translation(std::move(translation_read)),
        search_engine(MakeSearchConfig(translation.tables, translation.folder)),
        translations(std::move(translation_list)) {}

  // The translation every dialog reads; replaced whole by UseTranslation.
  LoadedTranslation translation;
  // Held open by a scripture dialog while it is open.
  TestamentFiles testament_files;
  // The chapter or composed text last shown; kept from one dialog to the
  // next until a dialog puts a new text into it.
  ChapterTextBuffer chapter_text{};
  // The fulfilment chapter of the prophecies browser.
  ChapterTextBuffer fulfilment_text{};
  // The keyword search's terms, stream positions and hits: kept from one
  // opening of the search to the next so that a search can be continued.
  // busca.dat stays in the working folder, whatever the translation.
  SearchEngine search_engine;
  // The translations there are, and the menu that lists them.
  TranslationState translations;
  MainMenu menu;
  // Where "Importar tradução..." last found a file in this run; the user's
  // home until then.
  std::filesystem::path import_folder;
  // Where the windows of our own keep their settings (the user's
  // configuration folder); empty: they keep nothing.
  std::filesystem::path settings_folder;
  // How "Importar tradução..." asks for the file: the platform's chooser
  // (a test answers in its place).
  platform::FileChooserFunction choose_file = platform::ChooseFileToOpen;
};

// Makes `translation` the one the program reads: it replaces the old one
// whole, then the search is configured for it (its terms start afresh).
inline void UseTranslation(ProgramState& state, LoadedTranslation translation) {
  state.translation = std::move(translation);
  state.search_engine.SetConfig(
      MakeSearchConfig(state.translation.tables, state.translation.folder));
}

}  // namespace orvalia

#endif  // ORVALIA_APP_PROGRAM_STATE_H_
