// `orvalia buscar [--velho | --novo] [-i] [-c] [--cor=QUANDO] TERMO...`:
// lists every verse that holds the term, "Livro C:V texto", the Old
// Testament first; with -c only how many.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/terminal_text.h"
#include "scripture/latin1.h"
#include "search/term_finder.h"
#include "search/text_stream.h"
#include "search/verse_listing.h"

#ifdef _WIN32
#include <io.h>
#define ORVALIA_ISATTY _isatty
#define ORVALIA_FILENO _fileno
#else
#include <unistd.h>
#define ORVALIA_ISATTY isatty
#define ORVALIA_FILENO fileno
#endif

namespace orvalia::cli {
namespace {

constexpr std::string_view kSearchHelp =
    "Uso: orvalia buscar [--velho | --novo] [-i] [-c] [--cor=QUANDO] "
    "[--dados PASTA] TERMO...\n"
    "\n"
    "Lista cada versículo que contém o termo, um por linha, \"Livro C:V "
    "texto\",\n"
    "o Velho Testamento primeiro. As palavras do termo formam uma só frase.\n"
    "\n"
    "  --velho        só o Velho Testamento\n"
    "  --novo         só o Novo Testamento\n"
    "  -i             ignora acentos e maiúsculas (como a busca do programa)\n"
    "  -c             mostra só quantos versículos\n"
    "  --cor=QUANDO   destaca o termo: auto (num terminal), sempre, nunca\n"
    "  --dados PASTA  lê NOVO.DAT e VELHO.DAT dessa pasta\n"
    "\n"
    "Saída: 0 quando algo foi encontrado, 1 quando nada, 2 em erro.\n";

// The escapes grep marks a match with.
constexpr std::string_view kMatchStart = "\x1b[01;31m\x1b[K";
constexpr std::string_view kMatchEnd = "\x1b[m\x1b[K";

enum class Colour { kAuto, kAlways, kNever };

struct SearchOptions {
  bool old_testament = false;
  bool new_testament = false;
  bool folded = false;
  bool count_only = false;
  Colour colour = Colour::kAuto;
  std::optional<std::filesystem::path> data_folder;
  std::string term;  // Latin-1
};

bool StandardOutputIsTerminal() {
  if (ORVALIA_ISATTY(ORVALIA_FILENO(stdout)) == 0) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) != "dumb";
}

std::optional<Colour> ParseColour(std::string_view when) {
  if (when == "auto") return Colour::kAuto;
  if (when == "sempre" || when == "always") return Colour::kAlways;
  if (when == "nunca" || when == "never") return Colour::kNever;
  return std::nullopt;
}

// Nullopt after reporting an error; `help` set when help was printed.
std::optional<SearchOptions> ParseOptions(const Arguments& arguments,
                                          bool& help) {
  SearchOptions options;
  std::vector<std::string> words;
  bool options_end = false;
  for (std::size_t i = 0; i < arguments.size();) {
    const std::string_view argument = arguments[i];
    const bool option =
        !options_end && argument.size() > 1 && argument.front() == '-';
    if (!option) {
      const std::optional<std::string> word = ArgumentToLatin1(argument);
      if (!word) {
        ReportError(
            "o termo contém caracteres que não existem no texto"_latin1);
        return std::nullopt;
      }
      words.push_back(*word);
      ++i;
      continue;
    }
    bool error = false;
    if (TakeDataOption(arguments, i, options.data_folder, error)) {
      if (error) return std::nullopt;
      continue;
    }
    ++i;
    if (argument == "--") {
      options_end = true;
    } else if (argument == "--help" || argument == "-h") {
      help = true;
      return std::nullopt;
    } else if (argument == "--velho") {
      options.old_testament = true;
    } else if (argument == "--novo") {
      options.new_testament = true;
    } else if (argument == "--cor" || argument == "--color") {
      options.colour = Colour::kAuto;
    } else if (argument.starts_with("--cor=") ||
               argument.starts_with("--color=")) {
      const std::optional<Colour> colour =
          ParseColour(argument.substr(argument.find('=') + 1));
      if (!colour) {
        ReportError("--cor aceita auto, sempre ou nunca");
        return std::nullopt;
      }
      options.colour = *colour;
    } else if (argument.size() >= 2 && argument[1] != '-' &&
               argument.find_first_not_of("ic", 1) == std::string_view::npos) {
      // -i, -c, -ic, -ci
      if (argument.find('i') != std::string_view::npos) options.folded = true;
      if (argument.find('c') != std::string_view::npos) {
        options.count_only = true;
      }
    } else {
      ReportError("opção desconhecida: "_latin1 +
                  ArgumentToLatin1(argument).value_or("?") +
                  " (veja orvalia buscar --help)");
      return std::nullopt;
    }
  }
  for (const std::string& word : words) {
    if (!options.term.empty()) options.term += ' ';
    options.term += word;
  }
  if (options.term.empty()) {
    ReportError("falta o termo (veja orvalia buscar --help)");
    return std::nullopt;
  }
  for (char c : options.term) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      ReportError(
          "o termo não pode ter quebras de linha nem tabulações"_latin1);
      return std::nullopt;
    }
  }
  if (!options.old_testament && !options.new_testament) {
    options.old_testament = options.new_testament = true;
  }
  return options;
}

// The whole testament file; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  FileHandle file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes;
  char block[64 * 1024];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
    bytes.append(block, got);
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

// "Livro C:V texto", the matches marked when `colour`.
void PrintHit(const VerseHit& hit, const TermFinder& finder,
              std::size_t term_length, bool colour, Output& out) {
  out.Latin1(hit.book->caption_name);
  out.Utf8(" " + std::to_string(hit.chapter) + ":" + std::to_string(hit.verse) +
           " ");
  if (!colour) {
    out.Latin1(hit.text);
  } else {
    std::size_t done = 0;
    ForEachMatch(hit.text, finder, term_length,
                 [&](std::size_t at, std::size_t length) {
                   out.Latin1(hit.text.substr(done, at - done));
                   out.Utf8(kMatchStart);
                   out.Latin1(hit.text.substr(at, length));
                   out.Utf8(kMatchEnd);
                   done = at + length;
                 });
    out.Latin1(hit.text.substr(done));
  }
  out.Utf8("\n");
}

}  // namespace

int RunSearch(const Arguments& arguments) {
  bool help = false;
  const std::optional<SearchOptions> options = ParseOptions(arguments, help);
  if (help) {
    Output out(stdout);
    out.Utf8(kSearchHelp);
    return kFound;
  }
  if (!options) return kError;
  const std::optional<std::filesystem::path> folder =
      ChooseDataFolder(options->data_folder);
  if (!folder) return kError;

  const TermFinder finder(options->term, options->folded);
  const bool colour =
      options->colour == Colour::kAlways ||
      (options->colour == Colour::kAuto && StandardOutputIsTerminal());
  Output out(stdout);
  long count = 0;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    if (!(t == Testament::kOld ? options->old_testament
                               : options->new_testament)) {
      continue;
    }
    const std::filesystem::path path = *folder / TextFileName(t);
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file) {
      out.Flush();
      ReportError("não foi possível ler "_latin1 +
                  Latin1FromUtf8(path.string()));
      return kError;
    }
    count += ListVerses(
        *file, t, GetChapterTable(t), finder, [&](const VerseHit& hit) {
          if (!options->count_only) {
            PrintHit(hit, finder, options->term.size(), colour, out);
          }
        });
  }
  if (options->count_only) out.Utf8(std::to_string(count) + "\n");
  return count > 0 ? kFound : kNothingFound;
}

}  // namespace orvalia::cli
