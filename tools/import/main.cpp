// orvalia-import [--formato osis|usfm|zefania|json|blivre] [--nome NOME]
//                [--abreviatura ABREV] [--credito CREDITO] ENTRADA PASTA
//   writes the translation folder PASTA from the Bible ENTRADA.
// orvalia-import --dados-do-programa FONTE PASTA
//   the build's import of the Bible JSON source into the program's data
//   files and their description (TRADUCAO.TXT, with each file's record).
// Messages are in Portuguese, as the program shows them to its users.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/latin1.h"
#include "scripture/visible_controls.h"
#include "tools/import/scripture_import.h"
#include "tools/import/translation_import.h"

namespace {

constexpr const char* kUsage =
    "uso: orvalia-import [--formato osis|usfm|zefania|json|blivre] [--nome "
    "NOME]\n"
    "                    [--abreviatura ABREV] [--credito CREDITO] "
    "ENTRADA PASTA\n"
    "     orvalia-import --dados-do-programa FONTE PASTA\n"
    "\n"
    "Importa a Bíblia ENTRADA (OSIS, USFM, Zefania, o JSON das coleções "
    "em\n"
    "português ou o da Bíblia Livre; um arquivo, uma pasta ou um arquivo "
    "zip)\n"
    "para a pasta de tradução PASTA.\n"
    "O formato, o nome, a abreviatura e o crédito vêm do próprio arquivo "
    "quando\n"
    "não são dados. Uma PASTA existente só é substituída quando foi escrita\n"
    "por uma importação e guarda essa tradução e nada mais.\n";

constexpr const char* kProgramDataOption = "--dados-do-programa";

// Text from the Bible, its file name or the arguments, for the terminal.
// The one place where the importer's UTF-8 goes out: as bytes for printf's
// arguments, never as its format.
std::string Shown(orvalia::Utf8View utf8) {
  return orvalia::VisibleControls(utf8.bytes(), orvalia::TextEncoding::kUtf8);
}

void ReportFailure(orvalia::Utf8View error) {
  std::fprintf(stderr, "orvalia-import: %s\n", Shown(error).c_str());
}

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int ProgramDataImport(const std::vector<std::string>& args) {
  orvalia::ImportOptions options;
  options.source_dir = args[0];
  options.data_dir = args[1];
  const orvalia::ImportResult result = orvalia::ImportScripture(options);
  if (!result.ok) {
    ReportFailure(result.error);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  orvalia::TranslationImportOptions options;
  std::vector<std::string> positional;
  bool program_data = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--formato" && has_value) {
      options.format = orvalia::ParseSourceFormat(argv[++i]);
      if (!options.format) return Usage();
    } else if (arg == "--nome" && has_value) {
      options.name = orvalia::Utf8Text(orvalia::Utf8View(argv[++i]));
    } else if (arg == "--abreviatura" && has_value) {
      options.abbreviation = argv[++i];
    } else if (arg == "--credito" && has_value) {
      options.credit = orvalia::Utf8Text(orvalia::Utf8View(argv[++i]));
    } else if (arg == kProgramDataOption) {
      program_data = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return Usage();
    } else {
      positional.emplace_back(arg);
    }
  }
  if (positional.size() != 2) return Usage();
  const bool any_option =
      options.format || options.name || options.abbreviation || options.credit;
  if (program_data) return any_option ? Usage() : ProgramDataImport(positional);

  options.input = positional[0];
  options.folder = positional[1];
  const orvalia::TranslationImportResult result =
      orvalia::ImportTranslation(options);
  if (!result.ok) {
    ReportFailure(result.error);
    return 1;
  }
  std::printf(
      "orvalia-import: %s (%s) importada de %s (%s) para %s\n",
      Shown(orvalia::Utf8FromLatin1(result.description.name)).c_str(),
      Shown(orvalia::Utf8FromLatin1(result.description.abbreviation)).c_str(),
      Shown(orvalia::FileNameText(options.input)).c_str(),
      orvalia::SourceFormatName(result.format),
      Shown(orvalia::FileNameText(options.folder)).c_str());
  if (!result.skipped.empty()) {
    orvalia::Utf8Text list;
    for (const orvalia::Utf8Text& book : result.skipped) {
      if (!list.empty()) list += ", ";
      list += book;
    }
    std::printf(
        "orvalia-import: livros fora do cânon e arquivos que não são livros, "
        "deixados de lado: %s\n",
        Shown(list).c_str());
  }
  for (const orvalia::Utf8Text& warning : result.warnings) {
    std::printf("orvalia-import: aviso: %s\n", Shown(warning).c_str());
  }
  return 0;
}
