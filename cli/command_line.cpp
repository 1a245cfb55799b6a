/*
 * Dispatches the first argument to help, version, `ler` or `buscar`, and holds what both
 * subcommands share: reading --dados and --traducao into a DataChoice, and picking and loading the
 * translation to read. LoadTranslationToRead tries an explicit folder, then a named translation
 * looked up among the available ones, then the translation remembered from the program, then the
 * installed data folder. Each failure is reported on standard error before nullopt is returned, so
 * callers only turn nullopt into the error status. A subcommand's parser tries TakeDataOption on
 * an argument before calling it unknown.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/data_folder.h"
#include "cli/terminal_text.h"
#include "scripture/latin1.h"
#include "translation/translation_catalogue.h"

#ifndef ORVALIA_VERSION
// Used only by --version; a build that does not define it prints "orvalia 0".
#define ORVALIA_VERSION "0"
#endif

namespace orvalia::cli {
namespace {

// The general help, printed for --help, -h or ajuda given as the first argument; each subcommand
// has its own help text.
constexpr Utf8View kHelp =
    "Uso: orvalia [REFERÊNCIA]\n"
    "     orvalia ler REFERÊNCIA...\n"
    "     orvalia buscar [--velho | --novo] [-i] [-c] [--cor=QUANDO] TERMO...\n"
    "\n"
    "Sem subcomando, abre o programa; com uma referência, abre o leitor "
    "nela.\n"
    "\n"
    "  ler       mostra os versículos: \"Jo 3:16\", \"João 3.16-18\", "
    "\"Sl 23\",\n"
    "            \"1Co 13:4-7\", \"Gn 1:1-2:3\"; várias referências de uma "
    "vez.\n"
    "  buscar    lista cada versículo que contém o termo, \"Livro C:V "
    "texto\".\n"
    "\n"
    "Opções dos dois subcomandos:\n"
    "  --dados PASTA     lê NOVO.DAT e VELHO.DAT dessa pasta (sem ela nem\n"
    "                    --traducao: a pasta de dados instalada; a pasta\n"
    "                    atual só com --dados .)\n"
    "  --traducao ABREV  lê a tradução importada ou instalada dessa\n"
    "                    abreviatura (BLIVRE, a dos dados de sempre)\n"
    "  --cru             caracteres de controle do texto tal como estão, só\n"
    "                    quando a saída não é um terminal\n"
    "  -h, --help        mostra a ajuda do subcomando\n"
    "\n"
    "  --help            mostra esta ajuda\n"
    "  --version         mostra a versão\n"
    "\n"
    "Saída: 0 quando algo foi mostrado, 1 quando nada foi encontrado, 2 em "
    "erro.\n"
    "Veja também: man orvalia\n";

// "--NAME VALUE" or "--NAME=VALUE" at arguments[i]: true when it is one,
// with i moved past it and `value` set; `error` set when the value is
// missing.
bool TakeValueOption(const Arguments& arguments, std::size_t& i,
                     std::string_view name, Utf8View missing,
                     std::string_view& value, bool& error) {
  // Only arguments[i] is examined; callers loop while i is in range, so indexing here is within
  // bounds.
  const std::string_view argument = arguments[i];
  if (argument == name) {
    // The separate form needs a following argument. At the end of the list the message is reported
    // and true is returned with `error` set and i unmoved, so the caller stops instead of calling
    // the name unknown.
    if (i + 1 >= arguments.size()) {
      ReportError(Latin1FromUtf8(missing));
      error = true;
      return true;
    }
    value = arguments[i + 1];
    i += 2;
    return true;
  }
  // The joined form needs '=' right after the name: "--dados=x" gives "x", "--dados=" gives an
  // empty value without error, and "--dadosx" falls through to false.
  if (argument.starts_with(name) && argument.size() > name.size() &&
      argument[name.size()] == '=') {
    value = argument.substr(name.size() + 1);
    i += 1;
    return true;
  }
  return false;
}

// Case folding covers ASCII A–Z only: "blivre" equals "BLIVRE", but any other byte, such as an
// accented letter, must match exactly, and different lengths never match.
bool SameAbbreviation(std::string_view a, std::string_view b) {
  auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// --dados is tried before --traducao. When the value is missing, `choice` is left as it was and
// `error` is true.
bool TakeDataOption(const Arguments& arguments, std::size_t& i,
                    DataChoice& choice, bool& error) {
  std::string_view value;
  if (TakeValueOption(arguments, i, "--dados",
                      "a opção --dados precisa de uma pasta", value, error)) {
    // A repeated option overwrites the earlier value. Giving both --dados and --traducao is not
    // refused here but later, in LoadTranslationToRead.
    if (!error) choice.folder = std::filesystem::path(value);
    return true;
  }
  if (TakeValueOption(arguments, i, "--traducao",
                      "a opção --traducao precisa de uma abreviatura", value,
                      error)) {
    if (!error) choice.translation = std::string(value);
    return true;
  }
  return false;
}

// The message is built in UTF-8 and converted to Latin-1 only once, as a whole.
void ReportUnusable(const std::filesystem::path& folder, Utf8View error) {
  ReportError(Latin1FromUtf8("a tradução em " + FileNameText(folder) +
                             " não pode ser usada: " + error));
}

// `folder` loaded as the program loads a translation (the tables of
// `tables`); a folder whose files do not agree is refused, naming the
// folder, the file and the reason.
std::optional<LoadedTranslation> Load(const std::filesystem::path& folder,
                                      TablesOf tables,
                                      std::filesystem::path* named) {
  // Set before loading, so the caller has the folder even when the load fails and is reported
  // here.
  if (named != nullptr) *named = folder;
  TranslationLoad load = LoadTranslation(folder, WordingLoad::kWithout, tables);
  // Only the failure is reported; on success the loaded translation is handed back by move.
  if (!load.translation) ReportUnusable(folder, load.error);
  return std::move(load.translation);
}

// The folder of the translation whose abbreviation is `abbreviation`,
// compared without regard to case; else reports the ones there are.
std::optional<std::filesystem::path> TranslationFolder(
    std::string_view abbreviation, const TranslationPlaces& places) {
  // The first translation whose abbreviation matches wins, in the order AvailableTranslations
  // gives.
  const std::vector<Translation> translations = AvailableTranslations(places);
  std::string known;
  for (const Translation& t : translations) {
    if (SameAbbreviation(t.description.abbreviation, abbreviation)) {
      return t.folder;
    }
    // Only abbreviations that did not match are gathered; the list is used only when none matches,
    // and then it holds every one, comma separated.
    if (!known.empty()) known += ", ";
    known += t.description.abbreviation;
  }
  // An argument that cannot be written in Latin-1 is shown as "?". For example: tradução 'xyz' não
  // encontrada (há: BLIVRE, ABC).
  ReportError(
      "tradução '"_latin1 +
      ArgumentToLatin1(Utf8View(abbreviation)).value_or("?") +
      "' não encontrada ("_latin1 +
      (known.empty() ? "não há nenhuma"_latin1 : "há: "_latin1 + known) + ")");
  return std::nullopt;
}

std::optional<LoadedTranslation> LoadTranslationToRead(
    const DataChoice& given, TablesOf tables, std::filesystem::path* named) {
  // Refused before anything is looked up or loaded.
  if (given.folder && given.translation) {
    ReportError("as opções --dados e --traducao não vão juntas"_latin1);
    return std::nullopt;
  }
  if (given.folder) return Load(*given.folder, tables, named);
  // Built only when no folder was given, since an explicit folder needs no lookup.
  const TranslationPlaces places = CommandTranslationPlaces(given.user);
  if (given.translation) {
    std::optional<std::filesystem::path> folder =
        TranslationFolder(*given.translation, places);
    if (!folder) return std::nullopt;
    return Load(*folder, tables, named);
  }
  // The translation last chosen in the program: the terminal reads what
  // the program shows.
  if (const std::optional<std::filesystem::path> chosen =
          RememberedTranslation(places)) {
    return Load(*chosen, tables, named);
  }
  if (std::optional<std::filesystem::path> found = FindDataFolder()) {
    return Load(*found, tables, named);
  }
  // Names every candidate folder that was tried, comma separated, so the user sees where the data
  // files were expected.
  std::string tried;
  for (const std::filesystem::path& folder : DataFolderCandidates()) {
    if (!tried.empty()) tried += ", ";
    tried += Latin1FromUtf8(FileNameText(folder)).str();
  }
  ReportError("os arquivos NOVO.DAT e VELHO.DAT não estão em "_latin1 + tried +
              "; indique a pasta deles com --dados PASTA");
  return std::nullopt;
}

// `arguments` excludes the program's name; the first one is the subcommand, and the rest go to it.
int RunCommandLine(const Arguments& arguments, const UserEnvironment& env) {
  // No arguments at all is an error (status 2), not a request for help.
  if (arguments.empty()) {
    ReportError("falta o subcomando (veja orvalia --help)");
    return kError;
  }
  const std::string_view command = arguments.front();
  const Arguments rest(arguments.begin() + 1, arguments.end());
  // Help and version are recognised only in the first position; after a subcommand, -h is handled
  // by that subcommand.
  if (command == "--help" || command == "-h" || command == "ajuda") {
    Output out(stdout);
    out.Utf8(kHelp);
    return kFound;
  }
  if (command == "--version" || command == "-V") {
    Output out(stdout);
    out.Utf8("orvalia " ORVALIA_VERSION "\n");
    return kFound;
  }
  if (command == "ler") return RunRead(rest, env);
  if (command == "buscar") return RunSearch(rest, env);
  // The unknown word is echoed in Latin-1, or as "?" when it has characters that Latin-1 lacks.
  const std::optional<std::string> name = ArgumentToLatin1(Utf8View(command));
  ReportError("subcomando desconhecido: '" + name.value_or("?") +
              "' (veja orvalia --help)");
  return kError;
}

}  // namespace orvalia::cli
