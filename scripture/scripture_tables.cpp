#include "scripture/scripture_tables.h"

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
    // after the previous start that equals its caption. Lines are a hundred
    // bytes or so: the system's line-end search passes over them fastest.
    bool found = false;
    while (pos < text.size()) {
      const std::size_t end = text.find('\n', pos);
      std::string_view line = text.substr(
          pos, (end == std::string_view::npos ? text.size() : end) - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const std::size_t start = pos;
      pos = end == std::string_view::npos ? text.size() : end + 1;
      if (line == caption) {
        table.push_back(static_cast<std::uint32_t>(start));
        found = true;
        break;
      }
      if (i == 0) break;
    }
    if (!found) {
      throw TablesError{
          text_name + ": o capítulo \"" + Utf8FromLatin1(caption) + "\"" +
          (i == 0 ? " não começa o arquivo" : " não foi encontrado na ordem")};
    }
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
