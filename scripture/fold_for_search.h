// The form in which the accent- and case-insensitive search compares texts:
// the accented letters of Portuguese become plain letters and every ASCII
// letter becomes a capital.
#ifndef ORVALIA_SCRIPTURE_FOLD_FOR_SEARCH_H_
#define ORVALIA_SCRIPTURE_FOLD_FOR_SEARCH_H_

#include <array>

#include "scripture/latin1.h"

namespace orvalia {

// Position-matched: AccentedLetters[i] folds to PlainLetters[i]. Other
// accented letters (è, ñ, ...) are not folded and match only themselves.
inline constexpr const char* AccentedLetters =
    "ãàâáêéíõóôúüÃÀÂÁÊÉÍÕÓÔÚÜçÇ"_latin1;
inline constexpr const char* PlainLetters = "aaaaeeiooouuAAAAEEIOOOUUcC";

// TranslateChars(text, AccentedLetters, PlainLetters), then NormalizeText
// with TEXT_UPPERCASE. In place; line ends and spaces stay. Returns `text`.
char* FoldForSearch(char* text);

// Entry b is what FoldForSearch makes of byte b: folding in one table
// look-up per byte instead of a table scan, for the search's hot loops.
using SearchFoldTable = std::array<char, 256>;
const SearchFoldTable& GetSearchFoldTable();

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_FOLD_FOR_SEARCH_H_
