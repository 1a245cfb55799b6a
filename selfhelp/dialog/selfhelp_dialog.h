// The self-help guide: a category chosen with the buttons on the right, a
// topic from the list it fills, and the chapter (with the verses that
// matter) or the composed text the topic leads to.
#ifndef ORVALIA_SELFHELP_DIALOG_SELFHELP_DIALOG_H_
#define ORVALIA_SELFHELP_DIALOG_SELFHELP_DIALOG_H_

#include "platform/dialog.h"
#include "scripture/chapter_text.h"
#include "selfhelp/reading_catalogue.h"
#include "translation/loaded_translation.h"

namespace orvalia {

inline constexpr SelfHelpCategory kNoCategory = 0;

struct SelfHelpState {
  // Program state: the translation read, the testament files the guide
  // holds open while it runs, and the buffer that holds the text it shows
  // and prints.
  const LoadedTranslation& translation;
  TestamentFiles& files;
  ChapterTextBuffer& chapter_text;
  // The guide's own, set up anew each time it opens.
  SelfHelpCategory category = kNoCategory;
  int topic_count = 0;
  ReadingCatalogue catalogue{};
};

bool SelfHelpDialogProc(platform::Dialog& dialog,
                        const platform::Message& message, SelfHelpState& state);

// Runs the guide modally over `owner`.
void RunSelfHelpDialog(platform::Window* owner,
                       const LoadedTranslation& translation,
                       TestamentFiles& files, ChapterTextBuffer& chapter_text);

}  // namespace orvalia

#endif  // ORVALIA_SELFHELP_DIALOG_SELFHELP_DIALOG_H_
