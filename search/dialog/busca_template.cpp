#include "search/dialog/busca_template.h"

#include "scripture/latin1.h"

namespace orvalia::busca {
namespace {

using platform::AccessibleLink;
using platform::ControlKind;
using namespace platform;  // style flags

// Template order is the Tab order; the term field is the first tab stop, so
// it has the focus when the dialog appears. No button is the default: Enter
// sends id 1, which searches nothing.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::kStatic, "Digite a palavra ou termo a procurar :", 5, 26,
     120, 10, kAlignRight | kGroup, nullptr, AccessibleLink::kLabels,
     kTermField},
    {kTermField, ControlKind::kEdit, "", 5, 37, 288, 12,
     kBorder | kAutoHScroll | kTabStop, "Palavra ou termo a procurar"},
    {kHitView, ControlKind::kEdit, "", 5, 65, 145, 119,
     kMultiLine | kReadOnly | kBorder | kVScroll | kTabStop,
     "Texto da ocorrência"_latin1},
    // "AGUARDE ..." and the count are read out as soon as they show.
    {kCountLine, ControlKind::kStatic, "", 5, 52, 288, 10, kGroup, nullptr,
     AccessibleLink::kLiveStatus},
    {kExactMode, ControlKind::kCheckBox, "Busca exata", 240, 189, 52, 10,
     kTabStop},
    // What the check box's mode does, read out with the check box.
    {kModeExplanation, ControlKind::kStatic, "", 4, 190, 225, 8,
     kAlignRight | kGroup, nullptr, AccessibleLink::kDescribes, kExactMode},
    {kCopy, ControlKind::kPushButton, "Copiar Clipboard", 216, 3, 78, 10,
     kTabStop},
    {kPrint, ControlKind::kPushButton, "&Imprime Texto", 216, 14, 78, 10,
     kTabStop},
    {kSearchNew, ControlKind::kPushButton, "Busca - Novo Testamento", 110, 4,
     100, 10, kTabStop},
    {kSearchOld, ControlKind::kPushButton, "Busca - Velho Testamento", 7, 4,
     100, 10, kTabStop},
    {kClose, ControlKind::kPushButton, "Fechar", 216, 25, 78, 10,
     kGroup | kTabStop},
    {kPrintLayout, ControlKind::kEdit, "", 20, 98, 253, 12,
     kMultiLine | kReadOnly | kHidden},
    {kHitList, ControlKind::kListBox, "", 156, 65, 135, 120,
     kNotify | kBorder | kVScroll | kTabStop, "Ocorrências"_latin1},
};

}  // namespace

const platform::DialogTemplate kTemplate = {
    "BUSCA",
    0,
    10,
    30,
    297,
    202,
    "Orvalia - Versão 2G"_latin1,
    "System",
    10,
    platform::kCaption | platform::kModalFrame,  // no system menu
    kControls,
    // The caption is the same for every dialog; a screen reader tells them
    // apart by name.
    "Busca Palavra Chave",
};

}  // namespace orvalia::busca
