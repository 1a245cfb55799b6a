// `orvalia buscar [--velho | --novo] [-i] [-c] [--cor=QUANDO] TERMO...`:
// lists every verse that holds the term, "Livro C:V texto", the Old
// Testament first; with -c only how many.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/terminal_text.h"
#include "scripture/data_file.h"
#include "scripture/latin1.h"
#include "scripture/scripture_tables.h"
#include "search/term_finder.h"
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

constexpr Utf8View kSearchHelp =
    "Uso: orvalia buscar [--velho | --novo] [-i] [-c] [--cor=QUANDO] [--cru] "
    "[--dados PASTA | --traducao ABREV] TERMO...\n"
    "\n"
    "Lista cada versículo que contém o termo, um por linha, \"Livro C:V "
    "texto\",\n"
    "o Velho Testamento primeiro. As palavras do termo formam uma só frase.\n"
    "\n"
    "  --velho           só o Velho Testamento\n"
    "  --novo            só o Novo Testamento\n"
    "  -i                ignora acentos e maiúsculas (como a busca do "
    "programa)\n"
    "  -c                mostra só quantos versículos\n"
    "  --cor=QUANDO      destaca o termo: auto (num terminal), sempre, nunca\n"
    "  --cru             caracteres de controle do texto tal como estão, só\n"
    "                    quando a saída não é um terminal\n"
    "  --dados PASTA     lê NOVO.DAT e VELHO.DAT dessa pasta\n"
    "  --traducao ABREV  lê a tradução importada ou instalada dessa "
    "abreviatura\n"
    "                    (sem distinguir maiúsculas)\n"
    "\n"
    "Saída: 0 quando algo foi encontrado, 1 quando nada, 2 em erro.\n";

// The escapes grep marks a match with.
constexpr Utf8View kMatchStart = "\x1b[01;31m\x1b[K";
constexpr Utf8View kMatchEnd = "\x1b[m\x1b[K";

enum class Colour { kAuto, kAlways, kNever };

