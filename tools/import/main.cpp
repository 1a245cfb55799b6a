// orvalia-import [--formato osis|usfm|zefania|blivre] [--nome NOME]
//                [--abreviatura ABREV] [--credito CREDITO] ENTRADA PASTA
//   writes the translation folder PASTA from the Bible ENTRADA.
// orvalia-import SOURCE_DIR DATA_DIR GENERATED_SOURCE
//   the build's import of the Bible JSON source with its generated tables.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/latin1.h"
#include "tools/import/scripture_import.h"
#include "tools/import/translation_import.h"

namespace {

constexpr const char* kUsage =
    "usage: orvalia-import [--formato osis|usfm|zefania|blivre] [--nome NOME]\n"
    "                      [--abreviatura ABREV] [--credito CREDITO] "
    "ENTRADA PASTA\n"
    "       orvalia-import SOURCE_DIR DATA_DIR GENERATED_SOURCE\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int BuildImport(const std::vector<std::string>& args) {
  orvalia::ImportOptions options;
  options.source_dir = args[0];
  options.data_dir = args[1];
  options.generated_source = args[2];
  const orvalia::ImportResult result = orvalia::ImportScripture(options);
  if (!result.ok) {
    std::fprintf(stderr, "orvalia-import: %s\n", result.error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  orvalia::TranslationImportOptions options;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--formato" && has_value) {
      options.format = orvalia::ParseSourceFormat(argv[++i]);
      if (!options.format) return Usage();
    } else if (arg == "--nome" && has_value) {
      options.name = argv[++i];
    } else if (arg == "--abreviatura" && has_value) {
      options.abbreviation = argv[++i];
    } else if (arg == "--credito" && has_value) {
      options.credit = argv[++i];
    } else if (arg.size() > 1 && arg.front() == '-') {
      return Usage();
    } else {
      positional.emplace_back(arg);
    }
  }
  const bool any_option =
      options.format || options.name || options.abbreviation || options.credit;
  if (positional.size() == 3 && !any_option) return BuildImport(positional);
  if (positional.size() != 2) return Usage();

  options.input = positional[0];
  options.folder = positional[1];
  const orvalia::TranslationImportResult result =
      orvalia::ImportTranslation(options);
  if (!result.ok) {
    std::fprintf(stderr, "orvalia-import: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("orvalia-import: %s (%s) imported from %s into %s\n",
              orvalia::Utf8FromLatin1(result.description.name).c_str(),
              result.description.abbreviation.c_str(),
              orvalia::SourceFormatName(result.format),
              options.folder.string().c_str());
  if (!result.skipped.empty()) {
    std::string list;
    for (const std::string& book : result.skipped) {
      list += (list.empty() ? "" : ", ") + book;
    }
    std::printf("orvalia-import: books outside the canon, skipped: %s\n",
                list.c_str());
  }
  return 0;
}
