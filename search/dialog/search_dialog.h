// The keyword search dialog: a term, exact or with accents and letter case
// ignored, searched in one testament at a time; each hit is listed by its
// chapter's heading and shown, with the term in brackets, when selected.
#ifndef ORVALIA_SEARCH_DIALOG_SEARCH_DIALOG_H_
#define ORVALIA_SEARCH_DIALOG_SEARCH_DIALOG_H_

#include <functional>
#include <string>

#include "platform/dialog.h"
#include "search/search_engine.h"

namespace orvalia {

// `engine` holds every bit of the search's state; the dialog keeps none of
// its own beyond its controls, so the engine outlives each opening.
bool SearchDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, SearchEngine& engine);

// Opens a hit where it can be read in its chapter: over the search dialog,
// at the hit's reference ("João 3:16", Latin-1).
using OpenHitInReading =
    std::function<void(platform::Window& over, const std::string& reference)>;

// The command that opens the selected hit so (Ctrl+Enter in the hit list,
// and its context menu's "Abrir na leitura").
inline constexpr int kOpenHitInReadingCommand = 1200;

// The same dialog with a way to open a hit in the reading window; none:
// the hit list has no such command.
bool SearchDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, SearchEngine& engine,
                      const OpenHitInReading& open_hit);

// Runs the search modally over `owner`.
void RunSearchDialog(platform::Window* owner, SearchEngine& engine,
                     OpenHitInReading open_hit = {});

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_DIALOG_SEARCH_DIALOG_H_
