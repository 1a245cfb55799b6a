#include "reader/dialog/biblia_template.h"

#include "scripture/latin1.h"

namespace orvalia::biblia {
namespace {

using platform::AccessibleLink;
using platform::ControlKind;
using platform::ControlTemplate;
using namespace platform;  // style flags

constexpr StyleFlags kChapterListStyle = kVScroll | kTabStop;
constexpr StyleFlags kBookListStyle = kNotify | kBorder | kVScroll | kTabStop;

// Template order; Tab walks the controls as kTabOrder below says.
constexpr ControlTemplate kControls[] = {
    {kClose, ControlKind::kDefPushButton, "&Fechar ", 240, 14, 63, 36,
     kTabStop | kGroup},
    {kChapterText, ControlKind::kEdit, "", 5, 64, 198, 140,
     kMultiLine | kReadOnly | kBorder | kVScroll | kTabStop,
     "Texto do capítulo"_latin1},
    {-1, ControlKind::kStatic, "Texto :", 7, 54, 23, 8, kNoStyle, nullptr,
     AccessibleLink::kLabelsByEye, kChapterText},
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
    {-1, ControlKind::kStatic, "Velho Testamento", 8, 5, 69, 8, kNoStyle,
     nullptr, AccessibleLink::kLabelsByEye, kOldChapterList},
    {-1, ControlKind::kStatic, "Novo Testamento", 7, 30, 69, 8, kNoStyle,
     nullptr, AccessibleLink::kLabelsByEye, kNewChapterList},
    {kPrintLayout, ControlKind::kEdit, "", 14, 162, 253, 12,
     kMultiLine | kReadOnly | kHidden},
    {-1, ControlKind::kStatic, "Índice do Novo Testamento"_latin1, 209, 130, 98,
     8, kNoStyle, nullptr, AccessibleLink::kLabels, kNewBookList},
    {kNewBookList, ControlKind::kListBox, "", 207, 139, 98, 64, kBookListStyle,
     "Índice do Novo Testamento"_latin1},
    {-1, ControlKind::kStatic, "Índice do Velho Testamento"_latin1, 209, 53, 98,
     8, kNoStyle, nullptr, AccessibleLink::kLabels, kOldBookList},
    {kOldBookList, ControlKind::kListBox, "", 207, 63, 98, 64, kBookListStyle,
     "Índice do Velho Testamento"_latin1},
};

// Tab walks from each testament's chapter list to the text and its buttons
// without crossing the other testament's chapter list, whose focus would
// show its own (empty) choice in place of the chapter: forward from the Old
// Testament's, backward from the New Testament's.
constexpr int kTabOrder[] = {
    kClose, kOldChapterList, kChapterText, kCopy,
    kPrint, kNewChapterList, kNewBookList, kOldBookList,
};

}  // namespace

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
    // The caption is the same for every dialog; a screen reader tells them
    // apart by name.
    "Bíblia"_latin1,
    nullptr,
    kTabOrder,
};

}  // namespace orvalia::biblia
