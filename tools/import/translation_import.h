// Turns a Bible the user owns (OSIS, USFM, Zefania, or the Bible JSON
// layout) into a translation folder: the four data files the program reads
// and TRADUCAO.TXT, written whole or not at all.
#ifndef ORVALIA_TOOLS_IMPORT_TRANSLATION_IMPORT_H_
#define ORVALIA_TOOLS_IMPORT_TRANSLATION_IMPORT_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/encoded_text.h"
#include "translation/translation_description.h"

namespace orvalia {

enum class SourceFormat { kOsis, kUsfm, kZefania, kJson, kBlivre };

// "osis", "usfm", "zefania", "json", "blivre".
std::optional<SourceFormat> ParseSourceFormat(std::string_view name);
const char* SourceFormatName(SourceFormat format);

struct TranslationImportOptions {
  std::filesystem::path input;         // a file, a folder or a zip archive
  std::filesystem::path folder;        // the translation folder to write
  std::optional<SourceFormat> format;  // found from the content when unset
  // Each replaces what the source's header says.
  std::optional<Utf8Text> name;
  std::optional<std::string> abbreviation;  // ASCII letters, digits, - and _
  std::optional<Utf8Text> credit;
};

struct TranslationImportResult {
  bool ok = false;
  Utf8Text error;  // one line naming the file, and book and chapter or
                   // line, in Portuguese
  SourceFormat format = SourceFormat::kOsis;
  std::vector<Utf8Text> skipped;  // books outside the canon, as named
  // What was imported but deserves a look: one line each, naming book,
  // chapter and verse.
  std::vector<Utf8Text> warnings;
  TranslationDescription description;
};

// The format of `input`, from its content; nullopt when it is none of them.
std::optional<SourceFormat> DetectSourceFormat(
    const std::filesystem::path& input);

// Accepts exactly the 66 books of the canon with the program's chapter
// counts; books outside it are skipped and listed. On any refusal nothing
// is written and an existing folder stays as it was.
TranslationImportResult ImportTranslation(
    const TranslationImportOptions& options);

// Everything ImportTranslation does but write: the description the source
// gives (name, abbreviation and credit, Latin-1, with `options`' own where
// set), or the reason it would be refused. `options.folder` is not used.
TranslationImportResult CheckTranslationSource(
    const TranslationImportOptions& options);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_TRANSLATION_IMPORT_H_
