/*
 * Holds the topics of categories 1 to 6, each a whole chapter named by testament and chapter index
 * plus a label of the verses that matter, and the section titles of category 7. The dialog asks it
 * for topic counts and fills its topic box from it. BuildReadingCatalogue turns every topic into a
 * ReadingRef, laid flat in category and then topic order. GetReading later finds an entry by
 * adding up the sizes of the categories before it, so the catalogue must be built before any
 * reading is fetched from it. Compile-time checks tie the tables to the label slots and to
 * kReadingCount.
 */
#include "selfhelp/reading_catalogue.h"

#include <span>
#include <string>

#include "scripture/latin1.h"

namespace orvalia {
namespace {

constexpr Testament kOld = Testament::kOld;
constexpr Testament kNew = Testament::kNew;

// A topic that reads a whole chapter; the label says which verses matter.
struct ReadingTopic {
  const char* topic;  // Latin-1, as the topic box shows it
  Testament testament;
  // Judging by the trailing comments, 0 is the testament's first chapter (kOld 0 is Gênesis 1) and
  // kNew 5 is Mateus 6, counted across the whole testament.
  ChapterIndex chapter;
  // The verses to read, shown in the verse label, e.g. "19 a 34". It must fit its slot with a
  // terminating zero, which the check below enforces.
  const char* label;  // Latin-1
};

// Category 1, "O que ler quando estiver ...".
constexpr ReadingTopic kWhatToReadWhen[] = {
    {"Triste", kNew, 81, "Todos"},                                // João 14
    {"Em perigo", kOld, 568, "Todos"},                            // Salmos 91
    {"Pensando que Deus está longe"_latin1, kOld, 616, "Todos"},  // Salmos 139
    {"Desanimado", kOld, 718, "Todos"},                           // Isaías 40
    {"Sentindo que sua fé falhou"_latin1, kNew, 214, "Todos"},    // Hebreus 11
    {"Aflito", kOld, 511, "Todos"},                               // Salmos 34
    {"Sentindo-se sozinho", kOld, 500, "Todos"},                  // Salmos 23
    {"Preocupado", kNew, 5, "19 a 34"},                           // Mateus 6
    {"Necessitando perdão"_latin1, kOld, 528, "Todos"},           // Salmos 51
    {"Sentindo sua vida vazia", kNew, 82, "Todos"},               // João 15
    {"Sentindo-se enganado", kOld, 580, "Todos"},                 // Salmos 103
    {"Sentindo-se abandonado", kOld, 504, "Todos"},               // Salmos 27
    {"Com insônia"_latin1, kOld, 481, "4 a 8"},                   // Salmos 4
    {"Entediado", kOld, 581, "23, 24, 33 e 34"},                  // Salmos 104
    {"Com ciúmes"_latin1, kNew, 219, "13 a 18"},                  // Tiago 3
    {"Zangado", kNew, 4, "9 e 22"},                               // Mateus 5
    {"Envelhecendo", kOld, 548, "Todos"},                         // Salmos 71
};

// Category 2, "Onde encontrar".
constexpr ReadingTopic kWhereToFind[] = {
    {"Os 10 Mandamentos", kOld, 69, "Todos"},           // Êxodo 20
    {"O Pai Nosso", kNew, 5, "Todos"},                  // Mateus 6
    {"As Bem-Aventuranças"_latin1, kNew, 4, "1 a 12"},  // Mateus 5
    {"O Sermão da Montanha"_latin1, kNew, 4, "Todos"},  // Mateus 5
    {"A Grande Comissão"_latin1, kNew, 27, "19 e 20"},  // Mateus 28
    {"O Filho Pródigo"_latin1, kNew, 58, "Todos"},      // Lucas 15
    {"O Bom Samaritano", kNew, 53, "Todos"},            // Lucas 10
    {"O Bom Pastor", kOld, 500, "Todos"},               // Salmos 23
    {"A Regra de Ouro", kNew, 6, "12"},                 // Mateus 7
};

// Category 3, "Grandes capítulos sobre ...".
constexpr ReadingTopic kGreatChaptersOn[] = {
    {"A Permanência em Cristo"_latin1, kNew, 82, "Todos"},  // João 15
    {"O Homem de Negócios"_latin1, kOld, 635, "Todos"},     // Provérbios 8
    {"O Amor", kNew, 145, "Todos"},                         // 1 Coríntios 13
    {"A Consagração"_latin1, kNew, 128, "Todos"},           // Romanos 12
    {"A Fé"_latin1, kNew, 214, "Todos"},                    // Hebreus 11
    {"O Céu"_latin1, kNew, 258, "Todos"},                   // Apocalipse 21
    {"O Espírito Santo"_latin1, kNew, 83, "Todos"},         // João 16
    {"O Perdido e Encontrado", kNew, 58, "Todos"},          // Lucas 15
    {"A Oração"_latin1, kNew, 84, "Todos"},                 // João 17
    {"O Casamento", kNew, 172, "Todos"},                    // Efésios 5
    {"O Novo Nascimento", kNew, 70, "Todos"},               // João 3
    {"A Paz", kNew, 81, "Todos"},                           // João 14
    {"A Separação"_latin1, kNew, 154, "Todos"},             // 2 Coríntios 6
    {"O Pecador", kNew, 62, "Todos"},                       // Lucas 19
    {"O Soldado", kNew, 173, "Todos"},                      // Efésios 6
    {"O Semeador", kNew, 51, "Todos"},                      // Lucas 8
    {"A Vitória"_latin1, kNew, 124, "Todos"},               // Romanos 8
};

// Category 4, "Pense nisso ...".
constexpr ReadingTopic kThinkAboutIt[] = {
    {"Trabalho", kNew, 147, "58"},          // 1 Coríntios 15
    {"Honestidade", kNew, 128, "17"},       // Romanos 12
    {"Liberalidade", kNew, 5, "2 a 4"},     // Mateus 6
    {"Humildade", kNew, 80, "Todos"},       // João 13
    {"Amor", kNew, 71, "16 a 21"},          // João 4, the gospel's
    {"Contentamento", kNew, 195, "6 a 8"},  // 1 Timóteo 6
    {"Sacrifício"_latin1, kNew, 15, "24"},  // Mateus 16
    {"Sinceridade", kNew, 201, "7"},        // Tito 2
    {"Pureza", kNew, 193, "12"},            // 1 Timóteo 4
};

// Category 5, "Perguntas e Respostas".
constexpr ReadingTopic kQuestionsAndAnswers[] = {
    {"Existe um Deus ?", kOld, 0, "Todos"},                 // Gênesis 1
    {"Preciso prestar contas a Deus ?", kNew, 130, "12"},   // Romanos 14
    {"Sabe Deus tudo a meu respeito ?", kNew, 207, "13"},   // Hebreus 4
    {"Deus acusa-me de pecado ?", kNew, 119, "10 e 23"},    // Romanos 3
    {"Deus castigará o pecado ?"_latin1, kNew, 122, "23"},  // Romanos 6
    {"Serei condenado ?", kNew, 229, "9"},                  // 2 Pedro 3
    {"Como posso escapar da condenação ?"_latin1, kNew, 104, "31"},  // Atos 16
    {"Deus deseja salvar-me ?", kNew, 62, "10"},                     // Lucas 19
    {"Posso ser salvo agora ?", kNew, 154, "2"},           // 2 Coríntios 6
    {"Posso ser salvo tal como estou ?", kNew, 73, "37"},  // João 6
    {"Obterei a certeza do céu ?"_latin1, kNew, 81, "2"},  // João 14
};

// Category 6, "Grandes Promessas": the topics are verse references
// themselves, and the labels repeat their verses.
constexpr ReadingTopic kGreatPromises[] = {
    {"Filipenses 4.19", kNew, 177, "19"},
    {"Mateus 6.33", kNew, 5, "33"},
    {"Mateus 11.28", kNew, 10, "28"},
    {"João 14.13,14"_latin1, kNew, 81, "13 e 14"},
    {"Mateus 28.20", kNew, 27, "20"},
    {"1 João 3.2"_latin1, kNew, 232, "2"},
    {"Apocalipse 21.3,4", kNew, 258, "3 e 4"},
    {"Apocalipse 22.3-5", kNew, 259, "3, 4 e 5"},  // the last chapter
    {"1 Pedro 5.6", kNew, 226, "6"},
    {"Romanos 8.32", kNew, 124, "32"},
    {"Colossenses 1.14", kNew, 178, "14"},
    {"Marcos 11.24", kNew, 38, "24"},
    {"Hebreus 2.18", kNew, 205, "18"},
    {"Mateus 7.7", kNew, 6, "7"},
    {"Tiago 4.8", kNew, 220, "8"},
    {"João 8.12"_latin1, kNew, 75, "12"},
    {"Efésios 3.20"_latin1, kNew, 170, "20"},
    {"Hebreus 7.25", kNew, 210, "25"},
    {"Judas 24", kNew, 237, "24"},  // Judas has one chapter
    {"Tiago 5.16", kNew, 221, "16"},
    {"Filipenses 4.7", kNew, 177, "7"},
    {"João 15.7"_latin1, kNew, 82, "7"},
    {"1 Corintios 10.13", kNew, 142, "13"},
};

// Category 7, "O Caminho da salvação": a topic's position is its section.
constexpr const char* kSalvationTopics[] = {
    "Introdução"_latin1,
    "Todo homem é pecador"_latin1,
    "O pecador está perdido"_latin1,
    "O pecador não pode salvar a si mesmo"_latin1,
    "Cristo morreu pelos nossos pecados",
    "Pela graça sois salvos mediante a fé"_latin1,
};

// Category order 1 to 6. ReadingTopicsOf indexes this by category - kFirstCategory, and
// FirstEntryOf and BuildReadingCatalogue both walk it in this order, so reordering it moves every
// catalogue entry. Category 7 has no place here.
constexpr std::span<const ReadingTopic> kReadingTopics[] = {
    kWhatToReadWhen, kWhereToFind,         kGreatChaptersOn,
    kThinkAboutIt,   kQuestionsAndAnswers, kGreatPromises,
};

// Category 1's labels get kLongLabelSlotSize and the rest get kLabelSlotSize. The +1 counts the
// terminating zero: "23, 24, 33 e 34" has 15 characters, so it needs a slot of at least 16.
consteval bool LabelsFitTheirSlots() {
  for (std::size_t c = 0; c < std::size(kReadingTopics); ++c) {
    const std::size_t slot = c == 0 ? kLongLabelSlotSize : kLabelSlotSize;
    for (const ReadingTopic& topic : kReadingTopics[c]) {
      // A false result fails the static_assert below, so an overlong label stops the build instead
      // of being cut short.
      if (std::string_view(topic.label).size() + 1 > slot) return false;
    }
  }
  return true;
}
static_assert(LabelsFitTheirSlots());

// Adds up the six tables: 17 + 9 + 17 + 9 + 11 + 23 = 86. This must equal kReadingCount, the
// number of entries BuildReadingCatalogue's running index fills.
consteval std::size_t ReadingCount() {
  std::size_t n = 0;
  for (const auto& topics : kReadingTopics) n += topics.size();
  return n;
}
static_assert(ReadingCount() == kReadingCount);

// Only categories with whole-chapter topics pass, so the salvation and invitation categories are
// turned away here.
bool IsReadingCategory(SelfHelpCategory category) {
  return category >= kFirstCategory && category <= kLastReadingCategory;
}

// The caller must have passed IsReadingCategory first, or the index leaves kReadingTopics.
std::span<const ReadingTopic> ReadingTopicsOf(SelfHelpCategory category) {
  return kReadingTopics[category - kFirstCategory];
}

// Where the category's first entry lies in the catalogue.
std::size_t FirstEntryOf(SelfHelpCategory category) {
  // Sums the sizes of the earlier categories. For category 3 that gives 17 + 9 = 26.
  std::size_t first = 0;
  for (SelfHelpCategory c = kFirstCategory; c < category; ++c) {
    first += ReadingTopicsOf(c).size();
  }
  return first;
}

}  // namespace

// The dialog uses this count to reject out-of-range selections. The salvation category gets its
// six sections, and the invitation category or no category gets 0, so no position is ever accepted
// for them.
int TopicCount(SelfHelpCategory category) {
  if (IsReadingCategory(category)) {
    return static_cast<int>(ReadingTopicsOf(category).size());
  }
  if (category == kSalvationCategory) {
    return static_cast<int>(std::size(kSalvationTopics));
  }
  return 0;
}

// Topics are added in table order, so a topic's list position is the position that GetReading and
// the salvation sections expect.
void FillTopicList(SelfHelpCategory category,
                   const std::function<void(std::string_view)>& add_topic) {
  if (IsReadingCategory(category)) {
    for (const ReadingTopic& topic : ReadingTopicsOf(category)) {
      add_topic(topic.topic);
    }
  } else if (category == kSalvationCategory) {
    for (const char* topic : kSalvationTopics) add_topic(topic);
  }
}

// Each topic is resolved against its own testament's chapter table. Entries are written in the
// same order FirstEntryOf counts in, so position p of category c lands at FirstEntryOf(c) + p.
ReadingCatalogue BuildReadingCatalogue(ChapterTable old_table,
                                       ChapterTable new_table) {
  ReadingCatalogue catalogue;
  std::size_t i = 0;
  for (const auto& topics : kReadingTopics) {
    for (const ReadingTopic& topic : topics) {
      catalogue.entries[i++] = MakeReadingRef(
          topic.label, topic.testament, topic.chapter,
          topic.testament == Testament::kOld ? old_table : new_table);
    }
  }
  return catalogue;
}

const ReadingRef& GetReading(const ReadingCatalogue& catalogue,
                             SelfHelpCategory category, int position) {
  // A shared empty ref, so invalid input still yields a reference that stays valid for as long as
  // the caller holds it.
  static const ReadingRef kNoReading{};
  // Rejects the salvation category too, along with a position of -1 or one past the category's
  // last topic.
  if (!IsReadingCategory(category) || position < 0 ||
      position >= TopicCount(category)) {
    return kNoReading;
  }
  // For example, category 2 at position 3 gives entry 17 + 3 = 20, which is "O Sermão da
  // Montanha".
  return catalogue.entries[FirstEntryOf(category) + position];
}

}  // namespace orvalia
