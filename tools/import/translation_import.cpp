#include "tools/import/translation_import.h"

#include <cctype>

#include "scripture/latin1.h"
#include "scripture/testament.h"
#include "tools/import/composed_check.h"
#include "tools/import/import_error.h"
#include "tools/import/scripture_import.h"
#include "tools/import/source_file.h"
#include "tools/import/source_readers.h"
#include "tools/import/testament_builder.h"
#include "tools/import/translation_folder.h"
#include "tools/import/verse_text.h"
#include "tools/import/zip_archive.h"

namespace orvalia {
namespace {

constexpr struct {
  SourceFormat format;
  const char* name;
} kFormatNames[] = {
    {SourceFormat::kOsis, "osis"},       {SourceFormat::kUsfm, "usfm"},
    {SourceFormat::kZefania, "zefania"}, {SourceFormat::kJson, "json"},
    {SourceFormat::kBlivre, "blivre"},
};

// How many bytes the detection looks at: enough for an XML declaration,
// comments and a document type before the root element.
constexpr std::size_t kSniffSize = 4096;

std::string BookName(const CanonicalBook& book) {
  return Utf8FromLatin1(book.caption_name).bytes();
}

// The 66 books in canonical order, each checked and converted to Latin-1;
// an empty chapter is kept, without verses, and listed in `warnings`.
std::vector<Book> CanonBooks(const SourceBible& source,
                             const std::filesystem::path& input,
                             std::vector<Utf8Text>& warnings) {
  std::vector<Book> books;
  for (const CanonicalBook& canon : GetCanonicalBooks()) {
    const SourceBook* found = nullptr;
    for (const SourceBook& book : source.books) {
      if (book.canon == &canon) found = &book;
    }
    if (found == nullptr) {
      throw ImportError{input.string() + ": falta o livro " + BookName(canon)};
    }
    const int expected = BookChapterCount(canon);
    const int count = static_cast<int>(found->chapters.size());
    if (count != expected) {
      throw ImportError{found->file + ": " + BookName(canon) + " tem " +
                        std::to_string(count) + " capítulos, o programa pede " +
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
        converted.push_back(ConvertVerse(Utf8View(verses[v]), where));
        any = any || !converted.back().empty();
      }
      if (!any) {
        warnings.push_back(
            Utf8Text(BookName(canon) + ' ' + std::to_string(c + 1) +
                     ": capítulo vazio, importado sem versículos"));
      }
      book.chapters.push_back(std::move(converted));
    }
    books.push_back(std::move(book));
  }
  return books;
}

std::string Sniff(const std::filesystem::path& input) {
  return SourceFile(input, kMaxSourceFileSize).Read(kSniffSize);
}

// The format a file's first bytes show; nullopt for none of them. A zip
// archive is looked into by the caller.
std::optional<SourceFormat> FormatOfHead(std::string_view head) {
  std::size_t start = head.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (start < head.size() && (head[start] == ' ' || head[start] == '\t' ||
                                 head[start] == '\r' || head[start] == '\n')) {
    ++start;
  }
  if (head.compare(start, 4, "\\id ") == 0) return SourceFormat::kUsfm;
  if (head.compare(start, 1, "[") == 0) return SourceFormat::kJson;
  if (head.compare(start, 1, "<") != 0) return std::nullopt;
  // The root element's name; the reader checks it again as it parses.
  if (head.find("<osis", start) != std::string_view::npos) {
    return SourceFormat::kOsis;
  }
  if (head.find("<XMLBIBLE", start) != std::string_view::npos) {
    return SourceFormat::kZefania;
  }
  return std::nullopt;
}

bool EndsWith(std::string name, std::string_view suffix) {
  for (char& c : name) c = static_cast<char>(std::tolower(c));
  return name.size() > suffix.size() &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A zip archive's one XML member, when it holds one: a Zefania or OSIS Bible
// downloaded as it was packed.
std::vector<const ZipArchive::Member*> XmlMembers(const ZipArchive& archive) {
  std::vector<const ZipArchive::Member*> found;
  for (const ZipArchive::Member& member : archive.members()) {
    if (EndsWith(member.name, ".xml") || EndsWith(member.name, ".osis")) {
      found.push_back(&member);
    }
  }
  return found;
}

// The source as XML text, from the file or from its archive's one member.
struct XmlSource {
  std::string name;  // for messages
  std::string text;
};
XmlSource ReadXmlSource(const std::filesystem::path& input) {
  std::string text = ReadSourceFile(input);
  if (!IsZipHead(text)) return {input.string(), std::move(text)};
  const ZipArchive archive(input);
  const std::vector<const ZipArchive::Member*> members = XmlMembers(archive);
  if (members.size() > 1) {
    throw ImportError{input.string() + ": o arquivo zip tem " +
                      std::to_string(members.size()) + " documentos XML (" +
                      members[0]->name + ", " + members[1]->name +
                      (members.size() > 2 ? ", ..." : "") +
                      "), talvez uma Bíblia em cada: extraia a que quer e "
                      "importe-a"};
  }
  if (members.empty()) {
    throw ImportError{input.string() + ": o arquivo zip não tem documento XML"};
  }
  const ZipArchive::Member* member = members.front();
  return {archive.Where(*member), archive.Read(*member, kMaxSourceFileSize)};
}

// A usable abbreviation made of what a source calls itself ("ZÜRCHER",
// "BIBLE.SPARV") or of the input's name: accents taken off the letters,
// dots and spaces made dashes, anything else left out; empty when nothing
// is left.
std::string UsableAbbreviation(Utf8View name) {
  // Latin-1 0xC0 to 0xFF without their accents; '\0' for no letter.
  static constexpr char kBase[] =
      "AAAAAAACEEEEIIII\0NOOOOO\0OUUUUY\0\0aaaaaaaceeeeiiii\0nooooo\0ouuuuy\0y";
  std::string out;
  for (const char c : Latin1FromUtf8(name).str()) {
    if (out.size() == kMaxAbbreviationLength) break;
    const auto byte = static_cast<unsigned char>(c);
    const char plain = byte >= 0xC0           ? kBase[byte - 0xC0]
                       : c == '.' || c == ' ' ? '-'
                                              : c;
    if (plain != '\0' && IsValidAbbreviation(std::string(1, plain))) {
      out += plain;
    }
  }
  return out;
}

TranslationDescription Describe(const TranslationImportOptions& options,
                                const TranslationInfo& info) {
  // The user's own is taken as typed, or refused; the source's is made
  // usable, for the user cannot mend it.
  std::string abbreviation = options.abbreviation.value_or("");
  if (!options.abbreviation) {
    abbreviation = UsableAbbreviation(Utf8View(info.abbreviation));
    if (abbreviation.empty()) {
      abbreviation = UsableAbbreviation(FileNameText(options.input.stem()));
    }
    if (abbreviation.empty()) abbreviation = "BIBLIA";
  }
  if (!IsValidAbbreviation(abbreviation)) {
    throw ImportError{"abreviatura \"" + abbreviation + "\": use de 1 a " +
                      std::to_string(kMaxAbbreviationLength) +
                      " letras sem acento (A a Z), algarismos, '-' ou '_' "
                      "(--abreviatura)"};
  }
  TranslationDescription d;
  d.abbreviation = abbreviation;
  d.name =
      ConvertVerse(options.name ? options.name->view() : Utf8View(info.name),
                   "nome (--nome)");
  if (d.name.empty()) d.name = abbreviation;
  if (d.name.size() > kMaxTranslationNameLength) {
    throw ImportError{"nome (--nome): mais de " +
                      std::to_string(kMaxTranslationNameLength) +
                      " caracteres"};
  }
  d.credit = ConvertVerse(
      options.credit ? options.credit->view() : Utf8View(info.credit),
      "crédito (--credito)");
  if (d.credit.size() > kMaxCreditLength) {
    throw ImportError{"crédito (--credito): mais de " +
                      std::to_string(kMaxCreditLength) + " caracteres"};
  }
  return d;
}

// Reads, converts and checks the source; writes the folder when `write`.
TranslationImportResult Run(const TranslationImportOptions& options,
                            bool write) {
  TranslationImportResult result;
  const std::optional<SourceFormat> format =
      options.format ? options.format : DetectSourceFormat(options.input);
  if (!format) {
    throw ImportError{options.input.string() +
                      ": não é uma Bíblia em OSIS, USFM, Zefania ou JSON "
                      "(--formato osis|usfm|zefania|json|blivre)"};
  }
  result.format = *format;
  std::vector<Book> books;
  TranslationInfo info;
  if (*format == SourceFormat::kBlivre) {
    if (!std::filesystem::is_directory(options.input / "books")) {
      throw ImportError{(options.input / "books").string() +
                        ": a pasta não existe"};
    }
    books =
        LoadJsonBooks(options.input, GetCanonicalBooks(), GetTextCorrections());
    info.abbreviation = "BLIVRE";
    info.name = "Bíblia Livre";
    info.credit = ReadJsonAttribution(options.input);
  } else {
    SourceBible source;
    if (*format == SourceFormat::kUsfm) {
      source = ReadUsfm(options.input);
    } else if (*format == SourceFormat::kJson) {
      source =
          ReadJsonBible(options.input.string(), ReadSourceFile(options.input));
    } else {
      XmlSource xml = ReadXmlSource(options.input);
      source = *format == SourceFormat::kOsis
                   ? ReadOsis(xml.name, std::move(xml.text))
                   : ReadZefania(xml.name, std::move(xml.text));
    }
    result.warnings = source.warnings;
    books = CanonBooks(source, options.input, result.warnings);
    info = source.info;
    result.skipped = source.skipped;
  }
  result.description = Describe(options, info);
  CheckComposedTexts(books);
  const TestamentOutput old_out = BuildTestament(books, Testament::kOld);
  const TestamentOutput new_out = BuildTestament(books, Testament::kNew);
  if (!write) {
    result.ok = true;
    return result;
  }
  FolderFiles files = {{TextFileName(Testament::kOld), old_out.text},
                       {TextFileName(Testament::kNew), new_out.text},
                       {CaptionFileName(Testament::kOld), old_out.captions},
                       {CaptionFileName(Testament::kNew), new_out.captions}};
  // The description records what was written: loading refuses files that
  // differ from it.
  TranslationDescription recorded = result.description;
  for (const auto& [name, contents] : files) {
    recorded.files.push_back({name, contents.size(), DataChecksum(contents)});
  }
  files.emplace_back(kTranslationDescriptionFileName,
                     FormatTranslationDescription(recorded));
  WriteTranslationFolder(options.folder, files);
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
  if (!IsZipHead(head)) return FormatOfHead(head);
  const ZipArchive archive(input);
  // An archive of several XML Bibles is taken for XML, and refused as such
  // by name, not searched for USFM books it does not have.
  const std::vector<const ZipArchive::Member*> members = XmlMembers(archive);
  if (!members.empty()) {
    return FormatOfHead(archive.Read(*members.front(), kMaxSourceFileSize)
                            .substr(0, kSniffSize));
  }
  return SourceFormat::kUsfm;
}

TranslationImportResult ImportTranslation(
    const TranslationImportOptions& options) {
  try {
    return Run(options, true);
  } catch (const ImportError& e) {
    TranslationImportResult result;
    result.error = Utf8Text(e.message);
    return result;
  }
}

TranslationImportResult CheckTranslationSource(
    const TranslationImportOptions& options) {
  try {
    return Run(options, false);
  } catch (const ImportError& e) {
    TranslationImportResult result;
    result.error = Utf8Text(e.message);
    return result;
  }
}

}  // namespace orvalia
