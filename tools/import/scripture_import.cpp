#include "tools/import/scripture_import.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/latin1.h"
#include "tools/import/generated_source.h"

namespace orvalia {
namespace {

// Thrown inside the import and turned into the one-line error of the result.
struct ImportError {
  std::string message;
};

std::string Where(const CanonicalBook& book, int chapter, int verse) {
  std::string where = Utf8FromLatin1(book.caption_name) + ' ' +
                      std::to_string(chapter) + ':' + std::to_string(verse);
  return where;
}

// Decodes one UTF-8 character at text[i], advancing i; nullopt when the bytes
// are not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  if (lead >= 0x80 && lead < 0xC0) return std::nullopt;
  const std::size_t extra = lead < 0x80    ? 0
                            : lead >= 0xF0 ? 3
                            : lead >= 0xE0 ? 2
                                           : 1;
  if (i + extra >= text.size()) return std::nullopt;
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// One verse as the data files hold it: Latin-1 on one line, no-break spaces
// and line breaks as spaces, runs of spaces collapsed, none at either end,
// typographic quotes and the en dash as their ASCII forms.
std::string ConvertVerse(std::string_view utf8, const std::string& where) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::optional<char32_t> cp = NextCodePoint(utf8, i);
    if (!cp) throw ImportError{where + ": text is not valid UTF-8"};
    char c;
    switch (*cp) {
      case U'\u00A0':
      case U'\n':
      case U'\r':
      case U'\t':
        c = ' ';
        break;
      case U'\u201C':
      case U'\u201D':
        c = '"';
        break;
      case U'\u2018':
      case U'\u2019':
        c = '\'';
        break;
      case U'\u2013':
        c = '-';
        break;
      default:
        // Other control characters would end a text early (zero) or a search
        // scan (Ctrl-Z), so they are refused like any unmapped character.
        if (*cp > 0xFF || *cp < 0x20 || *cp == 0x7F) {
          char code[16];
          std::snprintf(code, sizeof code, "U+%04X",
                        static_cast<unsigned>(*cp));
          throw ImportError{where + ": character " + code +
                            " has no Latin-1 form"};
        }
        c = static_cast<char>(*cp);
    }
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string DisplayPath(const std::filesystem::path& path) {
  return path.string();
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ImportError{DisplayPath(path) + ": cannot read the book file"};
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw ImportError{DisplayPath(path) + ": malformed JSON: " + e.what()};
  }
}

// The corrections of the source text, each to be used exactly once.
class Corrections {
 public:
  explicit Corrections(std::span<const TextCorrection> table)
      : table_(table), used_(table.size(), false) {}

  // The verse to convert: the source's, or the source with its note cut
  // out when a correction names this verse and finds the text it expects.
  std::string Apply(const CanonicalBook& book, int chapter, int verse,
                    std::string source, const std::string& where) {
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const TextCorrection& c = table_[i];
      if (std::string_view(c.book) != book.source_name ||
          c.chapter != chapter || c.verse != verse) {
        continue;
      }
      const std::size_t at = source.find(c.cut_at);
      if (VerseFingerprint(source) != c.source || at == std::string::npos ||
          c.cut_length > source.size() - at) {
        throw ImportError{where +
                          ": the verse is not the text its correction "
                          "expects; the source has changed, review the "
                          "correction"};
      }
      used_[i] = true;
      return source.erase(at, c.cut_length);
    }
    return source;
  }

  // Every correction must have found its verse.
  void CheckAllUsed() const {
    for (std::size_t i = 0; i < table_.size(); ++i) {
      if (used_[i]) continue;
      const TextCorrection& c = table_[i];
      throw ImportError{std::string("correction of ") + c.book + ' ' +
                        std::to_string(c.chapter) + ':' +
                        std::to_string(c.verse) +
                        ": no such verse in the source"};
    }
  }

 private:
  std::span<const TextCorrection> table_;
  std::vector<bool> used_;
};

// An editorial note left in a verse would show as part of the text.
void CheckNoNoteMarker(std::string_view verse, const std::string& where) {
  for (std::string_view marker : GetNoteMarkers()) {
    if (verse.find(marker) != std::string_view::npos) {
      throw ImportError{where + ": the verse holds the note marker \"" +
                        std::string(marker) + "\"; add a correction for it"};
    }
  }
}

