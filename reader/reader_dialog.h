// The Bible reader: one chapter of either testament at a time, chosen by its
// caption or through the alphabetical book index.
#ifndef ORVALIA_READER_READER_DIALOG_H_
#define ORVALIA_READER_READER_DIALOG_H_

#include "platform/dialog.h"
#include "scripture/chapter_text.h"

namespace orvalia {

// The program state the reader works on: the testament files it holds open
// while it runs and the chapter buffer it shows.
struct ReaderState {
  TestamentFiles& files;
  ChapterTextBuffer& chapter_text;
};

bool ReaderDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, ReaderState& state);

// Runs the reader modally over `owner`.
void RunReaderDialog(platform::Window* owner, ReaderState& state);

}  // namespace orvalia

#endif  // ORVALIA_READER_READER_DIALOG_H_
