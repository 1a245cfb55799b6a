// The reader's "Ir para" box: asks for a reference and keeps asking, with
// the reason under the field, until one is understood or the box is
// cancelled.
#ifndef ORVALIA_READER_DIALOG_GO_TO_DIALOG_H_
#define ORVALIA_READER_DIALOG_GO_TO_DIALOG_H_

#include <optional>

#include "platform/dialog.h"
#include "scripture/bible_reference.h"
#include "scripture/chapter_text.h"

namespace orvalia {

struct GoToState {
  // The open testament files, to check verse numbers against the text.
  const TestamentFiles& files;
  // The first passage of the reference understood; nullopt until then.
  std::optional<Passage> passage;
};

bool GoToDialogProc(platform::Dialog& dialog, const platform::Message& message,
                    GoToState& state);

// Runs the box modally over `owner`: the passage asked for, or nullopt when
// the box was cancelled.
std::optional<Passage> AskForPassage(platform::Window* owner,
                                     const TestamentFiles& files);

// The number of a chapter's last verse, read from the open files (0 when
// the chapter cannot be read).
int LastVerseOf(const TestamentFiles& files, Testament t, ChapterIndex chapter);

}  // namespace orvalia

#endif  // ORVALIA_READER_DIALOG_GO_TO_DIALOG_H_
