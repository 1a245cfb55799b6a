// What the dialogs share for the whole run of the program. It lives in the
// program's entry and is passed to each dialog the menu opens; as every
// dialog is modal, one of them at most uses it at a time.
#ifndef ORVALIA_APP_PROGRAM_STATE_H_
#define ORVALIA_APP_PROGRAM_STATE_H_

#include "scripture/chapter_text.h"

namespace orvalia {

struct ProgramState {
  // Held open by a scripture dialog while it is open.
  TestamentFiles testament_files;
  // The chapter or composed text last shown; kept from one dialog to the
  // next until a dialog puts a new text into it.
  ChapterTextBuffer chapter_text{};
  // The fulfilment chapter of the prophecies browser.
  ChapterTextBuffer fulfilment_text{};
};

}  // namespace orvalia

#endif  // ORVALIA_APP_PROGRAM_STATE_H_
