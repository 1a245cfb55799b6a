#include "tools/import/xml_end_tags.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace orvalia {
namespace {

bool IsNameEnd(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' ||
         c == '/';
}

// Where the construct opened at `at` by `open` ends (past `close`), or the
// text's end.
std::size_t Past(std::string_view text, std::size_t at, std::string_view open,
                 std::string_view close) {
  const std::size_t end = text.find(close, at + open.size());
  return end == std::string_view::npos ? text.size() : end + close.size();
}

// Past the '>' of a start tag or a document type at `at`, stepping over
// quoted values and, for the document type, its internal subset.
std::size_t PastTag(std::string_view text, std::size_t at) {
  char quote = 0;
  int brackets = 0;
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++brackets;
    } else if (c == ']') {
      --brackets;
    } else if (c == '>' && brackets <= 0) {
      return i + 1;
    }
  }
  return text.size();
}

}  // namespace

int BalanceEndTags(std::string& xml) {
  std::string out;
  out.reserve(xml.size());
  std::vector<std::string_view> open;
  const std::string_view text = xml;
  int changed = 0;
  std::size_t copied = 0;  // text before this is in `out`
  std::size_t i = 0;
  while (true) {
    i = text.find('<', i);
    if (i == std::string_view::npos) break;
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!--")) {
      i = Past(text, i, "<!--", "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      i = Past(text, i, "<![CDATA[", "]]>");
    } else if (rest.starts_with("<?")) {
      i = Past(text, i, "<?", "?>");
    } else if (rest.starts_with("<!")) {
      i = PastTag(text, i);
    } else if (rest.starts_with("</")) {
      std::size_t name_end = i + 2;
      while (name_end < text.size() && !IsNameEnd(text[name_end])) ++name_end;
      const std::string_view name = text.substr(i + 2, name_end - i - 2);
      const std::size_t end = PastTag(text, i);
      const auto match = std::find(open.rbegin(), open.rend(), name);
      if (match != open.rend() && match == open.rbegin()) {
        open.pop_back();
      } else if (match != open.rend()) {
        // Closes elements opened inside it that the file leaves open: they
        // end here, with the element that holds them.
        out.append(text.substr(copied, i - copied));
        copied = i;
        const std::size_t keep = open.size() - 1 - (match - open.rbegin());
        while (open.size() > keep + 1) {
          out += "</";
          out += open.back();
          out += '>';
          open.pop_back();
          ++changed;
        }
        open.pop_back();
      } else {
        out.append(text.substr(copied, i - copied));
        const std::string_view tag = text.substr(i, end - i);
        out.append(
            static_cast<std::size_t>(std::count(tag.begin(), tag.end(), '\n')),
            '\n');
        copied = end;
        ++changed;
      }
      i = end;
    } else {
      std::size_t name_end = i + 1;
      while (name_end < text.size() && !IsNameEnd(text[name_end])) ++name_end;
      const std::size_t end = PastTag(text, i);
      const bool empty = end >= 2 && text[end - 2] == '/';
      if (!empty) open.push_back(text.substr(i + 1, name_end - i - 1));
      i = end;
    }
  }
  if (changed == 0) return 0;
  out.append(text.substr(copied));
  xml = std::move(out);
  return changed;
}

}  // namespace orvalia
