// Every box takes the program's Latin-1, the start-up box too: UTF-8 given
// to one does not compile, and a file name it quotes shows what Latin-1
// cannot hold as codes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "platform/announcement.h"
#include "platform/dialog.h"
#include "platform/list_commands.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/text_view.h"
#include "platform/window.h"
#include "scripture/encoded_text.h"
#include "scripture/latin1.h"
#include "tests/support/message_box_answerer.h"

namespace orvalia {
namespace {

using platform::Dialog;
using platform::Window;

// Each concept holds only if every call in its body would compile for `Text`; giving the same text
// as both title and message checks both parameters at once.
template <typename Text>
concept GoesToStartupBox = requires(Text text) {
  platform::ShowStartupMessage(text, text);
};
template <typename Text>
concept GoesToMainWindowBox = requires(Window* owner, Text text) {
  platform::ShowMessageBox(owner, text, text);
};
template <typename Text>
concept GoesToDialogBox = requires(Dialog& dialog, Text text) {
  // Both forms of a dialog's box are checked: one with caption text given, one with the caption
  // taken from an id.
  dialog.ShowMessageBox(text, text, platform::kMbOk);
  dialog.ShowMessageBoxTitledBy(text, 1, platform::kMbOk);
};
template <typename Text>
concept GoesToControl = requires(Dialog& dialog, Text text) {
  // Control text, list items, announcements, the clipboard and command entries all count, so one
  // rejecting call makes the concept false.
  dialog.SetText(1, text);
  dialog.AddItem(1, text);
  platform::Announce(dialog, text);
  platform::SetClipboardText(text);
  platform::AddTextViewCommand(dialog, 1, text, text, 1);
  platform::AddListCommand(dialog, 1, text, text, 1);
};
template <typename Text>
concept GoesToQString = requires(Text text) {
  platform::ToQString(text);
};

// A type that only some sinks take fails both this and `kTakenNowhere`, so each encoding must be
// accepted or refused as a whole.
template <typename Text>
constexpr bool kTakenEverywhere =
    GoesToStartupBox<Text>&& GoesToMainWindowBox<Text>&& GoesToDialogBox<Text>&&
        GoesToControl<Text>&& GoesToQString<Text>;
template <typename Text>
constexpr bool kTakenNowhere =
    !GoesToStartupBox<Text> && !GoesToMainWindowBox<Text> &&
    !GoesToDialogBox<Text> && !GoesToControl<Text> && !GoesToQString<Text>;

static_assert(kTakenEverywhere<Latin1View> && kTakenEverywhere<Latin1Text> &&
              kTakenEverywhere<std::string> && kTakenEverywhere<const char*>);
// UTF-8 types are refused by every sink, so passing one where Latin-1 is wanted does not compile.
static_assert(kTakenNowhere<Utf8View> && kTakenNowhere<Utf8Text>);
// UTF-8 reaches Qt only through the function named for it.
template <typename Text>
concept GoesToQStringAsUtf8 = requires(Text text) {
  platform::QStringFromUtf8(text);
};
static_assert(GoesToQStringAsUtf8<Utf8View> && GoesToQStringAsUtf8<Utf8Text>);
// The converse: Latin-1 and plain strings cannot go through the UTF-8 path either.
static_assert(!GoesToQStringAsUtf8<Latin1View> &&
              !GoesToQStringAsUtf8<Latin1Text> &&
              !GoesToQStringAsUtf8<std::string>);

TEST(BoxTextTest, StartupBoxShowsAFileNameOutsideLatin1AsCodes) {
  const Utf8Text problem(Utf8View(
      "N\xC3\xA3o foi poss\xC3\xADvel ler /tmp/c\xC5\x93ur/M\xC3\xBCller"));
  testing::MessageBoxAnswerer answerer;
  // `Latin1ShowingCodesFromUtf8` turns the UTF-8 message into Latin-1 before it reaches the box.
  platform::ShowStartupMessage("Orvalia", Latin1ShowingCodesFromUtf8(problem));
  ASSERT_EQ(answerer.boxes().size(), 1u);
  // The accented letters come out as single Latin-1 bytes, while U+0153, which Latin-1 lacks,
  // shows as the text "[U+0153]".
  EXPECT_EQ(answerer.boxes()[0].text,
            "N\xE3o foi poss\xEDvel ler /tmp/c[U+0153]ur/M\xFCller");
  EXPECT_EQ(answerer.boxes()[0].shown_caption, QStringLiteral("Orvalia"));
}

}  // namespace
}  // namespace orvalia
