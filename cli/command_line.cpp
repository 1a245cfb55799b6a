#include "cli/command_line.h"

#include <cstdio>

#include "cli/data_folder.h"
#include "cli/terminal_text.h"
#include "scripture/latin1.h"
#include "scripture/scripture_tables.h"

#ifndef ORVALIA_VERSION
#define ORVALIA_VERSION "0"
#endif

namespace orvalia::cli {
namespace {

constexpr std::string_view kHelp =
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
    "  --dados PASTA  lê NOVO.DAT e VELHO.DAT dessa pasta (sem ela: a pasta\n"
    "                 atual, se os tiver, senão a pasta de dados instalada)\n"
    "  -h, --help     mostra a ajuda do subcomando\n"
    "\n"
    "  --help         mostra esta ajuda\n"
    "  --version      mostra a versão\n"
    "\n"
    "Saída: 0 quando algo foi mostrado, 1 quando nada foi encontrado, 2 em "
    "erro.\n"
    "Veja também: man orvalia\n";

}  // namespace

bool TakeDataOption(const Arguments& arguments, std::size_t& i,
                    std::optional<std::filesystem::path>& folder, bool& error) {
  const std::string_view argument = arguments[i];
  constexpr std::string_view kOption = "--dados";
  if (argument == kOption) {
    if (i + 1 >= arguments.size()) {
      ReportError("a opção --dados precisa de uma pasta"_latin1);
      error = true;
      return true;
    }
    folder = std::filesystem::path(arguments[i + 1]);
    i += 2;
    return true;
  }
  if (argument.starts_with("--dados=")) {
    folder = std::filesystem::path(argument.substr(kOption.size() + 1));
    i += 1;
    return true;
  }
  return false;
}

// The chapter tables of `folder`, built from its files as the program
// builds them. A folder whose files do not agree gets empty tables; the
// commands' own checks then name the file that is missing or damaged.
std::optional<std::filesystem::path> UseTablesOf(std::filesystem::path folder) {
  UseScriptureTables(BuildScriptureTables(folder).tables);
  return folder;
}

std::optional<std::filesystem::path> ChooseDataFolder(
    const std::optional<std::filesystem::path>& given) {
  if (given) return UseTablesOf(*given);
  if (std::optional<std::filesystem::path> found = FindDataFolder()) {
    return UseTablesOf(*found);
  }
  std::string tried;
  for (const std::filesystem::path& folder : DataFolderCandidates()) {
    if (!tried.empty()) tried += ", ";
    tried += Latin1FromUtf8(folder.string());
  }
  ReportError("os arquivos NOVO.DAT e VELHO.DAT não estão em "_latin1 + tried +
              "; indique a pasta deles com --dados PASTA");
  return std::nullopt;
}

int RunCommandLine(const Arguments& arguments) {
  if (arguments.empty()) {
    ReportError("falta o subcomando (veja orvalia --help)");
    return kError;
  }
  const std::string_view command = arguments.front();
  const Arguments rest(arguments.begin() + 1, arguments.end());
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
  if (command == "ler") return RunRead(rest);
  if (command == "buscar") return RunSearch(rest);
  const std::optional<std::string> name = ArgumentToLatin1(command);
  ReportError("subcomando desconhecido: '" + name.value_or("?") +
              "' (veja orvalia --help)");
  return kError;
}

}  // namespace orvalia::cli
