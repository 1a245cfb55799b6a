/*
 * Holds the constant templates of the shell's own menu and boxes: the main menu with its exit
 * popup, two layouts of the splash dialog, and the About box. The splash layouts and the About box
 * each have a default push button carrying kIdCancel. Each also has an empty centred line with
 * kIdCreditLine, whose text is set at run time.
 */
#include "app/shell_resources.h"

#include "scripture/latin1.h"

namespace orvalia::resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::MenuItemTemplate;
namespace p = platform;

// A command of 0 with null text is the separator entry; the popup's only command is kCmdExit.
constexpr MenuItemTemplate kExitPopup[] = {
    {0, nullptr, {}},  // separator above the single item
    {kCmdExit, "&Sair do programa - Alt F4", {}},
};

// The first entry has command 0 and opens the exit popup; every other entry has an empty popup and
// sends its command directly. The letter after & is the item's access key.
constexpr MenuItemTemplate kMenu[] = {
    {0, "&Sair", kExitPopup},
    {kCmdSelfHelp, "&Auto Ajuda", {}},
    {kCmdBible, "&Bíblia"_latin1, {}},
    {kCmdSearch, "Busca Palavra &Chave", {}},
    {kCmdProphecies, "Pro&fecias", {}},
    {kCmdAbout, "Sobre o &Programa ", {}},
};

// A modal frame alone, without the caption and system menu the About box has.
constexpr p::StyleFlags kSplashStyle = p::kModalFrame;
// The splash has no caption bar; a screen reader announces this instead.
constexpr const char* kSplashName = "Orvalia";
// Paired with kSplashName because the splash template gives no caption text.
constexpr const char* kSplashDescription = "Apresentação do programa"_latin1;

// The credit line is placed at y 128 with height 10, ending two units above the button at y 140.
constexpr ControlTemplate kSplashWideControls[] = {
    {p::kIdCancel, ControlKind::kDefPushButton, "CONTINUAR", 11, 140, 200, 22,
     p::kTabStop},
    {kIdCreditLine, ControlKind::kStatic, "", 12, 128, 198, 10,
     p::kAlignCenter},
};

// Same two controls as the wide layout, placed further right and lower: credit line at y 153,
// button at y 167.
constexpr ControlTemplate kSplashNarrowControls[] = {
    {p::kIdCancel, ControlKind::kDefPushButton, "CONTINUAR", 13, 167, 259, 22,
     p::kTabStop},
    {kIdCreditLine, ControlKind::kStatic, "", 16, 153, 252, 10,
     p::kAlignCenter},
};

// The About box. Beside the producer it credits the Bible text with its
// source, authors and licence, as the text's licence asks.
constexpr ControlTemplate kAboutControls[] = {
    {p::kIdCancel, ControlKind::kDefPushButton, "Fechar", 20, 128, 207, 11,
     p::kTabStop},
    {kIdCreditLine, ControlKind::kStatic, "", 24, 145, 201, 8, p::kAlignCenter},
    {-1, ControlKind::kStatic,
     "Programa livre e de distribuição gratuita, sob a licença MIT: copie-o "
     "e passe-o adiante. Cópias com o seu distribuidor local."_latin1,
     105, 4, 142, 53, p::kNoStyle},
    {-1, ControlKind::kBlackRect, "", 20, 122, 207, 3, p::kNoStyle},
    {kIdAboutCredit, ControlKind::kStatic,
     "Produzido por: Equipe Orvalia.\nTexto bíblico: Bíblia Livre (BLIVRE), "
     "© Diego Santos, Mario Sérgio e Marco Teles; licença CC BY 3.0 Brasil."_latin1,
     106, 61, 139, 46, p::kNoStyle},
    {-1, ControlKind::kStatic,
     "Distribuição: Equipe Orvalia e distribuidores locais"_latin1, 22, 111,
     205, 8, p::kAlignCenter},
};

}  // namespace

// The span points into static storage and stays valid for the whole run.
std::span<const MenuItemTemplate> MainMenu() { return kMenu; }

// This template has no caption text and is named by kSplashWideTemplate rather than a string.
// kSplashName and kSplashDescription are given for screen readers.
const p::DialogTemplate kSplashWide = {nullptr,
                                       kSplashWideTemplate,
                                       110,
                                       50,
                                       223,
                                       169,
                                       nullptr,
                                       "MS Sans Serif",
                                       8,
                                       kSplashStyle,
                                       kSplashWideControls,
                                       kSplashName,
                                       kSplashDescription};

const p::DialogTemplate kSplashNarrow = {nullptr,
                                         kSplashNarrowTemplate,
                                         40,
                                         20,
                                         285,
                                         195,
                                         nullptr,
                                         "MS Sans Serif",
                                         8,
                                         kSplashStyle,
                                         kSplashNarrowControls,
                                         kSplashName,
                                         kSplashDescription};

// The About box has its caption, so it passes a null name and only a description for screen
// readers.
const p::DialogTemplate kAbout = {
    "ABOUT",
    0,
    51,
    47,
    250,
    157,
    "Orvalia - Versão standard 2G - Distribuição Gratuita"_latin1,
    "System",
    10,
    p::kCaption | p::kSysMenu | p::kModalFrame,
    kAboutControls,
    nullptr,
    "Sobre o Programa"};

}  // namespace orvalia::resources
