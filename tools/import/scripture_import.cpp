/*
 * Imports the Bible text by loading each canonical book's JSON file and converting its verses into
 * two testament outputs, then writing them as data files. Each verse is first passed through the
 * shared Corrections table and converted, and it must then hold no editorial note marker. Run does
 * all loading and checking (chapter counts, composed texts) before writing anything. AtomicFileSet
 * then writes every file under a temporary name and renames them only once all writes have
 * succeeded. Every failure travels as an ImportError, and ImportScripture turns it into an
 * ImportResult.
 */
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
#include <utility>
#include <vector>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/latin1.h"
#include "tools/import/composed_check.h"
#include "tools/import/import_error.h"
#include "tools/import/testament_builder.h"
#include "tools/import/verse_text.h"
#include "translation/translation_description.h"

namespace orvalia {
namespace {

// Latin-1 caption converted to UTF-8, so chapter 3, verse 16 gives "<caption> 3:16".
std::string Where(const CanonicalBook& book, int chapter, int verse) {
  std::string where = Utf8FromLatin1(book.caption_name).bytes() + ' ' +
                      std::to_string(chapter) + ':' + std::to_string(verse);
  return where;
}

std::string DisplayPath(const std::filesystem::path& path) {
  return path.string();
}

// Both an unopenable file and a parse error become an ImportError that names the path.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw ImportError{DisplayPath(path) + ": não foi possível ler o livro"};
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw ImportError{DisplayPath(path) + ": JSON malformado: " + e.what()};
  }
}

// The corrections of the source text, each to be used exactly once.
class Corrections {
 public:
  // Keeps only a view of the table, so the table must outlive this object; used_ has one flag per
  // entry.
  explicit Corrections(std::span<const TextCorrection> table)
      : table_(table), used_(table.size(), false) {}

  // The verse to convert: the source's, or the source with its note cut
  // out when a correction names this verse and finds the text it expects.
  std::string Apply(const CanonicalBook& book, int chapter, int verse,
                    std::string source, const std::string& where) {
    // The scan returns at the first entry that names the verse, so a second entry for the same
    // verse is never marked used and later fails CheckAllUsed.
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const TextCorrection& c = table_[i];
      if (std::string_view(c.book) != book.source_name ||
          c.chapter != chapter || c.verse != verse) {
        continue;
      }
      // The three checks run in order, so size - at is computed only when cut_at was found.
      // Writing the bound as a subtraction means it cannot overflow: in a 40-byte verse with the
      // cut found at 30, cut_length may be at most 10.
      const std::size_t at = source.find(c.cut_at);
      if (VerseFingerprint(source) != c.source || at == std::string::npos ||
          c.cut_length > source.size() - at) {
        throw ImportError{where +
                          ": o versículo não é o texto que a sua correção "
                          "espera; o texto mudou, revise a correção"};
      }
      used_[i] = true;
      // Removes cut_length bytes starting at the first occurrence of cut_at.
      return source.erase(at, c.cut_length);
    }
    return source;
  }

  // Every correction must have found its verse.
  void CheckAllUsed() const {
    // Reports only the first unused correction, by the book name of the source.
    for (std::size_t i = 0; i < table_.size(); ++i) {
      if (used_[i]) continue;
      const TextCorrection& c = table_[i];
      throw ImportError{std::string("correção de ") + c.book + ' ' +
                        std::to_string(c.chapter) + ':' +
                        std::to_string(c.verse) +
                        ": o texto não tem esse versículo"};
    }
  }

 private:
  std::span<const TextCorrection> table_;
  std::vector<bool> used_;
};

// An editorial note left in a verse would show as part of the text.
void CheckNoNoteMarker(std::string_view verse, const std::string& where) {
  // This runs on the converted verse after corrections, so a note that a correction removed
  // passes.
  for (std::string_view marker : GetNoteMarkers()) {
    if (verse.find(marker) != std::string_view::npos) {
      throw ImportError{where + ": o versículo contém a marca de nota \"" +
                        std::string(marker) + "\"; acrescente uma correção"};
    }
  }
}

// Each book: an array of chapters, each an array of verse strings.
Book LoadBook(const std::filesystem::path& source_dir,
              const CanonicalBook& canon, Corrections& corrections) {
  // e.g. source_dir/books/<source_name>.json.
  const std::filesystem::path path =
      source_dir / "books" / (std::string(canon.source_name) + ".json");
  const nlohmann::json json = ReadJson(path);
  const std::string file = DisplayPath(path);
  // An empty top-level array is refused just as a non-array is.
  if (!json.is_array() || json.empty()) {
    throw ImportError{file + ": esperava-se uma lista de capítulos"};
  }
  // Holds a pointer to canon, so the canonical book must outlive the returned Book.
  Book book{&canon, file, {}};
  for (std::size_t c = 0; c < json.size(); ++c) {
    const nlohmann::json& chapter = json[c];
    if (!chapter.is_array() || chapter.empty()) {
      throw ImportError{
          file + ": " + Utf8FromLatin1(canon.caption_name).bytes() + ' ' +
          std::to_string(c + 1) + ": esperava-se uma lista de versículos"};
    }
    std::vector<std::string> verses;
    for (std::size_t v = 0; v < chapter.size(); ++v) {
      // Indices count from 0 but messages count from 1: c = 0 and v = 2 give chapter 1, verse 3.
      const std::string where =
          file + ": " +
          Where(canon, static_cast<int>(c + 1), static_cast<int>(v + 1));
      if (!chapter[v].is_string()) {
        throw ImportError{where + ": o versículo não é um texto"};
      }
      // The correction applies to the raw source text before conversion, so corrections are
      // written against the source's own wording.
      std::string verse = ConvertVerse(
          Utf8View(corrections.Apply(canon, static_cast<int>(c + 1),
                                     static_cast<int>(v + 1),
                                     chapter[v].get<std::string>(), where)),
          where);
      CheckNoNoteMarker(verse, where);
      verses.push_back(std::move(verse));
    }
    book.chapters.push_back(std::move(verses));
  }
  return book;
}

