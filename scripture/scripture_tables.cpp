#include "scripture/scripture_tables.h"

#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/data_file.h"
#include "scripture/latin1.h"

namespace orvalia {
namespace {

struct TablesError {
  std::string message;
};

// Opens a data file, refusing what no Bible is.
void OpenDataFile(const std::filesystem::path& path, DataFile& file) {
  const std::string name = path.filename().string();
  if (!file.Open(path)) {
    std::error_code error;
    throw TablesError{name + (std::filesystem::exists(path, error)
                                  ? ": não é um arquivo comum que se possa ler"
                                  : ": o arquivo não existe")};
  }
  if (file.Size() > kMaxTestamentFileSize) {
    throw TablesError{name + ": o arquivo é grande demais para uma Bíblia"};
  }
}

TablesError NotReadWhole(const std::string& name) {
  return TablesError{name + ": o arquivo não pôde ser lido inteiro"};
}

// The whole of a small file (a caption list), read at once.
std::string ReadSmallFile(const std::filesystem::path& path) {
  DataFile file;
  OpenDataFile(path, file);
  std::string text(static_cast<std::size_t>(file.Size()), '\0');
  if (file.ReadAt(0, text.data(), text.size()) != text.size()) {
    throw NotReadWhole(path.filename().string());
  }
  return text;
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

// Walks a testament file's lines in order, reading it a piece at a time
// through one buffer that is reused: a fresh process pays for every page of
// memory it touches first, and a buffer the size of the file would cost it
// more than reading the file does. A line is compared with captions only, so
// of a line longer than any caption only enough is kept to tell it is none.
class LineWalker {
 public:
  LineWalker(const DataFile& file, std::string name)
      : file_(file), name_(std::move(name)), buffer_(kPieceSize) {}

  // The next line: where it starts and its text without its line end (of a
  // line longer than a caption, a part that equals no caption). False at
  // the end of the file; throws when the file cannot be read whole.
  bool Next(std::uint64_t& start, std::string_view& line) {
    if (Position() >= file_.Size()) return false;
    start = Position();
    for (;;) {
      const char* p = buffer_.data() + begin_;
      const std::size_t held = end_ - begin_;
      if (const void* lf = std::memchr(p, '\n', held)) {
        const std::size_t length = static_cast<const char*>(lf) - p;
        begin_ += length + 1;
        line = WithoutCr(std::string_view(p, length));
        return true;
      }
      if (offset_ + end_ >= file_.Size()) {  // the last line, without LF
        begin_ = end_;
        line = WithoutCr(std::string_view(p, held));
        return true;
      }
      if (held > kKept) {
        long_line_.assign(p, kKept);
        line = long_line_;
        PassOverLine();
        return true;
      }
      Refill();
    }
  }

 private:
  static constexpr std::size_t kPieceSize = 64 * 1024;
  // More than a caption and the CR after it.
  static constexpr std::size_t kKept = kMaxCaptionLength + 2;

  static std::string_view WithoutCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  std::uint64_t Position() const { return offset_ + begin_; }

  // Moves the unread bytes to the front and reads on behind them.
  void Refill() {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    offset_ += begin_;
    end_ -= begin_;
    begin_ = 0;
    const std::size_t got =
        file_.ReadAt(offset_ + end_, buffer_.data() + end_, kPieceSize - end_);
    // Nothing more before the size it had: it shrank, or a read failed.
    if (got == 0) throw NotReadWhole(name_);
    end_ += got;
  }

  // Past the newline that ends the line being read, or to the end.
  void PassOverLine() {
    for (;;) {
      const char* p = buffer_.data() + begin_;
      if (const void* lf = std::memchr(p, '\n', end_ - begin_)) {
        begin_ = static_cast<const char*>(lf) - buffer_.data() + 1;
        return;
      }
      begin_ = end_;
      if (offset_ + end_ >= file_.Size()) return;
      Refill();
    }
  }

  const DataFile& file_;
  const std::string name_;
  std::vector<char> buffer_;
  std::string long_line_;
  std::uint64_t offset_ = 0;  // of buffer_[0] in the file
  std::size_t begin_ = 0;     // next byte to walk
  std::size_t end_ = 0;       // end of the bytes read
};

std::vector<std::uint32_t> BuildTable(const std::filesystem::path& directory,
                                      Testament t, std::uint32_t* limit) {
  const std::string caption_name = CaptionFileName(t);
  const std::string text_name = TextFileName(t);
  const std::string caption_file = ReadSmallFile(directory / caption_name);
  const std::vector<std::string_view> captions = Lines(caption_file);
  if (static_cast<int>(captions.size()) != ChapterCount(t)) {
    throw TablesError{caption_name + ": " + std::to_string(captions.size()) +
                      " títulos de capítulo, e não " +
                      std::to_string(ChapterCount(t))};
  }
  DataFile text_file;
  OpenDataFile(directory / text_name, text_file);
  LineWalker lines(text_file, text_name);
  std::vector<std::uint32_t> table;
  table.reserve(captions.size() + 1);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string_view caption = captions[i];
    if (caption.empty() || caption.size() > kMaxCaptionLength) {
      throw TablesError{caption_name + ": o título da linha " +
                        std::to_string(i + 1) + " está vazio ou tem mais de " +
                        std::to_string(kMaxCaptionLength) + " caracteres"};
    }
    // The first chapter begins the file; each next one at the first line
    // after the previous start that equals its caption.
    bool found = false;
    std::uint64_t start = 0;
    std::string_view line;
    while (lines.Next(start, line)) {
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
  const std::uint32_t size = static_cast<std::uint32_t>(text_file.Size());
  const std::uint32_t gap =
      t == Testament::kOld ? kOldSentinelGap : kNewSentinelGap;
  if (size - last_start > gap) {
    throw TablesError{text_name + ": o último capítulo tem mais de " +
                      std::to_string(gap) + " bytes"};
  }
  table.push_back(last_start + gap);
  // The last chapter, to the end of the file: what its limit is found in.
  std::string last_chapter(size - last_start, '\0');
  if (text_file.ReadAt(last_start, last_chapter.data(), last_chapter.size()) !=
      last_chapter.size()) {
    throw NotReadWhole(text_name);
  }
  *limit = PositionLimitFor(t, last_start, last_chapter);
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
