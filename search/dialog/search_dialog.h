// The keyword search dialog: a term, exact or with accents and letter case
// ignored, searched in one testament at a time; each hit is listed by its
// chapter's heading and shown, with the term in brackets, when selected.
#ifndef ORVALIA_SEARCH_DIALOG_SEARCH_DIALOG_H_
#define ORVALIA_SEARCH_DIALOG_SEARCH_DIALOG_H_

#include "platform/dialog.h"
#include "search/search_engine.h"

namespace orvalia {

// `engine` holds every bit of the search's state; the dialog keeps none of
// its own beyond its controls, so the engine outlives each opening.
bool SearchDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, SearchEngine& engine);

// Runs the search modally over `owner`.
void RunSearchDialog(platform::Window* owner, SearchEngine& engine);

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_DIALOG_SEARCH_DIALOG_H_
