// The splash dialog shown once at start-up and the About box: a picture
// and a one-line credit.
#ifndef ORVALIA_APP_SPLASH_DIALOG_H_
#define ORVALIA_APP_SPLASH_DIALOG_H_

#include <optional>
#include <string>

#include "app/program_state.h"
#include "platform/dialog.h"
#include "scripture/translation_description.h"

namespace orvalia {

// The credit line both dialogs show in control 1027: the translation the
// program reads, by name.
std::string CreditLine();

// The translation the splash and the About box credit from now on, with its
// own credit line; nullopt for the data the program was built with, the
// Bíblia Livre, credited as the templates hold it.
void SetCreditedTranslation(std::optional<TranslationDescription> credited);

// Template 1024 on screens 1000 pixels wide or more, else template 640.
const platform::DialogTemplate& SplashTemplateFor(int screen_width);

// Dialog procedures: bitmap 126 at 25, 10 for the splash, bitmap 114 at
// 10, 10 for the About box, which also shows the Bible text's credit.
bool SplashDialogProc(platform::Dialog& dialog,
                      const platform::Message& message);
bool AboutDialogProc(platform::Dialog& dialog,
                     const platform::Message& message);

void RunSplashDialog(platform::Window& owner, int screen_width);
void RunAboutDialog(platform::Window& owner, ProgramState& state);

}  // namespace orvalia

#endif  // ORVALIA_APP_SPLASH_DIALOG_H_
