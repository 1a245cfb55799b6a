/*
 * Lays out the "Importar tradução" box as one constant template of eight controls, listed in Tab
 * order. Only the four numbered ids are addressed by the dialog procedure. The file line, both
 * fields and the refusal line start empty and are filled when the box opens or after a refused OK.
 */
#include "app/importar_template.h"

#include "scripture/latin1.h"

namespace orvalia::importar {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using namespace platform;  // style flags

// Template order is the Tab order.
constexpr ControlTemplate kControls[] = {
    {kFileLine, ControlKind::kStatic, "", 7, 6, 236, 8, kNoStyle},
    {-1, ControlKind::kStatic, "Nome da tradução:"_latin1, 7, 20, 236, 8,
     kNoStyle},
    {kNameField, ControlKind::kEdit, "", 7, 30, 236, 12,
     kBorder | kAutoHScroll | kTabStop | kGroup},
    {-1, ControlKind::kStatic,
     "Abreviatura (letras, algarismos, - ou _):"_latin1, 7, 46, 236, 8,
     kNoStyle},
    {kAbbreviationField, ControlKind::kEdit, "", 7, 56, 90, 12,
     kBorder | kAutoHScroll | kTabStop | kGroup},
    {kRefusalLine, ControlKind::kStatic, "", 7, 72, 236, 8, kNoStyle},
    {kOk, ControlKind::kDefPushButton, "Importar", 139, 86, 50, 14,
     kTabStop | kGroup},
    {kCancel, ControlKind::kPushButton, "Cancelar", 193, 86, 50, 14, kTabStop},
};

}  // namespace

// The controls array is passed whole, so its order here decides the Tab order. The labels with id
// -1 are never looked up. kOk and kCancel reuse the platform's standard ids, which the procedure's
// command switch matches.
const platform::DialogTemplate kTemplate = {
    "IMPORTAR",
    0,
    40,
    50,
    250,
    106,
    "Importar tradução"_latin1,
    "System",
    10,
    platform::kCaption | platform::kSysMenu | platform::kModalFrame,
    kControls,
};

}  // namespace orvalia::importar
