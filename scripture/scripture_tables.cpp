#include "scripture/scripture_tables.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/latin1.h"

namespace orvalia {
namespace {

struct TablesError {
  std::string message;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw TablesError{path.string() + ": not found"};
  }
  if (std::filesystem::file_size(path, error) > kMaxTestamentFileSize) {
    throw TablesError{path.string() + ": too large"};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TablesError{path.string() + ": cannot be read"};
  return std::string(std::istreambuf_iterator<char>(in), {});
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
  const std::filesystem::path caption_path = directory / CaptionFileName(t);
  const std::filesystem::path text_path = directory / TextFileName(t);
  const std::string caption_file = ReadFile(caption_path);
  const std::vector<std::string_view> captions = Lines(caption_file);
  if (static_cast<int>(captions.size()) != ChapterCount(t)) {
    throw TablesError{caption_path.string() + ": " +
                      std::to_string(captions.size()) + " captions, expected " +
                      std::to_string(ChapterCount(t))};
  }
  const std::string text = ReadFile(text_path);
  std::vector<std::uint32_t> table;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string_view caption = captions[i];
    const std::string where = text_path.string() + ": chapter " +
                              std::to_string(i) + " \"" +
                              Utf8FromLatin1(caption) + "\"";
    if (caption.empty() || caption.size() > kMaxCaptionLength) {
      throw TablesError{caption_path.string() + ": caption " +
                        std::to_string(i) + " is empty or longer than " +
                        std::to_string(kMaxCaptionLength) + " characters"};
    }
    // The first chapter begins the file; each next one at the first line
    // after the previous start that equals its caption.
    bool found = false;
    while (pos < text.size()) {
      const std::size_t end = text.find('\n', pos);
      std::string_view line = std::string_view(text).substr(
          pos, (end == std::string::npos ? text.size() : end) - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const std::size_t start = pos;
      pos = end == std::string::npos ? text.size() : end + 1;
      if (line == caption) {
        table.push_back(static_cast<std::uint32_t>(start));
        found = true;
        break;
      }
      if (i == 0) break;
    }
    if (!found) {
      throw TablesError{where + (i == 0 ? " does not begin the file"
                                        : " not found in order")};
    }
    if (i > 0 && table[i] - table[i - 1] >= kChapterTextBufferSize) {
      throw TablesError{text_path.string() + ": chapter " +
                        std::to_string(i - 1) +
                        " does not fit the chapter buffer"};
    }
  }
  const std::uint32_t last_start = table.back();
  const std::uint32_t size = static_cast<std::uint32_t>(text.size());
  const std::uint32_t gap =
      t == Testament::kOld ? kOldSentinelGap : kNewSentinelGap;
  if (size - last_start > gap) {
    throw TablesError{text_path.string() +
                      ": the last chapter is longer than " +
                      std::to_string(gap) + " bytes"};
  }
  table.push_back(last_start + gap);
  *limit = PositionLimitFor(t, last_start,
                            std::string_view(text).substr(last_start));
  return table;
}

ScriptureTables g_active = EmptyScriptureTables();

}  // namespace

ScriptureTables EmptyScriptureTables() {
  ScriptureTables tables;
  tables.old_table.assign(kOldChapterCount + 1, 0);
  tables.new_table.assign(kNewChapterCount + 1, 0);
  return tables;
}

ScriptureTablesResult BuildScriptureTables(
    const std::filesystem::path& directory) {
  ScriptureTablesResult result;
  try {
    result.tables.old_table = BuildTable(directory, Testament::kOld,
                                         &result.tables.old_position_limit);
    result.tables.new_table = BuildTable(directory, Testament::kNew,
                                         &result.tables.new_position_limit);
    result.ok = true;
  } catch (const TablesError& e) {
    result.tables = EmptyScriptureTables();
    result.error = e.message;
  }
  return result;
}

void UseScriptureTables(ScriptureTables tables) {
  g_active = std::move(tables);
}

ChapterTable GetChapterTable(Testament t) { return g_active.Table(t); }

std::uint32_t GetPositionLimit(Testament t) {
  return g_active.PositionLimit(t);
}

}  // namespace orvalia