// Writes every file under a temporary name first and renames them only when
// all are complete, so a failure never leaves half a file or a mixed set.
class AtomicFileSet {
 public:
  // Removes each temporary still listed, ignoring errors so the destructor never throws. After a
  // successful Commit the list is empty, and after a failure the final files are left as they
  // were.
  ~AtomicFileSet() {
    for (const auto& [temp, final_path] : files_) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
    }
  }

  void Write(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temp = path;
    // A file named X.DAT is written first as X.DAT.tmp-<pid>, so concurrent runs do not share a
    // temporary.
    temp += ".tmp-" + std::to_string(::getpid());
    // Recorded before opening, so even a partly written temporary is removed by the destructor.
    files_.emplace_back(temp, path);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing before the test makes a failed flush count as a failed write.
    out.close();
    if (!out)
      throw ImportError{DisplayPath(path) + ": não foi possível gravar"};
  }

  // Each temporary is renamed over its final name in the order it was written. If a rename fails,
  // the destructor still removes the temporaries that were not renamed.
  void Commit() {
    for (const auto& [temp, final_path] : files_) {
      std::error_code error;
      std::filesystem::rename(temp, final_path, error);
      if (error) {
        throw ImportError{DisplayPath(final_path) +
                          ": não foi possível substituir: " + error.message()};
      }
    }
    files_.clear();
  }

 private:
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> files_;
};

// Every check that can refuse the import runs before the first write.
ImportResult Run(const ImportOptions& options) {
  if (!std::filesystem::is_directory(options.source_dir / "books")) {
    throw ImportError{DisplayPath(options.source_dir / "books") +
                      ": a pasta não existe (defina ORVALIA_SCRIPTURE_SOURCE)"};
  }
  std::vector<Book> books =
      LoadJsonBooks(options.source_dir, options.books, options.corrections);
  const TestamentOutput old_out = BuildTestament(books, Testament::kOld);
  const TestamentOutput new_out = BuildTestament(books, Testament::kNew);

  // Each table holds one entry more than the chapters it indexes; an empty table gives -1, which
  // the message shows as 0.
  const int old_count = static_cast<int>(old_out.table.size()) - 1;
  const int new_count = static_cast<int>(new_out.table.size()) - 1;
  if (old_count != options.old_chapter_count ||
      new_count != options.new_chapter_count) {
    throw ImportError{DisplayPath(options.source_dir) + ": " +
                      std::to_string(std::max(old_count, 0)) +
                      " capítulos no Velho e " +
                      std::to_string(std::max(new_count, 0)) +
                      " no Novo Testamento, esperados " +
                      std::to_string(options.old_chapter_count) + " e " +
                      std::to_string(options.new_chapter_count)};
  }
  CheckComposedTexts(books);

  std::error_code error;
  // The error is ignored here. An unusable folder shows up in Write, which fails to open its
  // temporary and throws.
  std::filesystem::create_directories(options.data_dir, error);
  const std::pair<const char*, std::string_view> data_files[] = {
      {TextFileName(Testament::kOld), old_out.text},
      {TextFileName(Testament::kNew), new_out.text},
      {CaptionFileName(Testament::kOld), old_out.captions},
      {CaptionFileName(Testament::kNew), new_out.captions}};
  // The program's own data is described as an imported translation is, so
  // that loading refuses files that differ from what was written here.
  TranslationDescription description = BuiltInDescription();
  AtomicFileSet files;
  for (const auto& [name, contents] : data_files) {
    files.Write(options.data_dir / name, contents);
    // Size and checksum come from the same bytes just written, so the description matches the
    // files exactly.
    description.files.push_back(
        {name, contents.size(), DataChecksum(contents)});
  }
  // The description is part of the same set, so it is replaced only together with the data it
  // describes.
  files.Write(options.data_dir / kTranslationDescriptionFileName,
              FormatTranslationDescription(description));
  files.Commit();
  return ImportResult{true, {}};
}

}  // namespace

// A single Corrections object is shared by all books, in canon order. Unused corrections are
// checked only after the last book, because any entry may name any book.
std::vector<Book> LoadJsonBooks(const std::filesystem::path& source_dir,
                                std::span<const CanonicalBook> canon,
                                std::span<const TextCorrection> corrections) {
  std::vector<Book> books;
  Corrections pending(corrections);
  for (const CanonicalBook& book : canon) {
    books.push_back(LoadBook(source_dir, book, pending));
  }
  pending.CheckAllUsed();
  return books;
}

std::string ReadJsonAttribution(const std::filesystem::path& source_dir) {
  // A missing metadata.json throws through ReadJson; a file without a string "attribution" gives
  // "".
  const nlohmann::json json = ReadJson(source_dir / "metadata.json");
  if (json.is_object() && json.contains("attribution") &&
      json["attribution"].is_string()) {
    return json["attribution"].get<std::string>();
  }
  return {};
}

// Only ImportError is turned into a result; any other exception still propagates to the caller.
ImportResult ImportScripture(const ImportOptions& options) {
  try {
    return Run(options);
  } catch (const ImportError& e) {
    return ImportResult{false, Utf8Text(e.message)};
  }
}

}  // namespace orvalia
