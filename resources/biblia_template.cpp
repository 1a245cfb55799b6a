#include "resources/biblia_template.h"

#include "scripture/latin1.h"

namespace orvalia::biblia {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using namespace platform;  // style flags

constexpr StyleFlags kChapterListStyle = kVScroll | kTabStop;
constexpr StyleFlags kBookListStyle = kNotify | kBorder | kVScroll | kTabStop;

// Template order is the Tab order.
constexpr ControlTemplate kControls[] = {
    {kClose, ControlKind::kDefPushButton, "&Fechar ", 240, 14, 63, 36,
     kTabStop | kGroup},
    {kChapterText, ControlKind::kEdit, "", 5, 64, 198, 140,
     kMultiLine | kReadOnly | kBorder | kVScroll | kTabStop},
    {-1, ControlKind::kStatic, "Texto :", 7, 54, 23, 8, kNoStyle},
    {kTestamentLabel, ControlKind::kStatic, "", 31, 54, 170, 8, kNoStyle},
    {kOldChapterList, ControlKind::kComboBox, "", 6, 15, 122, 142,
     kChapterListStyle},
    {kNewChapterList, ControlKind::kComboBox, "", 6, 40, 122, 141,
     kChapterListStyle},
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
    {kNewBookList, ControlKind::kListBox, "", 207, 139, 98, 64, kBookListStyle},
    {-1, ControlKind::kStatic, "Índice do Velho Testamento"_latin1, 209, 53, 98,
     8, kNoStyle},
    {kOldBookList, ControlKind::kListBox, "", 207, 63, 98, 64, kBookListStyle},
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
};

}  // namespace orvalia::biblia