struct SearchOptions {
  bool old_testament = false;
  bool new_testament = false;
  bool folded = false;
  bool count_only = false;
  bool raw = false;
  Colour colour = Colour::kAuto;
  DataChoice data;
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
                                          const UserEnvironment& env,
                                          bool& help) {
  SearchOptions options;
  options.data.user = env;
  std::vector<std::string> words;
  bool options_end = false;
  for (std::size_t i = 0; i < arguments.size();) {
    const std::string_view argument = arguments[i];
    const bool option =
        !options_end && argument.size() > 1 && argument.front() == '-';
    if (!option) {
      const std::optional<std::string> word =
          ArgumentToLatin1(Utf8View(argument));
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
    if (TakeDataOption(arguments, i, options.data, error)) {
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
    } else if (argument == kRawOption) {
      options.raw = true;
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
                  ArgumentToLatin1(Utf8View(argument)).value_or("?") +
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

// Lists the verses of one testament file that hold the term, reading the
// file a piece at a time, each piece cut after its last line end; nullopt
// when the file cannot be read.
std::optional<long> ListFile(
    const std::filesystem::path& path, Testament t, ChapterTable table,
    const TermFinder& finder,
    const std::function<void(const VerseHit&)>& on_hit) {
  // A regular file only, read no further than its size when opened: a FIFO
  // or a device in its place cannot make the search hang or spin.
  DataFile file;
  if (!file.Open(path)) return std::nullopt;
  // Not cleared: only bytes read into it are looked at. A command that
  // lives a few milliseconds pays for each fresh page it touches.
  std::size_t capacity = kTextWalkBufferSize;
  auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
  MapPagesAtOnce(buffer.get(), capacity);
  std::size_t held = 0;
  std::uint64_t offset = 0;  // of buffer[0] in the file
  long count = 0;
  for (;;) {
    // A line longer than the buffer: make room for all of it.
    if (held == capacity) {
      auto larger = std::make_unique_for_overwrite<char[]>(capacity * 2);
      std::memcpy(larger.get(), buffer.get(), held);
      buffer = std::move(larger);
      capacity *= 2;
    }
    const std::size_t got =
        file.ReadAt(offset + held, buffer.get() + held, capacity - held);
    // Nothing more before the size it had: a read error, or the file shrank.
    if (got == 0 && offset + held < file.Size()) return std::nullopt;
    held += got;
    const std::string_view bytes(buffer.get(), held);
    const std::size_t last_end = bytes.rfind('\n');
    const std::size_t cut = got == 0                             ? held
                            : last_end == std::string_view::npos ? 0
                                                                 : last_end + 1;
    if (cut > 0) {
      count +=
          ListVerses(bytes.substr(0, cut), static_cast<std::int64_t>(offset), t,
                     table, finder, on_hit);
      std::memmove(buffer.get(), buffer.get() + cut, held - cut);
      held -= cut;
      offset += cut;
    }
    if (got == 0) return count;
  }
}

// "Livro C:V texto", the matches marked when `colour`.
void PrintHit(const VerseHit& hit, const TermFinder& finder,
              std::size_t term_length, bool colour, Output& out) {
  out.Latin1(hit.book->caption_name);
  out.Utf8(Utf8View(" " + std::to_string(hit.chapter) + ":" +
                    std::to_string(hit.verse) + " "));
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

bool Searches(const SearchOptions& options, Testament t) {
  return t == Testament::kOld ? options.old_testament : options.new_testament;
}

// The verses of the testaments searched that hold the term, counted in
// one walk of each testament file that also checks its tables (see
// WalkTestament): nothing is said before both agree. Nullopt after the
// refusal was reported.
std::optional<long> CountVerses(const SearchOptions& options,
                                const TermFinder& finder) {
  std::filesystem::path named;
  const std::optional<LoadedTranslation> translation =
      LoadTranslationToRead(options.data, TablesOf::kNone, &named);
  if (!translation) return std::nullopt;
  long count = 0;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    if (!Searches(options, t)) continue;
    VerseListingInRuns listing(t, finder, [](const VerseHit&) {});
    const ScriptureTablesResult walk = WalkTestament(
        translation->folder, t,
        [&listing](std::string_view bytes, std::uint64_t offset,
                   ChapterTable known) {
          listing.Take(bytes, static_cast<std::int64_t>(offset), known);
        });
    if (!walk.ok) {
      ReportUnusable(named, walk.error);
      return std::nullopt;
    }
    listing.Finish(walk.tables.Table(t));
    count += listing.Count();
  }
  return count;
}

}  // namespace

int RunSearch(const Arguments& arguments, const UserEnvironment& env) {
  bool help = false;
  const std::optional<SearchOptions> options =
      ParseOptions(arguments, env, help);
  if (help) {
    Output out(stdout);
    out.Utf8(kSearchHelp);
    return kFound;
  }
  if (!options) return kError;
  const TermFinder finder(options->term, options->folded);
  if (options->count_only) {
    const std::optional<long> count = CountVerses(*options, finder);
    if (!count) return kError;
    Output out(stdout);
    out.Utf8(Utf8View(std::to_string(*count) + "\n"));
    return *count > 0 ? kFound : kNothingFound;
  }

  // The tables of the testaments searched only: the listing is written as
  // the file is read, after they are checked.
  const std::optional<LoadedTranslation> translation = LoadTranslationToRead(
      options->data, !options->new_testament   ? TablesOf::kOld
                     : !options->old_testament ? TablesOf::kNew
                                               : TablesOf::kBoth);
  if (!translation) return kError;

  const bool colour =
      options->colour == Colour::kAlways ||
      (options->colour == Colour::kAuto && StandardOutputIsTerminal());
  Output out(stdout, ControlsFor(stdout, options->raw));
  long count = 0;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    if (!Searches(*options, t)) continue;
    const std::filesystem::path path = translation->folder / TextFileName(t);
    const std::optional<long> found =
        ListFile(path, t, translation->tables.Table(t), finder,
                 [&](const VerseHit& hit) {
                   PrintHit(hit, finder, options->term.size(), colour, out);
                 });
    if (!found) {
      out.Flush();
      ReportError("não foi possível ler "_latin1 +
                  Latin1FromUtf8(FileNameText(path)).str());
      return kError;
    }
    count += *found;
  }
  return count > 0 ? kFound : kNothingFound;
}

}  // namespace orvalia::cli
