/*
 * Holds the 22 fixed prophecy and fulfilment pairs and turns them into reading references. A
 * static_assert checks every pair while compiling: each verse label must fit its slot with its
 * zero byte, and each chapter must lie within its column's testament. BuildProphecyTable then
 * resolves the pairs against the chapter tables it is given. It keeps kPairs order, which the
 * dialog's two lists follow by position.
 */
#include "prophecies/prophecy_table.h"

#include <string>

#include "scripture/latin1.h"

namespace orvalia {
namespace {

// Captions are shown exactly as written here: the psalms as "Salmo", and
// "Marcos14" without its space, as the lists have always shown them.
constexpr std::array<ProphecyPair, kProphecyCount> kPairs = {{
    {{"Daniel 9", 858, "24 e 25"}, {"João 4"_latin1, 71, "25 e 26"}},
    {{"Salmo 16", 493, "10"}, {"Mateus 28", 27, "6"}},
    {{"Isaías 7"_latin1, 685, "14"}, {"Mateus 1", 0, "23"}},
    {{"Miquéias 5"_latin1, 897, "2"}, {"Mateus 1", 0, "23"}},
    {{"Salmo 68", 545, "18"}, {"Lucas 24", 67, "50 a 53"}},
    {{"Jeremias 31", 775, "15"}, {"Mateus 2", 1, "17 e 18"}},
    {{"Oséias 11"_latin1, 872, "1"}, {"Mateus 2", 1, "15"}},
    {{"Salmo 69", 546, "9"}, {"João 2"_latin1, 69, "17"}},
    {{"Isaías 62"_latin1, 740, "11"}, {"Mateus 21", 20, "1 a 10"}},
    {{"Zacarias 9", 919, "9"}, {"Mateus 21", 20, "1 a 10"}},
    {{"Salmo 41", 518, "9"}, {"Marcos14", 41, "10 a 21"}},
    {{"Zacarias 11", 921, "12 e 13"}, {"Mateus 26", 25, "15"}},
    {{"Salmo 38", 515, "13"}, {"Mateus 26", 25, "63"}},
    {{"Isaías 53"_latin1, 731, "7"}, {"Mateus 27", 26, "12 a 14"}},
    {{"Isaías 53"_latin1, 731, "9 a 12"}, {"Mateus 27", 26, "38"}},
    {{"Salmo 22", 499, "16"}, {"João 20"_latin1, 87, "27"}},
    {{"Zacarias 12", 922, "10"}, {"João 20"_latin1, 87, "27"}},
    {{"Salmo 69", 546, "21"}, {"Mateus 27", 26, "34 a 48"}},
    {{"Salmo 22", 499, "18"}, {"João 19"_latin1, 86, "24"}},
    {{"Salmo 34", 511, "20"}, {"João 19"_latin1, 86, "36"}},
    {{"Salmo 16", 493, "9"}, {"Mateus 27", 26, "57 a 60"}},
    {{"Isaías 53"_latin1, 731, "9"}, {"Mateus 27", 26, "57 a 60"}},
}};

constexpr bool FitsSlot(const char* label) {
  // The comparison is strict because the terminating zero takes a byte: a nine-character label
  // fits a slot of 10, a ten-character label does not.
  return std::char_traits<char>::length(label) < kVerseLabelSlotSize;
}

constexpr bool InTestament(ChapterIndex chapter, Testament t) {
  // ChapterCount is an exclusive bound: a chapter equal to it lies past the testament's end.
  return chapter >= 0 && chapter < ChapterCount(t);
}

constexpr bool PairsAreWellFormed() {
  for (const ProphecyPair& pair : kPairs) {
    if (!FitsSlot(pair.prophecy.label) || !FitsSlot(pair.fulfilment.label) ||
        !InTestament(pair.prophecy.chapter, kProphecyTestament) ||
        !InTestament(pair.fulfilment.chapter, kFulfilmentTestament)) {
      return false;
    }
  }
  return true;
}
// An edit to kPairs that breaks either rule fails the build, before a label can overrun its slot
// or a reference can name a chapter outside its testament.
static_assert(PairsAreWellFormed(),
              "every label fits its slot and every chapter its testament");

}  // namespace

std::span<const ProphecyPair, kProphecyCount> GetProphecyPairs() {
  return kPairs;
}

ProphecyTable BuildProphecyTable(ChapterTable old_table,
                                 ChapterTable new_table) {
  ProphecyTable table;
  // Entry i comes from pair i. The dialog adds list items in this order and uses a list's
  // selection index to look up the entry.
  for (std::size_t i = 0; i < kPairs.size(); ++i) {
    const ProphecyPair& pair = kPairs[i];
    table[i] = ProphecyEntry{
        pair.prophecy.caption,
        MakeReadingRef(pair.prophecy.label, kProphecyTestament,
                       pair.prophecy.chapter, old_table),
        pair.fulfilment.caption,
        MakeReadingRef(pair.fulfilment.label, kFulfilmentTestament,
                       pair.fulfilment.chapter, new_table)};
  }
  return table;
}

}  // namespace orvalia
