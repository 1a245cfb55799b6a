// Replacing every occurrence of one text in another; the search uses it to
// put each occurrence of the term between square brackets.
#ifndef ORVALIA_SEARCH_REPLACE_ALL_H_
#define ORVALIA_SEARCH_REPLACE_ALL_H_

#include <string>
#include <string_view>

namespace orvalia {

// `text` with every occurrence of `find` replaced by `repl`. Occurrences are
// found left to right and never overlap: after one, the search goes on at
// the byte after its end. When `find` does not occur (or is empty) the result
// is `text` itself and nothing is copied; otherwise it is built in
// `result_area`, which grows to fit (nothing is ever cut), and the result
// views it until the next call with the same area.
std::string_view ReplaceAll(std::string_view text, std::string_view find,
                            std::string_view repl, std::string& result_area);

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_REPLACE_ALL_H_
