/*
 * Builds the replaced text in a buffer the caller owns. When the source points into that buffer,
 * it is copied aside first, because clearing the buffer would destroy what is being read.
 */
#include "search/replace_all.h"

#include <functional>

namespace orvalia {
namespace {

// True when `text` lies inside `area`, so building into the area would
// overwrite the text being read.
bool LiesIn(std::string_view text, const std::string& area) {
  // std::less gives a total order on pointers, so comparing pointers into unrelated buffers is
  // well defined.
  const std::less<const char*> before;
  const char* area_end = area.data() + area.size();
  return !before(text.data(), area.data()) && before(text.data(), area_end);
}

}  // namespace

std::string_view ReplaceAll(std::string_view text, std::string_view find,
                            std::string_view repl, std::string& result_area) {
  if (find.empty()) return text;
  std::size_t at = text.find(find);
  if (at == std::string_view::npos) return text;

  std::string source_copy;
  if (LiesIn(text, result_area)) {
    source_copy.assign(text);
    text = source_copy;
  }
  result_area.clear();
  std::size_t from = 0;
  while (at != std::string_view::npos) {
    result_area.append(text.substr(from, at - from));
    result_area.append(repl);
    // Resuming past the whole match keeps occurrences from overlapping: "aa" in "aaa" is replaced
    // once.
    from = at + find.size();
    at = text.find(find, from);
  }
  result_area.append(text.substr(from));
  return result_area;
}

}  // namespace orvalia
