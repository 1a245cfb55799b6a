#include "prophecies/dialog/profecias_template.h"

#include "scripture/latin1.h"

namespace orvalia::profecias {
namespace {

using platform::AccessibleLink;
using platform::ControlKind;
using platform::ControlTemplate;
using namespace platform;  // style flags

constexpr StyleFlags kListStyle = kBorder | kVScroll | kTabStop | kNotify;
constexpr StyleFlags kViewStyle =
    kReadOnly | kMultiLine | kBorder | kVScroll | kTabStop;

// Template order is the Tab order.
constexpr ControlTemplate kControls[] = {
    {kProphecyList, ControlKind::kListBox, "", 197, 13, 51, 146, kListStyle,
     "Profecia"},
    {-1, ControlKind::kStatic, "Profecia - Versículo(s) :"_latin1, 6, 4, 77, 9,
     kGroup, nullptr, AccessibleLink::kLabelsByEye, kProphecyText},
    {-1, ControlKind::kStatic, "Cumprimento - Versículo(s) :"_latin1, 5, 97, 94,
     9, kGroup, nullptr, AccessibleLink::kLabelsByEye, kFulfilmentText},
    {kProphecyText, ControlKind::kEdit, "", 4, 15, 188, 60, kViewStyle,
     "Texto da profecia"},
    {kFulfilmentText, ControlKind::kEdit, "", 4, 110, 188, 59, kViewStyle,
     "Texto do cumprimento"},
    // Each view has a copy and a print button of the same text as the
    // other's; by ear they tell which view they act on.
    {kCopyProphecy, ControlKind::kPushButton, "Copiar para o Clipboard", 4, 79,
     90, 11, kTabStop, "Copiar para o Clipboard o texto da profecia"},
    {kPrintProphecy, ControlKind::kPushButton, "&Imprimir Texto", 102, 79, 90,
     11, kTabStop, "Imprimir Texto da profecia"},
    {kClose, ControlKind::kDefPushButton, "&Fechar ", 197, 163, 111, 19,
     kTabStop | kGroup},
    {kPrintLayout, ControlKind::kEdit, "", 17, 59, 253, 12,
     kHidden | kReadOnly | kMultiLine},
    {-1, ControlKind::kStatic, "Profecia", 198, 3, 40, 8, kGroup, nullptr,
     AccessibleLink::kLabels, kProphecyList},
    {kFulfilmentList, ControlKind::kListBox, "", 258, 13, 51, 145, kListStyle,
     "Cumprimento"},
    {-1, ControlKind::kStatic, "Cumprimento", 259, 3, 46, 8, kGroup, nullptr,
     AccessibleLink::kLabels, kFulfilmentList},
    {kCopyFulfilment, ControlKind::kPushButton, "Copiar para o Clipboard", 4,
     171, 90, 11, kTabStop, "Copiar para o Clipboard o texto do cumprimento"},
    {kPrintFulfilment, ControlKind::kPushButton, "&Imprimir Texto", 102, 171,
     90, 11, kTabStop, "Imprimir Texto do cumprimento"},
    // The verses meant, read out with each view.
    {kProphecyLabel, ControlKind::kStatic, "", 85, 4, 54, 9, kGroup,
     "Versículos"_latin1, AccessibleLink::kDescribes, kProphecyText},
    {kFulfilmentLabel, ControlKind::kStatic, "", 101, 98, 54, 9, kGroup,
     "Versículos"_latin1, AccessibleLink::kDescribes, kFulfilmentText},
};

}  // namespace

// Unlike the other text dialogs this one has a system menu; its Close, like
// Escape, comes as the close button's command.
const platform::DialogTemplate kTemplate = {
    "PROFECIAS",
    0,
    0,
    5,
    313,
    186,
    "Orvalia - Versão 2G"_latin1,
    "System",
    10,
    platform::kCaption | platform::kSysMenu | platform::kModalFrame,
    kControls,
    // The caption is the same for every dialog; a screen reader tells them
    // apart by name.
    "Profecias",
};

}  // namespace orvalia::profecias
