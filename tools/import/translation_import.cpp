#include "tools/import/translation_import.h"

#include <unistd.h>

#include <fstream>

#include "scripture/latin1.h"
#include "scripture/testament.h"
#include "tools/import/import_error.h"
#include "tools/import/scripture_import.h"
#include "tools/import/source_readers.h"
#include "tools/import/testament_builder.h"
#include "tools/import/verse_text.h"

namespace orvalia {
namespace {

constexpr struct {
  SourceFormat format;
  const char* name;
} kFormatNames[] = {
    {SourceFormat::kOsis, "osis"},
    {SourceFormat::kUsfm, "usfm"},
    {SourceFormat::kZefania, "zefania"},
    {SourceFormat::kBlivre, "blivre"},
};

// How many bytes the detection looks at: enough for an XML declaration,
// comments and a document type before the root element.
constexpr std::size_t kSniffSize = 4096;

int CanonChapterCount(const CanonicalBook& book) {
  const std::span<const CanonicalBook> books =
      GetCanonicalBooks(book.testament);
  const CanonicalBook* next = &book + 1;
  if (next == books.data() + books.size()) {
    return ChapterCount(book.testament) - book.first_chapter;
  }
  return next->first_chapter - book.first_chapter;
}

std::string BookName(const CanonicalBook& book) {
  return Utf8FromLatin1(book.caption_name);
}

// The 66 books in canonical order, each checked and converted to Latin-1.
std::vector<Book> CanonBooks(const SourceBible& source,
                             const std::filesystem::path& input) {
  std::vector<Book> books;
  for (const CanonicalBook& canon : GetCanonicalBooks()) {
    const SourceBook* found = nullptr;
    for (const SourceBook& book : source.books) {
      if (book.canon == &canon) found = &book;
    }
    if (found == nullptr) {
      throw ImportError{input.string() + ": the book " + BookName(canon) +
                        " is missing"};
    }
    const int expected = CanonChapterCount(canon);
    const int count = static_cast<int>(found->chapters.size());
    if (count != expected) {
      throw ImportError{found->file + ": " + BookName(canon) + " has " +
                        std::to_string(count) +
                        " chapters, the program needs " +
                        std::to_string(expected)};
    }
    Book book{&canon, found->file, {}};
    for (int c = 0; c < count; ++c) {
      const std::vector<std::string>& verses = found->chapters[c];
      std::vector<std::string> converted;
      bool any = false;
      for (std::size_t v = 0; v < verses.size(); ++v) {
        const std::string where = found->file + ": " + BookName(canon) + ' ' +
                                  std::to_string(c + 1) + ':' +
                                  std::to_string(v + 1);
        converted.push_back(ConvertVerse(verses[v], where));
        any = any || !converted.back().empty();
      }
      if (!any) {
        throw ImportError{found->file + ": " + BookName(canon) + ' ' +
                          std::to_string(c + 1) + ": empty chapter"};
      }
      book.chapters.push_back(std::move(converted));
    }
    books.push_back(std::move(book));
  }
  return books;
}

std::string Sniff(const std::filesystem::path& input) {
  std::ifstream in(input, std::ios::binary);
  if (!in) throw ImportError{input.string() + ": cannot read the file"};
  std::string head(kSniffSize, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// An abbreviation made from the input's name when the source gives none.
std::string AbbreviationFromName(const std::filesystem::path& input) {
  std::string out;
  for (const char c : input.stem().string()) {
    if (out.size() == kMaxAbbreviationLength) break;
    if (IsValidAbbreviation(std::string(1, c))) out += c;
  }
  return out.empty() ? "BIBLIA" : out;
}

TranslationDescription Describe(const TranslationImportOptions& options,
                                const TranslationInfo& info) {
  const std::string abbreviation =
      options.abbreviation.value_or(info.abbreviation).empty()
          ? AbbreviationFromName(options.input)
          : options.abbreviation.value_or(info.abbreviation);
  if (!IsValidAbbreviation(abbreviation)) {
    throw ImportError{"abbreviation \"" + abbreviation + "\": use 1 to " +
                      std::to_string(kMaxAbbreviationLength) +
                      " letters, digits, '-' or '_' (--abreviatura)"};
  }
  TranslationDescription d;
  d.abbreviation = abbreviation;
  d.name = ConvertVerse(options.name.value_or(info.name), "name (--nome)");
  if (d.name.empty()) d.name = abbreviation;
  if (d.name.size() > kMaxTranslationNameLength) {
    throw ImportError{"name (--nome): longer than " +
                      std::to_string(kMaxTranslationNameLength) +
                      " characters"};
  }
  d.credit = ConvertVerse(options.credit.value_or(info.credit),
                          "credit line (--credito)");
  if (d.credit.size() > kMaxCreditLength) {
    throw ImportError{"credit line (--credito): longer than " +
                      std::to_string(kMaxCreditLength) + " characters"};
  }
  return d;
}

void WriteFile(const std::filesystem::path& path, std::string_view contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  if (!out) throw ImportError{path.string() + ": cannot write"};
}

// Removes a folder on the way out unless told to keep it.
class FolderGuard {
 public:
  explicit FolderGuard(std::filesystem::path path) : path_(std::move(path)) {}
  ~FolderGuard() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  void Release() { path_.clear(); }

 private:
  std::filesystem::path path_;
};

using FolderFiles = std::vector<std::pair<const char*, std::string>>;

// Writes the files into a temporary folder beside `folder` and renames it
// into place, so the folder is either the old one or the complete new one.
// An existing folder is replaced only when it is a translation folder (or
// empty): a mistyped path never costs the user another folder.
void WriteFolder(const std::filesystem::path& folder,
                 const FolderFiles& files) {
  std::filesystem::path target = folder;
  if (target.filename().empty()) target = target.parent_path();
  const std::filesystem::path parent =
      target.has_parent_path() ? target.parent_path() : ".";
  std::error_code error;
  std::filesystem::create_directories(parent, error);
  const bool exists = std::filesystem::exists(target, error);
  if (exists) {
    if (!std::filesystem::is_directory(target, error)) {
      throw ImportError{target.string() + ": exists and is not a folder"};
    }
    if (!std::filesystem::is_empty(target, error) &&
        !std::filesystem::exists(target / kTranslationDescriptionFileName,
                                 error)) {
      throw ImportError{target.string() +
                        ": not a translation folder, left as it is"};
    }
  }
  const std::string suffix = std::to_string(::getpid());
  const std::filesystem::path temp =
      parent / ("." + target.filename().string() + ".novo-" + suffix);
  std::filesystem::remove_all(temp, error);
  if (!std::filesystem::create_directory(temp, error)) {
    throw ImportError{temp.string() + ": cannot create: " + error.message()};
  }
  FolderGuard temp_guard(temp);
  for (const auto& [name, contents] : files) WriteFile(temp / name, contents);

  if (!exists) {
    std::filesystem::rename(temp, target, error);
    if (error) {
      throw ImportError{target.string() +
                        ": cannot create: " + error.message()};
    }
    temp_guard.Release();
    return;
  }
  const std::filesystem::path old =
      parent / ("." + target.filename().string() + ".velho-" + suffix);
  std::filesystem::rename(target, old, error);
  if (error) {
    throw ImportError{target.string() + ": cannot replace: " + error.message()};
  }
  std::filesystem::rename(temp, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::rename(old, target, ignored);
    throw ImportError{target.string() + ": cannot replace: " + error.message()};
  }
  temp_guard.Release();
  std::filesystem::remove_all(old, error);
}

TranslationImportResult Run(const TranslationImportOptions& options) {
  TranslationImportResult result;
  const std::optional<SourceFormat> format =
      options.format ? options.format : DetectSourceFormat(options.input);
  if (!format) {
    throw ImportError{options.input.string() +
                      ": not an OSIS, USFM, Zefania or Bible JSON source "
                      "(--formato osis|usfm|zefania|blivre)"};
  }
  result.format = *format;
  std::vector<Book> books;
  TranslationInfo info;
  if (*format == SourceFormat::kBlivre) {
    if (!std::filesystem::is_directory(options.input / "books")) {
      throw ImportError{(options.input / "books").string() +
                        ": no such folder"};
    }
    books = LoadJsonBooks(options.input, GetCanonicalBooks(),
                          GetTextCorrections());
    info.abbreviation = "BLIVRE";
    info.name = "Bíblia Livre";
    info.credit = ReadJsonAttribution(options.input);
  } else {
    SourceBible source =
        *format == SourceFormat::kOsis      ? ReadOsis(options.input)
        : *format == SourceFormat::kZefania ? ReadZefania(options.input)
                                            : ReadUsfm(options.input);
    books = CanonBooks(source, options.input);
    info = source.info;
    result.skipped = source.skipped;
  }
  result.description = Describe(options, info);
  const TestamentOutput old_out = BuildTestament(books, Testament::kOld);
  const TestamentOutput new_out = BuildTestament(books, Testament::kNew);
  WriteFolder(options.folder,
              {{TextFileName(Testament::kOld), old_out.text},
               {TextFileName(Testament::kNew), new_out.text},
               {CaptionFileName(Testament::kOld), old_out.captions},
               {CaptionFileName(Testament::kNew), new_out.captions},
               {kTranslationDescriptionFileName,
                FormatTranslationDescription(result.description)}});
  result.ok = true;
  return result;
}

}  // namespace

std::optional<SourceFormat> ParseSourceFormat(std::string_view name) {
  for (const auto& entry : kFormatNames) {
    if (name == entry.name) return entry.format;
  }
  return std::nullopt;
}

const char* SourceFormatName(SourceFormat format) {
  for (const auto& entry : kFormatNames) {
    if (entry.format == format) return entry.name;
  }
  return "";
}

std::optional<SourceFormat> DetectSourceFormat(
    const std::filesystem::path& input) {
  std::error_code error;
  if (std::filesystem::is_directory(input, error)) {
    if (std::filesystem::is_directory(input / "books", error)) {
      return SourceFormat::kBlivre;
    }
    return SourceFormat::kUsfm;
  }
  const std::string head = Sniff(input);
  if (head.rfind("PK\x03\x04", 0) == 0) return SourceFormat::kUsfm;
  std::size_t start = head.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  while (start < head.size() && (head[start] == ' ' || head[start] == '\t' ||
                                 head[start] == '\r' || head[start] == '\n')) {
    ++start;
  }
  if (head.compare(start, 4, "\\id ") == 0) return SourceFormat::kUsfm;
  if (head.compare(start, 1, "<") != 0) return std::nullopt;
  // The root element's name; the reader checks it again as it parses.
  if (head.find("<osis", start) != std::string::npos) {
    return SourceFormat::kOsis;
  }
  if (head.find("<XMLBIBLE", start) != std::string::npos) {
    return SourceFormat::kZefania;
  }
  return std::nullopt;
}

TranslationImportResult ImportTranslation(
    const TranslationImportOptions& options) {
  try {
    return Run(options);
  } catch (const ImportError& e) {
    TranslationImportResult result;
    result.error = e.message;
    return result;
  }
}

}  // namespace orvalia
