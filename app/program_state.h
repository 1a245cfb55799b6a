// What the dialogs share for the whole run of the program. It lives in the
// program's entry and is passed to each dialog the menu opens; as every
// dialog is modal, one of them at most uses it at a time.
#ifndef ORVALIA_APP_PROGRAM_STATE_H_
#define ORVALIA_APP_PROGRAM_STATE_H_

#include "app/translation_menu.h"
#include "scripture/chapter_text.h"
#include "search/search_config.h"
#include "search/search_engine.h"

namespace orvalia {

struct ProgramState {
  // Held open by a scripture dialog while it is open.
  TestamentFiles testament_files;
  // The chapter or composed text last shown; kept from one dialog to the
  // next until a dialog puts a new text into it.
  ChapterTextBuffer chapter_text{};
  // The fulfilment chapter of the prophecies browser.
  ChapterTextBuffer fulfilment_text{};
  // The keyword search's terms, stream positions and hits: kept from one
  // opening of the search to the next so that a search can be continued.
  SearchEngine search_engine{ProgramSearchConfig()};
  // The translations and the one the program reads, and the menu that
  // lists them.
  TranslationState translation;
  MainMenu menu;
};

}  // namespace orvalia

#endif  // ORVALIA_APP_PROGRAM_STATE_H_
