// The prophecies browser: each Old Testament prophecy beside the New
// Testament chapter that records its fulfilment.
#ifndef ORVALIA_PROPHECIES_DIALOG_PROPHECIES_DIALOG_H_
#define ORVALIA_PROPHECIES_DIALOG_PROPHECIES_DIALOG_H_

#include "platform/dialog.h"
#include "prophecies/prophecy_table.h"
#include "scripture/chapter_text.h"
#include "translation/loaded_translation.h"

namespace orvalia {

// What the browser works on: the program's testament files, held open while
// it runs, its chapter buffer (the prophecy side) and the fulfilment buffer
// that only this dialog uses, and the table it builds at each opening.
struct ProphecyState {
  const LoadedTranslation& translation;
  TestamentFiles& files;
  ChapterTextBuffer& prophecy_text;
  ChapterTextBuffer& fulfilment_text;
  ProphecyTable table{};
};

bool ProphecyDialogProc(platform::Dialog& dialog,
                        const platform::Message& message, ProphecyState& state);

// Runs the browser modally over `owner`.
void RunProphecyDialog(platform::Window* owner,
                       const LoadedTranslation& translation,
                       TestamentFiles& files, ChapterTextBuffer& chapter_text,
                       ChapterTextBuffer& fulfilment_text);

}  // namespace orvalia

#endif  // ORVALIA_PROPHECIES_DIALOG_PROPHECIES_DIALOG_H_
