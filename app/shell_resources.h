// The shell's resources: the menu EXAMPLE, the splash templates 1024 and
// 640, and the About box template ABOUT.
#ifndef ORVALIA_APP_SHELL_RESOURCES_H_
#define ORVALIA_APP_SHELL_RESOURCES_H_

#include <span>

#include "platform/dialog.h"
#include "platform/window.h"

namespace orvalia::resources {

// Menu commands of the main window. There is no command 104.
inline constexpr int kCmdBible = 103;
inline constexpr int kCmdExit = 105;
inline constexpr int kCmdSelfHelp = 106;
inline constexpr int kCmdAbout = 107;
inline constexpr int kCmdSearch = 108;
inline constexpr int kCmdProphecies = 109;
// The "&Tradução" pop-up: importing, and choosing translation i with
// command kCmdFirstTranslation + i.
inline constexpr int kCmdImportTranslation = 110;
// "&Leitura", after "&Tradução": the reading window.
inline constexpr int kCmdReading = 111;
inline constexpr int kCmdFirstTranslation = 200;

inline constexpr int kSplashWideTemplate = 1024;   // screens >= 1000 px
inline constexpr int kSplashNarrowTemplate = 640;  // narrower screens

// Controls of the splash and About dialogs.
inline constexpr int kIdCreditLine = 1027;  // static, set at init
// About: the producer and the Bible text's credit, set at init when the
// translation has its own.
inline constexpr int kIdAboutCredit = 1028;

std::span<const platform::MenuItemTemplate> MainMenu();

extern const platform::DialogTemplate kSplashWide;    // template 1024
extern const platform::DialogTemplate kSplashNarrow;  // template 640
extern const platform::DialogTemplate kAbout;         // template ABOUT

}  // namespace orvalia::resources

#endif  // ORVALIA_APP_SHELL_RESOURCES_H_
