// The Bible reader: one chapter of either testament at a time, chosen by its
// caption or through the alphabetical book index.
#ifndef ORVALIA_READER_DIALOG_READER_DIALOG_H_
#define ORVALIA_READER_DIALOG_READER_DIALOG_H_

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "scripture/bible_reference.h"
#include "scripture/chapter_text.h"
#include "translation/loaded_translation.h"

namespace orvalia {

// The program state the reader works on: the translation read, the
// testament files it holds open while it runs and the chapter buffer it
// shows.
struct ReaderState {
  const LoadedTranslation& translation;
  TestamentFiles& files;
  ChapterTextBuffer& chapter_text;
  // A passage to open at, as "Ir para" would (the reference the program was
  // started with); none: the reader opens as always, on no chapter.
  std::optional<Passage> open_at = std::nullopt;
  // The chapters shown since this opening, in order, and which of them is
  // shown now: Alt+Left and Alt+Right walk them, as a browser's history.
  std::vector<std::pair<Testament, ChapterIndex>> visited = {};
  std::size_t visited_at = 0;
};

// Commands of the reader beyond its template's controls: "Ir para
// referência..." (Ctrl+L, and the text view's context menu) and a copy made
// in the text view, which carries the reference of what it copies.
inline constexpr int kGoToCommand = 1100;
inline constexpr int kCopySelectionCommand = 1101;
// The next and the previous chapter, as the chapter lists run on from one
// book and testament to the next (Ctrl+Page Down, Ctrl+Page Up); back and
// forward through the chapters visited (Alt+Left, Alt+Right).
inline constexpr int kNextChapterCommand = 1102;
inline constexpr int kPreviousChapterCommand = 1103;
inline constexpr int kBackCommand = 1104;
inline constexpr int kForwardCommand = 1105;

bool ReaderDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, ReaderState& state);

// Runs the reader modally over `owner`.
void RunReaderDialog(platform::Window* owner, ReaderState& state);

}  // namespace orvalia

#endif  // ORVALIA_READER_DIALOG_READER_DIALOG_H_
