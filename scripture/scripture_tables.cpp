#include "scripture/scripture_tables.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <system_error>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/data_file.h"
#include "scripture/file_bytes.h"
#include "scripture/latin1.h"

namespace orvalia {
namespace {

struct TablesError {
  std::string message;
};

// The whole file, read at once into a buffer sized from the open file.
void ReadFile(const std::filesystem::path& path, FileBytes& bytes) {
  const std::string name = path.filename().string();
  DataFile file;
  if (!file.Open(path)) {
    std::error_code error;
    throw TablesError{name + (std::filesystem::exists(path, error)
                                  ? ": não é um arquivo comum que se possa ler"
                                  : ": o arquivo não existe")};
  }
  if (file.Size() > kMaxTestamentFileSize) {
    throw TablesError{name + ": o arquivo é grande demais para uma Bíblia"};
  }
  if (!bytes.ReadAll(file)) {
    throw TablesError{name + ": o arquivo não pôde ser lido inteiro"};
  }
}

// The first occurrence of `needle` in `text` at or after `from`, or npos.
// A caption is searched across megabytes once per chapter: the skipping
// search of the system library is several times faster there than a
// character-by-character one.
std::size_t FindFrom(std::string_view text, std::string_view needle,
                     std::size_t from) {
  if (from > text.size()) return std::string_view::npos;
#if defined(__GLIBC__)
  const void* at = ::memmem(text.data() + from, text.size() - from,
                            needle.data(), needle.size());
  return at == nullptr ? std::string_view::npos
                       : static_cast<std::size_t>(
                             static_cast<const char*>(at) - text.data());
#else
  const auto rest = text.substr(from);
  const auto it = std::search(
      rest.begin(), rest.end(),
      std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
  return it == rest.end() ? std::string_view::npos
                          : from + static_cast<std::size_t>(it - rest.begin());
#endif
}

// Whether `text` holds at `at` a whole line equal to `line`: it begins the
// text or follows a LF, and ends the text or is followed by LF, CR LF, or a
// CR that ends the text (the line ends as a line read sees them).
bool IsWholeLineAt(std::string_view text, std::size_t at,
                   std::string_view line) {
  if (at > 0 && text[at - 1] != '\n') return false;
  if (text.compare(at, line.size(), line) != 0) return false;
  const std::string_view after = text.substr(at + line.size());
  return after.empty() || after.front() == '\n' || after == "\r" ||
         after.starts_with("\r\n");
}

// The offset of the first line at or after `pos` (a line start) that
// equals `caption`, or npos.
std::size_t FindCaptionLine(std::string_view text, std::string_view caption,
                            std::size_t pos) {
  for (std::size_t at = FindFrom(text, caption, pos);
       at != std::string_view::npos; at = FindFrom(text, caption, at + 1)) {
    if (IsWholeLineAt(text, at, caption)) return at;
  }
  return std::string_view::npos;
}

// The lines of a text, each without its CR LF (or LF).
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::uint32_t> BuildTable(const std::filesystem::path& directory,
                                      Testament t, std::uint32_t* limit) {
  const std::string caption_name = CaptionFileName(t);
  const std::string text_name = TextFileName(t);
  FileBytes caption_file;
  ReadFile(directory / caption_name, caption_file);
  const std::vector<std::string_view> captions = Lines(caption_file.Bytes());
  if (static_cast<int>(captions.size()) != ChapterCount(t)) {
    throw TablesError{caption_name + ": " + std::to_string(captions.size()) +
                      " títulos de capítulo, e não " +
                      std::to_string(ChapterCount(t))};
  }
  FileBytes text_file;
  ReadFile(directory / text_name, text_file);
  const std::string_view text = text_file.Bytes();
  std::vector<std::uint32_t> table;
  table.reserve(captions.size() + 1);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string_view caption = captions[i];
    if (caption.empty() || caption.size() > kMaxCaptionLength) {
      throw TablesError{caption_name + ": o título da linha " +
                        std::to_string(i + 1) + " está vazio ou tem mais de " +
                        std::to_string(kMaxCaptionLength) + " caracteres"};
    }
    // The first chapter begins the file; each next one at the first line
    // after the previous start that equals its caption.
    const std::size_t start =
        i == 0 ? (IsWholeLineAt(text, 0, caption) ? 0 : std::string_view::npos)
               : FindCaptionLine(text, caption, pos);
    if (start == std::string_view::npos) {
      throw TablesError{text_name + ": o capítulo \"" +
                        Utf8FromLatin1(caption) + "\"" +
                        (i == 0 ? " não começa o arquivo"
                                : " não foi encontrado na ordem")};
    }
    table.push_back(static_cast<std::uint32_t>(start));
    // The next chapter starts on a later line.
    const std::size_t end = text.find('\n', start);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    if (i > 0 && table[i] - table[i - 1] >= kChapterTextBufferSize) {
      throw TablesError{text_name + ": o capítulo \"" +
                        Utf8FromLatin1(captions[i - 1]) + "\" tem " +
                        std::to_string(kChapterTextBufferSize) +
                        " bytes ou mais"};
    }
  }
  const std::uint32_t last_start = table.back();
  const std::uint32_t size = static_cast<std::uint32_t>(text.size());
  const std::uint32_t gap =
      t == Testament::kOld ? kOldSentinelGap : kNewSentinelGap;
  if (size - last_start > gap) {
    throw TablesError{text_name + ": o último capítulo tem mais de " +
                      std::to_string(gap) + " bytes"};
  }
  table.push_back(last_start + gap);
  *limit = PositionLimitFor(t, last_start, text.substr(last_start));
  return table;
}

}  // namespace

ScriptureTables EmptyScriptureTables() {
  ScriptureTables tables;
  tables.old_table.assign(kOldChapterCount + 1, 0);
  tables.new_table.assign(kNewChapterCount + 1, 0);
  return tables;
}

ScriptureTablesResult BuildScriptureTables(
    const std::filesystem::path& directory, TablesOf which) {
  ScriptureTablesResult result;
  result.tables = EmptyScriptureTables();
  try {
    if (which != TablesOf::kNew) {
      result.tables.old_table = BuildTable(directory, Testament::kOld,
                                           &result.tables.old_position_limit);
    }
    if (which != TablesOf::kOld) {
      result.tables.new_table = BuildTable(directory, Testament::kNew,
                                           &result.tables.new_position_limit);
    }
    result.ok = true;
  } catch (const TablesError& e) {
    result.tables = EmptyScriptureTables();
    result.error = e.message;
  }
  return result;
}

}  // namespace orvalia
