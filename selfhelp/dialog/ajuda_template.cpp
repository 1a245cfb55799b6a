#include "selfhelp/dialog/ajuda_template.h"

#include "scripture/latin1.h"

namespace orvalia::ajuda {
namespace {

using platform::AccessibleLink;
using platform::ControlKind;
using platform::ControlTemplate;
using namespace platform;  // style flags

constexpr StyleFlags kMarkerStyle = kAlignRight;

// Template order; Tab walks the controls as kTabOrder below says. The ">"
// markers 2001 to 2008 stand beside the buttons of categories 1 to 8; by ear
// the current category is the checked button.
constexpr ControlTemplate kControls[] = {
    {kWhatToReadButton, ControlKind::kPushButton,
     "O que ler quando estiver ...", 203, 5, 100, 11, kTabStop},
    {kWhereToFindButton, ControlKind::kPushButton, "Onde encontrar", 203, 17,
     100, 11, kTabStop},
    {kGreatChaptersButton, ControlKind::kPushButton,
     "Grandes capítulos sobre ..."_latin1, 203, 29, 100, 11, kTabStop},
    {kThinkAboutItButton, ControlKind::kPushButton, "Pense nisso ...", 203, 41,
     100, 11, kTabStop},
    {kQuestionsButton, ControlKind::kPushButton, "Perguntas e Respostas", 203,
     53, 100, 11, kTabStop},
    {kPromisesButton, ControlKind::kPushButton, "Grandes Promessas", 203, 65,
     100, 11, kTabStop},
    {kCopy, ControlKind::kPushButton, "Copiar para o Clipboard", 203, 138, 100,
     15, kTabStop},
    {kPrint, ControlKind::kPushButton, "&Imprimir Texto", 203, 155, 100, 15,
     kTabStop},
    {kSalvationButton, ControlKind::kPushButton, "O Caminho da salvação"_latin1,
     203, 77, 100, 11, kTabStop},
    {kInvitationButton, ControlKind::kPushButton,
     "Jesus Cristo convida você"_latin1, 203, 89, 100, 11, kTabStop},
    {kClose, ControlKind::kDefPushButton, "&Fechar ", 203, 172, 100, 15,
     kTabStop | kGroup},
    {kTextView, ControlKind::kEdit, "", 5, 32, 183, 159,
     kMultiLine | kReadOnly | kBorder | kVScroll | kTabStop,
     "Texto da leitura"},
    {-1, ControlKind::kStatic, "Ler Versículo(s) :"_latin1, 6, 20, 56, 8,
     kNoStyle, nullptr, AccessibleLink::kLabelsByEye, kTextView},
    // The verses to read, read out with the text.
    {kVerseLabel, ControlKind::kStatic, "", 64, 20, 55, 8, kNoStyle,
     "Ler versículos"_latin1, AccessibleLink::kDescribes, kTextView},
    {kTopicBox, ControlKind::kComboBox, "", 5, 4, 183, 92, kVScroll | kTabStop,
     "Tópicos"_latin1},
    {-1, ControlKind::kBlackFrame, "", 200, 3, 106, 100, kNoStyle},
    {-1, ControlKind::kBlackFrame, "", 200, 135, 106, 55, kNoStyle},
    {2001, ControlKind::kStatic, "", 190, 7, 8, 8, kMarkerStyle, nullptr,
     AccessibleLink::kMarksChecked, kWhatToReadButton},
    {2002, ControlKind::kStatic, "", 190, 19, 8, 8, kMarkerStyle, nullptr,
     AccessibleLink::kMarksChecked, kWhereToFindButton},
    {2003, ControlKind::kStatic, "", 190, 31, 8, 8, kMarkerStyle, nullptr,
     AccessibleLink::kMarksChecked, kGreatChaptersButton},
    {2004, ControlKind::kStatic, "", 190, 42, 8, 8, kMarkerStyle, nullptr,
     AccessibleLink::kMarksChecked, kThinkAboutItButton},
    {2005, ControlKind::kStatic, "", 190, 55, 8, 8, kMarkerStyle, nullptr,
     AccessibleLink::kMarksChecked, kQuestionsButton},
    {2006, ControlKind::kStatic, "", 190, 68, 8, 8, kMarkerStyle, nullptr,
     AccessibleLink::kMarksChecked, kPromisesButton},
    {2007, ControlKind::kStatic, "", 190, 79, 8, 8, kMarkerStyle, nullptr,
     AccessibleLink::kMarksChecked, kSalvationButton},
    {2008, ControlKind::kStatic, "", 190, 91, 8, 8, kMarkerStyle, nullptr,
     AccessibleLink::kMarksChecked, kInvitationButton},
    {2009, ControlKind::kStatic, "", 190, 103, 8, 8, kMarkerStyle},
    {kPrintLayout, ControlKind::kEdit, "", 0, 183, 253, 12,
     kMultiLine | kReadOnly | kHidden},
    {2010, ControlKind::kStatic, "", 196, 118, 8, 8, kMarkerStyle},
};

// Tab walks the dialog as it is used: the categories from top to bottom,
// the topic of the category chosen, its reading, and the reading's buttons.
constexpr int kTabOrder[] = {
    kWhatToReadButton,
    kWhereToFindButton,
    kGreatChaptersButton,
    kThinkAboutItButton,
    kQuestionsButton,
    kPromisesButton,
    kSalvationButton,
    kInvitationButton,
    kTopicBox,
    kTextView,
    kCopy,
    kPrint,
    kClose,
};

}  // namespace

const platform::DialogTemplate kTemplate = {
    "AJUDA",
    0,
    5,
    5,
    309,
    195,
    "Orvalia - Versão 2G"_latin1,
    "System",
    10,
    platform::kCaption | platform::kModalFrame,
    kControls,
    // The caption is the same for every dialog; a screen reader tells them
    // apart by name.
    "Auto Ajuda",
    nullptr,
    kTabOrder,
};

}  // namespace orvalia::ajuda
