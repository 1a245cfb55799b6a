// The search's text routines on any bytes: NormalizeText under every flag
// combination, FoldForSearch and its table form, and ReplaceAll.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "scripture/fold_for_search.h"
#include "scripture/normalize_text.h"
#include "search/replace_all.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 3) return 0;
  const orvalia::TextFlags flags = data[0];
  // The rest splits into a text, a term and a replacement at two bytes that
  // say where.
  const std::string_view rest(reinterpret_cast<const char*>(data + 3),
                              size - 3);
  const std::size_t find_at = data[1] % (rest.size() + 1);
  const std::size_t repl_at = find_at + data[2] % (rest.size() - find_at + 1);
  const std::string_view text = rest.substr(0, find_at);
  const std::string_view find = rest.substr(find_at, repl_at - find_at);
  const std::string_view repl = rest.substr(repl_at);

  // The C routines see the text up to its first zero byte, as they would.
  std::string zero_terminated(text);
  zero_terminated.resize(std::strlen(zero_terminated.c_str()));
  const std::size_t length = zero_terminated.size();

  std::string normalized = zero_terminated;
  orvalia::NormalizeText(normalized.data(), flags);
  Check(std::strlen(normalized.c_str()) <= length);

  std::string folded = zero_terminated;
  orvalia::FoldForSearch(folded.data());
  Check(std::strlen(folded.c_str()) == length);
  // The search's hot loop folds through a table; it must agree byte for
  // byte with the routine.
  const orvalia::SearchFoldTable& table = orvalia::GetSearchFoldTable();
  for (std::size_t i = 0; i < length; ++i) {
    Check(table[static_cast<unsigned char>(zero_terminated[i])] == folded[i]);
  }

  std::string area;
  const std::string_view replaced = orvalia::ReplaceAll(text, find, repl, area);
  if (find.empty() || text.find(find) == std::string_view::npos) {
    Check(replaced == text);
  }
  if (find == repl) Check(replaced == text);
  return 0;
}
