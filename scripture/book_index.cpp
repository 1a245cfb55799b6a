/*
 * Holds one fixed table per testament that pairs each book's display name, a Latin-1 literal, with
 * a number, and GetBookIndex hands back the right one. The arrays are sized by kNewBookCount and
 * kOldBookCount, so the table and its count must change together. An entry's number does not
 * follow its place in the table: in the New Testament table, "Mateus" is eighteenth yet holds 0.
 */
#include "scripture/book_index.h"

#include "scripture/latin1.h"

namespace orvalia {
namespace {

// Alphabetical, with accented letters sorted as their base letters and a
// bare name before its numbered forms. The order is fixed, not computed.
constexpr BookEntry kNewBookIndex[kNewBookCount] = {
    {"Apocalipse", 238},
    {"Atos", 89},
    {"Colossenses", 178},
    {"Corintios [1º]"_latin1, 133},
    {"Corintios [2º]"_latin1, 149},
    {"Efésios"_latin1, 168},
    {"Filemom", 203},
    {"Filipenses", 174},
    {"Gálatas"_latin1, 162},
    {"Hebreus", 204},
    {"João"_latin1, 68},
    {"João [1º]"_latin1, 230},
    {"João [2º]"_latin1, 235},
    {"João [3º]"_latin1, 236},
    {"Judas", 237},
    {"Lucas", 44},
    {"Marcos", 28},
    {"Mateus", 0},
    {"Pedro [1º]"_latin1, 222},
    {"Pedro [2º]"_latin1, 227},
    {"Romanos", 117},
    {"Tessalonicenses [1º]"_latin1, 182},
    {"Tessalonicenses [2º]"_latin1, 187},
    {"Tiago", 217},
    {"Timóteo [1º]"_latin1, 190},
    {"Timóteo [2º]"_latin1, 196},
    {"Tito", 200},
};

// Accented capitals sort as plain ones. "Êxodo" is filed as "Exodo", between "Ester" and
// "Ezequiel". "Jó" is filed as "Jo", ahead of "Joel".
constexpr BookEntry kOldBookIndex[kOldBookCount] = {
    {"Ageu", 909},
    {"Amós"_latin1, 879},
    {"Cântico dos Cânticos"_latin1, 671},
    {"Crônicas [1º]"_latin1, 338},
    {"Crônicas [2º]"_latin1, 367},
    {"Daniel", 850},
    {"Deuteronômio"_latin1, 153},
    {"Eclesiastes", 659},
    {"Esdras", 403},
    {"Ester", 426},
    {"Êxodo"_latin1, 50},
    {"Ezequiel", 802},
    {"Gênesis"_latin1, 0},
    {"Habacuque", 903},
    {"Isaías"_latin1, 679},
    {"Jeremias", 745},
    {"Jó"_latin1, 436},
    {"Joel", 876},
    {"Jonas", 889},
    {"Josué"_latin1, 187},
    {"Juízes"_latin1, 211},
    {"Lamentações de  Jeremias"_latin1, 797},
    {"Levítico"_latin1, 90},
    {"Malaquias", 925},
    {"Miquéias"_latin1, 893},
    {"Naum", 900},
    {"Neemias", 413},
    {"Números"_latin1, 117},
    {"Obadias", 888},
    {"Oséias"_latin1, 862},
    {"Provérbios"_latin1, 628},
    {"Reis [1º]"_latin1, 291},
    {"Reis [2º]"_latin1, 313},
    {"Rute", 232},
    {"Salmos", 478},
    {"Samuel [1º]"_latin1, 236},
    {"Samuel [2º]"_latin1, 267},
    {"Sofonias", 906},
    {"Zacarias", 911},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run. Its length is kOldBookCount
// or kNewBookCount.
std::span<const BookEntry> GetBookIndex(Testament t) {
  // Any testament value other than kOld falls through to the New Testament table.
  if (t == Testament::kOld) return kOldBookIndex;
  return kNewBookIndex;
}

}  // namespace orvalia
