#include "app/splash_dialog.h"

#include "resources/pictures.h"
#include "resources/shell_resources.h"
#include "scripture/latin1.h"

namespace orvalia {

namespace {

using platform::MessageKind;

// Set at start-up and when the user chooses a translation.
std::optional<TranslationDescription>& Credited() {
  static std::optional<TranslationDescription> credited;
  return credited;
}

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
                       const PictureSpot& picture) {
  switch (message.kind) {
    case MessageKind::kInit:
      dialog.SetText(resources::kIdCreditLine, CreditLine());
      if (Credited()) {
        const TranslationDescription& d = *Credited();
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
      if (message.id == platform::kIdCancel) {
        dialog.End(0);
        return true;
      }
      return false;
    case MessageKind::kDestroy:
      return false;
  }
  return false;
}

}  // namespace

std::string CreditLine() {
  if (Credited())
    return "Texto b\xED"
           "blico: " +
           Credited()->name;
  return "Texto bíblico: Bíblia Livre (BLIVRE)"_latin1;
}

void SetCreditedTranslation(std::optional<TranslationDescription> credited) {
  Credited() = std::move(credited);
}

const platform::DialogTemplate& SplashTemplateFor(int screen_width) {
  return screen_width >= 1000 ? resources::kSplashWide
                              : resources::kSplashNarrow;
}

bool SplashDialogProc(platform::Dialog& dialog,
                      const platform::Message& message) {
  return PictureDialogProc(dialog, message, kSplashPicture);
}

bool AboutDialogProc(platform::Dialog& dialog,
                     const platform::Message& message) {
  return PictureDialogProc(dialog, message, kAboutPicture);
}

void RunSplashDialog(platform::Window& owner, int screen_width) {
  platform::RunModalDialog(&owner, SplashTemplateFor(screen_width),
                           &SplashDialogProc);
}

void RunAboutDialog(platform::Window& owner, ProgramState& /*state*/) {
  platform::RunModalDialog(&owner, resources::kAbout, &AboutDialogProc);
}

}  // namespace orvalia
