/*
 * Holds the lines of the six salvation sections and the invitation as constant tables, for Compose
 * in selfhelp/composed_text.cpp to write out. Each line is either a heading or a passage. Its head
 * text is copied as it stands, leading spaces included, and a passage is followed by the
 * translation's wording for that line. The wording is looked up by text number and by line
 * position, with headings counted. Adding, removing or reordering a line therefore changes which
 * wording every later passage of that text receives. The tables lie in an unnamed namespace, so
 * GetComposedText is the only way to reach them.
 */
#include "selfhelp/composed_texts.h"

#include "scripture/latin1.h"

namespace orvalia {
namespace {

// "O Caminho da salvação", section 0: "Introdução".
constexpr ComposedLine kIntroduction[] = {
    Passage(" I JOÃO [5]:11"_latin1, "1 João"_latin1, 5, {11}),
    Passage(" ROMANOS [6]:23"_latin1, "Romanos", 6, {23}),
    Passage(" I JOÃO [5]:11-13"_latin1, "1 João"_latin1, 5, {11, 12, 13}),
};

// Section 1: "Todo homem é pecador".
constexpr ComposedLine kEveryManIsASinner[] = {
    Passage(" ROMANOS [3]:23"_latin1, "Romanos", 3, {23}),
    Passage(" I JOÃO [1]:8"_latin1, "1 João"_latin1, 1, {8}),
    Passage(" ECLESIASTES [7]:20"_latin1, "Eclesiastes", 7, {20}),
    Passage(" TIAGO [2]:10"_latin1, "Tiago", 2, {10}),
    Passage(" ROMANOS [14]:23"_latin1, "Romanos", 14, {23}),
    Passage(" SALMO [39]:5"_latin1, "Salmos", 39, {5}),
};

// Section 2: "O pecador está perdido".
constexpr ComposedLine kTheSinnerIsLost[] = {
    Passage(" ROMANOS [6]:23"_latin1, "Romanos", 6, {23}),
    Passage(" EZEQUIEL [18]:4"_latin1, "Ezequiel", 18, {4}),
    Passage(" EFÉSIOS [2]:1"_latin1, "Efésios"_latin1, 2, {1}),
    Passage(" JOÃO [8]:24"_latin1, "João"_latin1, 8, {24}),
    Passage(" ISAíAS [59]:2"_latin1, "Isaías"_latin1, 59, {2}),
    Passage(" JOÃO [3]:3"_latin1, "João"_latin1, 3, {3}),
    Passage(" JOÃO [3]:18"_latin1, "João"_latin1, 3, {18}),
    Passage(" JOÃO [3]:36"_latin1, "João"_latin1, 3, {36}),
    Passage(" MATEUS [25]:41,46"_latin1, "Mateus", 25, {41, 46}),
    Passage(" APOCALIPSE [21]:8"_latin1, "Apocalipse", 21, {8}),
    Passage(" MATEUS [13]:49,50"_latin1, "Mateus", 13, {49, 50}),
};

// Section 3: "O pecador não pode salvar a si mesmo". The only section with
// headings; the Jeremiah passage has no space after its reference.
constexpr ComposedLine kTheSinnerCannotSaveHimself[] = {
    Heading(" POR SUA BONDADE OU SUAS OBRAS :"),
    Passage(" ROMANOS [3]:10,12"_latin1, "Romanos", 3, {10, 12}),
    Passage("  GÁLATAS [2]:16"_latin1, "Gálatas"_latin1, 2, {16}),
    Passage(" TITO [3]:5"_latin1, "Tito", 3, {5}),
    Passage("EFÉSIOS [2]:8,9"_latin1, "Efésios"_latin1, 2, {8, 9}),
    Heading(" NEM POR SEU DINHEIRO :"),
    Passage(" ISAíAS [52]:3"_latin1, "Isaías"_latin1, 52, {3}),
    Passage(" I PEDRO [1]:18,19"_latin1, "1 Pedro", 1, {18, 19}),
    Heading(" NEM PELA RELIGIÃO :"_latin1),
    Passage(" TIAGO [2]:19"_latin1, "Tiago", 2, {19}),
    Passage(" TIAGO [1]:26"_latin1, "Tiago", 1, {26}),
    Passage(" MATEUS [15]:8,9"_latin1, "Mateus", 15, {8, 9}),
    Passage(" MATEUS [7]:22,23"_latin1, "Mateus", 7, {22, 23}),
    Heading(" NEM PODE TIRAR SEUS PRÓPRIOS PECADOS :"_latin1),
    Passage(" JEREMIAS [2]:22"_latin1, "Jeremias", 2, {22},
            /*space_before_wording=*/false),
};

// Section 4: "Cristo morreu pelos nossos pecados".
constexpr ComposedLine kChristDiedForOurSins[] = {
    Passage(" ROMANOS [5]:8"_latin1, "Romanos", 5, {8}),
    Passage(" I PEDRO [2]:24"_latin1, "1 Pedro", 2, {24}),
    Passage(" I PEDRO [3]:18"_latin1, "1 Pedro", 3, {18}),
    Passage(" ISAíAS [53]:5,6"_latin1, "Isaías"_latin1, 53, {5, 6}),
    Passage(" I JOÃO [2]:1,2"_latin1, "1 João"_latin1, 2, {1, 2}),
    Passage(" JOÃO [1]:29"_latin1, "João"_latin1, 1, {29}),
};

// Section 5: "Pela graça sois salvos mediante a fé".
constexpr ComposedLine kSavedByGraceThroughFaith[] = {
    Passage(" ATOS [16]:31"_latin1, "Atos", 16, {31}),
    Passage(" JOÃO [5]:24"_latin1, "João"_latin1, 5, {24}),
    Passage(" GÊNESIS [15]:6"_latin1, "Gênesis"_latin1, 15, {6}),
    Passage(" SALMO [32]:1,2"_latin1, "Salmos", 32, {1, 2}),
    Passage(" JOÃO [3]:16"_latin1, "João"_latin1, 3, {16}),
    Passage(" JOÃO [11]:25,26"_latin1, "João"_latin1, 11, {25, 26}),
    Passage(" JOÃO [14]:1-6"_latin1, "João"_latin1, 14, {1, 2, 3, 4, 5, 6}),
};

// "Jesus Cristo convida você".
constexpr ComposedLine kInvitation[] = {
    Passage(" MATEUS [11]:28"_latin1, "Mateus", 11, {28}),
    Passage(" I JOÃO [5]:11,12"_latin1, "1 João"_latin1, 5, {11, 12}),
    Passage(" APOCALIPSE [3]:20"_latin1, "Apocalipse", 3, {20}),
    Passage(" I JOÃO [1]:9"_latin1, "1 João"_latin1, 1, {9}),
    Passage(" JOÃO [1]:12,13"_latin1, "João"_latin1, 1, {12, 13}),
};

// The position in this array is the text number. ComposeSalvationSection passes section 0 to 5
// straight through, so the six sections must stay in topic order. Each span takes its length from
// its table, so lines are added or removed only in the tables above.
constexpr std::span<const ComposedLine> kComposedTexts[kComposedTextCount] = {
    kIntroduction,         kEveryManIsASinner,
    kTheSinnerIsLost,      kTheSinnerCannotSaveHimself,
    kChristDiedForOurSins, kSavedByGraceThroughFaith,
    kInvitation,
};

}  // namespace

std::span<const ComposedLine> GetComposedText(int text) {
  // A number outside 0 to kComposedTextCount - 1 gets an empty span. Compose then writes only the
  // terminating zero at the start of the buffer.
  if (text < 0 || text >= kComposedTextCount) return {};
  return kComposedTexts[text];
}

}  // namespace orvalia