// Each book: an array of chapters, each an array of verse strings.
Book LoadBook(const std::filesystem::path& source_dir,
              const CanonicalBook& canon, Corrections& corrections) {
  const std::filesystem::path path =
      source_dir / "books" / (std::string(canon.source_name) + ".json");
  const nlohmann::json json = ReadJson(path);
  const std::string file = DisplayPath(path);
  if (!json.is_array() || json.empty()) {
    throw ImportError{file + ": expected an array of chapters"};
  }
  Book book{&canon, {}};
  for (std::size_t c = 0; c < json.size(); ++c) {
    const nlohmann::json& chapter = json[c];
    if (!chapter.is_array() || chapter.empty()) {
      throw ImportError{file + ": " + Utf8FromLatin1(canon.caption_name) + ' ' +
                        std::to_string(c + 1) +
                        ": expected an array of verses"};
    }
    std::vector<std::string> verses;
    for (std::size_t v = 0; v < chapter.size(); ++v) {
      const std::string where =
          file + ": " +
          Where(canon, static_cast<int>(c + 1), static_cast<int>(v + 1));
      if (!chapter[v].is_string()) {
        throw ImportError{where + ": verse is not a string"};
      }
      std::string verse =
          ConvertVerse(corrections.Apply(canon, static_cast<int>(c + 1),
                                         static_cast<int>(v + 1),
                                         chapter[v].get<std::string>(), where),
                       where);
      CheckNoNoteMarker(verse, where);
      verses.push_back(std::move(verse));
    }
    book.chapters.push_back(std::move(verses));
  }
  return book;
}

// A testament's two files and its table, built in memory.
struct TestamentOutput {
  std::string text;      // the .DAT file
  std::string captions;  // the .IDX file
  std::vector<std::uint32_t> table;
  std::uint32_t position_limit = 0;
};

// The search's position limit: `distance` into the last chapter, which
// starts at `last_start` and runs to the end of `text`. A last chapter
// shorter than that would put the limit past the end of the file, where it
// could never stop a scan; the start of the chapter's last line is taken
// then, the nearest point to the end that still lies inside it.
std::uint32_t PositionLimit(const std::string& text, std::uint32_t last_start,
                            std::uint32_t distance) {
  if (last_start + distance < text.size()) return last_start + distance;
  if (text.size() < 4) return last_start;
  // Every line ends in CR LF: the last line starts after the one before.
  const std::size_t before_last_end = text.rfind("\r\n", text.size() - 3);
  if (before_last_end == std::string::npos || before_last_end < last_start) {
    return last_start;
  }
  return static_cast<std::uint32_t>(before_last_end + 2);
}

TestamentOutput BuildTestament(const std::vector<Book>& books, Testament t,
                               const std::filesystem::path& source_dir) {
  TestamentOutput out;
  for (const Book& book : books) {
    if (book.canon->testament != t) continue;
    if (static_cast<int>(out.table.size()) != book.canon->first_chapter) {
      throw ImportError{
          DisplayPath(source_dir / "books" / book.canon->source_name) +
          ".json: the book starts at chapter " +
          std::to_string(out.table.size()) + " of its testament, expected " +
          std::to_string(book.canon->first_chapter)};
    }
    for (std::size_t c = 0; c < book.chapters.size(); ++c) {
      const std::string caption =
          std::string(book.canon->caption_name) + ' ' + std::to_string(c + 1);
      const std::string where =
          DisplayPath(source_dir / "books" / book.canon->source_name) +
          ".json: " + Utf8FromLatin1(caption);
      if (caption.size() > kMaxCaptionLength) {
        throw ImportError{where + ": caption longer than " +
                          std::to_string(kMaxCaptionLength) + " characters"};
      }
      std::string chapter = caption + "\r\n";
      for (std::size_t v = 0; v < book.chapters[c].size(); ++v) {
        chapter += std::to_string(v + 1) + ' ' + book.chapters[c][v] + "\r\n";
      }
      if (chapter.size() + 1 > kChapterTextBufferSize) {
        throw ImportError{where + ": chapter of " +
                          std::to_string(chapter.size()) +
                          " bytes does not fit the " +
                          std::to_string(kChapterTextBufferSize) +
                          "-byte chapter buffer with its terminating zero"};
      }
      out.table.push_back(static_cast<std::uint32_t>(out.text.size()));
      out.text += chapter;
      out.captions += caption + "\r\n";
    }
  }
  if (out.table.empty()) return out;
  const std::uint32_t last_start = out.table.back();
  const std::uint32_t last_length =
      static_cast<std::uint32_t>(out.text.size()) - last_start;
  const bool old = t == Testament::kOld;
  const std::uint32_t gap = old ? kOldSentinelGap : kNewSentinelGap;
  if (last_length > gap) {
    throw ImportError{std::string(old ? "Old" : "New") +
                      " Testament: the last chapter has " +
                      std::to_string(last_length) +
                      " bytes, more than the end sentinel allows (" +
                      std::to_string(gap) + ")"};
  }
  out.table.push_back(last_start + gap);
  out.position_limit = PositionLimit(
      out.text, last_start,
      old ? kOldPositionLimitDistance : kNewPositionLimitDistance);
  return out;
}

