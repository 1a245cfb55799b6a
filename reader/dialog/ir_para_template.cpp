#include "reader/dialog/ir_para_template.h"

#include "scripture/latin1.h"

namespace orvalia::ir_para {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using namespace platform;  // style flags

// Template order is the Tab order.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::kStatic, "Referência (por exemplo, Jo 3:16):"_latin1, 7,
     6, 216, 8, kNoStyle, nullptr, platform::AccessibleLink::kLabels,
     kReferenceField},
    {kReferenceField, ControlKind::kEdit, "", 7, 16, 216, 12,
     kBorder | kAutoHScroll | kTabStop | kGroup, "Referência"_latin1},
    // Why a reference was refused is read out as soon as it shows.
    {kRefusalLine, ControlKind::kStatic, "", 7, 32, 216, 8, kNoStyle, nullptr,
     platform::AccessibleLink::kLiveStatus},
    {kOk, ControlKind::kDefPushButton, "OK", 119, 46, 50, 14,
     kTabStop | kGroup},
    {kCancel, ControlKind::kPushButton, "Cancelar", 173, 46, 50, 14, kTabStop},
};

}  // namespace

const platform::DialogTemplate kTemplate = {
    "IRPARA",  0,
    40,        60,
    230,       66,
    "Ir para", "System",
    10,        platform::kCaption | platform::kSysMenu | platform::kModalFrame,
    kControls,
};

}  // namespace orvalia::ir_para
