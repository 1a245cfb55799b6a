/*
 * Lays out the Bible dialog as static data: kControls lists each control's id, kind, caption,
 * position, size and style flags, and some entries add an accessible name or a link to another
 * control. kTemplate gives the dialog's name, placement, caption, font and frame style, and points
 * at that table. Plain labels carry id -1. The testament label is linked to the chapter text as
 * describing it, and the print layout edit is created hidden.
 */
#include "resources/biblia_template.h"

#include "scripture/latin1.h"

namespace orvalia::biblia {
namespace {

using platform::AccessibleLink;
using platform::ControlKind;
using platform::ControlTemplate;
using namespace platform;  // style flags

// Shared by both chapter combo boxes. Unlike the book lists, they carry neither kNotify nor
// kBorder.
constexpr StyleFlags kChapterListStyle = kVScroll | kTabStop;
// Shared by both book index list boxes, the only controls here that carry kNotify.
constexpr StyleFlags kBookListStyle = kNotify | kBorder | kVScroll | kTabStop;

// Template order is the Tab order.
constexpr ControlTemplate kControls[] = {
    {kClose, ControlKind::kDefPushButton, "&Fechar ", 240, 14, 63, 36,
     kTabStop | kGroup},
    {kChapterText, ControlKind::kEdit, "", 5, 64, 198, 140,
     kMultiLine | kReadOnly | kBorder | kVScroll | kTabStop,
     "Texto do capítulo"_latin1},
    {-1, ControlKind::kStatic, "Texto :", 7, 54, 23, 8, kNoStyle},
    // The testament of the chapter shown, read out with the text.
    {kTestamentLabel, ControlKind::kStatic, "", 31, 54, 170, 8, kNoStyle,
     nullptr, AccessibleLink::kDescribes, kChapterText},
    {kOldChapterList, ControlKind::kComboBox, "", 6, 15, 122, 142,
     kChapterListStyle, "Capítulos do Velho Testamento"_latin1},
    {kNewChapterList, ControlKind::kComboBox, "", 6, 40, 122, 141,
     kChapterListStyle, "Capítulos do Novo Testamento"_latin1},
    {kPrint, ControlKind::kPushButton, "&Imprimir Texto", 132, 35, 100, 15,
     kTabStop},
    {kCopy, ControlKind::kPushButton, "Copiar para o Clipboard", 132, 14, 100,
     15, kTabStop},
    {-1, ControlKind::kStatic, "Velho Testamento", 8, 5, 69, 8, kNoStyle},
    {-1, ControlKind::kStatic, "Novo Testamento", 7, 30, 69, 8, kNoStyle},
    {kPrintLayout, ControlKind::kEdit, "", 14, 162, 253, 12,
     kMultiLine | kReadOnly | kHidden},
    {-1, ControlKind::kStatic, "Índice do Novo Testamento"_latin1, 209, 130, 98,
     8, kNoStyle},
    {kNewBookList, ControlKind::kListBox, "", 207, 139, 98, 64, kBookListStyle,
     "Índice do Novo Testamento"_latin1},
    {-1, ControlKind::kStatic, "Índice do Velho Testamento"_latin1, 209, 53, 98,
     8, kNoStyle},
    {kOldBookList, ControlKind::kListBox, "", 207, 63, 98, 64, kBookListStyle,
     "Índice do Velho Testamento"_latin1},
};

}  // namespace

// A size of 309 by 206 in the template's units holds every control. The book lists reach 207 + 98
// = 305 across, and the chapter text reaches 64 + 140 = 204 down.
const platform::DialogTemplate kTemplate = {
    "BIBLIA",
    0,
    5,
    5,
    309,
    206,
    "Orvalia - Versão 2G"_latin1,
    "System",
    10,
    platform::kCaption | platform::kModalFrame,
    kControls,
    nullptr,
    "Bíblia"_latin1,
};

}  // namespace orvalia::biblia
