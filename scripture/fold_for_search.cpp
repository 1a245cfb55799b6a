#include "scripture/fold_for_search.h"

#include <array>

#include "scripture/char_table.h"
#include "scripture/normalize_text.h"

namespace orvalia {
namespace {

// Entry b is FoldForSearch of the one-byte text b, so the table cannot drift
// from the routine it stands for. Zero stays zero.
SearchFoldTable MakeFoldTable() {
  SearchFoldTable table{};
  for (int b = 1; b < 256; ++b) {
    char text[2] = {static_cast<char>(b), '\0'};
    FoldForSearch(text);
    table[b] = text[0];
  }
  return table;
}

}  // namespace

char* FoldForSearch(char* text) {
  TranslateChars(text, AccentedLetters, PlainLetters);
  return NormalizeText(text, TEXT_UPPERCASE);
}

const SearchFoldTable& GetSearchFoldTable() {
  static const SearchFoldTable kTable = MakeFoldTable();
  return kTable;
}

}  // namespace orvalia
