/*
 * Runs the start-up splash and the About box through one shared dialog procedure that differs only
 * in the picture it draws. At init it fills the credit line from the loaded translation, and the
 * About credit as well when the translation is described. On every paint it draws the bitmap at
 * its fixed spot, and on cancel it ends the dialog. RunSplashDialog picks the template by screen
 * width, for example 1000 pixels gives the wide one and 999 the narrow one, then runs it modally,
 * handing the translation through to the procedure.
 */
#include "app/splash_dialog.h"

#include <utility>

#include "app/shell_resources.h"
#include "resources/pictures.h"
#include "scripture/latin1.h"

namespace orvalia {

namespace {

using platform::MessageKind;

struct PictureSpot {
  int bitmap;
  int x, y, width, height;
};

constexpr PictureSpot kSplashPicture = {resources::kSplashBitmap, 25, 10, 449,
                                        230};
constexpr PictureSpot kAboutPicture = {resources::kAboutBitmap, 10, 10, 173,
                                       134};

// The procedure both dialogs share; they differ in their picture.
bool PictureDialogProc(platform::Dialog& dialog,
                       const platform::Message& message,
                       const PictureSpot& picture,
                       const LoadedTranslation& translation) {
  switch (message.kind) {
    case MessageKind::kInit:
      dialog.SetText(resources::kIdCreditLine, CreditLine(translation));
      if (translation.described) {
        const TranslationDescription& d = translation.description;
        // The credit field wins over the name; with an empty credit and name "X" the line reads
        // "...: X". The literal is split after the hex escape because the next letter is a hex
        // digit and would otherwise extend the escape.
        dialog.SetText(resources::kIdAboutCredit,
                       "Produzido por: Equipe Orvalia.\nTexto b\xED"
                       "blico: " +
                           (d.credit.empty() ? d.name : d.credit));
      }
      return true;
    case MessageKind::kPaint:
      // Drawn afresh on every paint; nothing is kept.
      dialog.DrawPicture(resources::GetBitmap(picture.bitmap), picture.x,
                         picture.y, picture.width, picture.height);
      return false;
    case MessageKind::kCommand:
      // Only the cancel command closes either dialog, always with result 0; any other command is
      // passed back as unhandled.
      if (message.id == platform::kIdCancel) {
        dialog.End(0);
        return true;
      }
      return false;
    case MessageKind::kDestroy:
      return false;
  }
  // Reached only for a message kind the switch does not name.
  return false;
}

}  // namespace

std::string CreditLine(const LoadedTranslation& translation) {
  if (translation.described) {
    return "Texto b\xED"
           "blico: " +
           translation.description.name;
  }
  // A translation without a description gets this fixed credit, written with the _latin1 literal
  // rather than escapes.
  return "Texto bíblico: Bíblia Livre (BLIVRE)"_latin1;
}

const platform::DialogTemplate& SplashTemplateFor(int screen_width) {
  return screen_width >= 1000 ? resources::kSplashWide
                              : resources::kSplashNarrow;
}

bool SplashDialogProc(platform::Dialog& dialog,
                      const platform::Message& message,
                      const LoadedTranslation& translation) {
  return PictureDialogProc(dialog, message, kSplashPicture, translation);
}

bool AboutDialogProc(platform::Dialog& dialog, const platform::Message& message,
                     const LoadedTranslation& translation) {
  return PictureDialogProc(dialog, message, kAboutPicture, translation);
}

void RunSplashDialog(platform::Window& owner, int screen_width,
                     const LoadedTranslation& translation) {
  platform::RunModalDialog(&owner, SplashTemplateFor(screen_width),
                           &SplashDialogProc, translation);
}

void RunAboutDialog(platform::Window& owner, ProgramState& state) {
  // The procedure only reads the translation, so it is handed on as a const reference even though
  // the state is mutable.
  platform::RunModalDialog(&owner, resources::kAbout, &AboutDialogProc,
                           std::as_const(state.translation));
}

}  // namespace orvalia
