// The splash dialog shown once at start-up and the About box: a picture
// and a one-line credit.
#ifndef ORVALIA_APP_SPLASH_DIALOG_H_
#define ORVALIA_APP_SPLASH_DIALOG_H_

#include <string>

#include "app/program_state.h"
#include "platform/dialog.h"
#include "translation/loaded_translation.h"

namespace orvalia {

// The credit line both dialogs show in control 1027: the translation the
// program reads, by name. The About box also shows its own credit line; the
// Bíblia Livre the program is made with (a folder without a description) is
// credited as the templates hold it.
std::string CreditLine(const LoadedTranslation& translation);

// Template 1024 on screens 1000 pixels wide or more, else template 640.
const platform::DialogTemplate& SplashTemplateFor(int screen_width);

// Dialog procedures: bitmap 126 at 25, 10 for the splash, bitmap 114 at
// 10, 10 for the About box, which also shows the Bible text's credit; both
// credit `translation`.
bool SplashDialogProc(platform::Dialog& dialog,
                      const platform::Message& message,
                      const LoadedTranslation& translation);
bool AboutDialogProc(platform::Dialog& dialog, const platform::Message& message,
                     const LoadedTranslation& translation);

void RunSplashDialog(platform::Window& owner, int screen_width,
                     const LoadedTranslation& translation);
void RunAboutDialog(platform::Window& owner, ProgramState& state);

}  // namespace orvalia

#endif  // ORVALIA_APP_SPLASH_DIALOG_H_