// Writes every file under a temporary name first and renames them only when
// all are complete, so a failure never leaves half a file or a mixed set.
class AtomicFileSet {
 public:
  ~AtomicFileSet() {
    for (const auto& [temp, final_path] : files_) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
    }
  }

  void Write(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid());
    files_.emplace_back(temp, path);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out) throw ImportError{DisplayPath(path) + ": cannot write"};
  }

  void Commit() {
    for (const auto& [temp, final_path] : files_) {
      std::error_code error;
      std::filesystem::rename(temp, final_path, error);
      if (error) {
        throw ImportError{DisplayPath(final_path) +
                          ": cannot replace: " + error.message()};
      }
    }
    files_.clear();
  }

 private:
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> files_;
};

ImportResult Run(const ImportOptions& options) {
  if (!std::filesystem::is_directory(options.source_dir / "books")) {
    throw ImportError{DisplayPath(options.source_dir / "books") +
                      ": no such folder (set ORVALIA_SCRIPTURE_SOURCE)"};
  }
  std::vector<Book> books;
  Corrections corrections(options.corrections);
  for (const CanonicalBook& canon : options.books) {
    books.push_back(LoadBook(options.source_dir, canon, corrections));
  }
  corrections.CheckAllUsed();
  const TestamentOutput old_out =
      BuildTestament(books, Testament::kOld, options.source_dir);
  const TestamentOutput new_out =
      BuildTestament(books, Testament::kNew, options.source_dir);

  const int old_count = static_cast<int>(old_out.table.size()) - 1;
  const int new_count = static_cast<int>(new_out.table.size()) - 1;
  if (old_count != options.old_chapter_count ||
      new_count != options.new_chapter_count) {
    throw ImportError{DisplayPath(options.source_dir) + ": " +
                      std::to_string(std::max(old_count, 0)) + " Old and " +
                      std::to_string(std::max(new_count, 0)) +
                      " New Testament chapters, expected " +
                      std::to_string(options.old_chapter_count) + " and " +
                      std::to_string(options.new_chapter_count)};
  }
  GeneratedTables tables{old_out.table, new_out.table, old_out.position_limit,
                         new_out.position_limit};
  const std::string source = GenerateSource(tables, books);

  std::error_code error;
  std::filesystem::create_directories(options.data_dir, error);
  if (!options.generated_source.parent_path().empty()) {
    std::filesystem::create_directories(options.generated_source.parent_path(),
                                        error);
  }
  AtomicFileSet files;
  files.Write(options.data_dir / TextFileName(Testament::kOld), old_out.text);
  files.Write(options.data_dir / TextFileName(Testament::kNew), new_out.text);
  files.Write(options.data_dir / CaptionFileName(Testament::kOld),
              old_out.captions);
  files.Write(options.data_dir / CaptionFileName(Testament::kNew),
              new_out.captions);
  files.Write(options.generated_source, source);
  files.Commit();
  return ImportResult{true, {}};
}

}  // namespace

ImportResult ImportScripture(const ImportOptions& options) {
  try {
    return Run(options);
  } catch (const ImportError& e) {
    return ImportResult{false, e.message};
  }
}

}  // namespace orvalia
