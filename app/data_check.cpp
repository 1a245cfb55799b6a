/*
 * Checks the data folder at start-up. ReportMissingTestaments counts and names each testament text
 * file that is not a regular file. LoadScriptureData builds the scripture tables and reports when
 * they disagree. It then installs the composed wording, read through those tables, and then
 * installs the tables themselves.
 */
#include "app/data_check.h"

#include "scripture/scripture_tables.h"
#include "scripture/testament.h"
#include "selfhelp/composed_wording.h"

namespace orvalia {

int ReportMissingTestaments(const std::filesystem::path& directory,
                            std::ostream& out) {
  int missing = 0;
  for (Testament t : {Testament::kNew, Testament::kOld}) {
    const std::filesystem::path file = directory / TextFileName(t);
    std::error_code error;
    // The error_code overload does not throw. A folder that cannot be examined reports false, so
    // its file is counted and reported as missing.
    if (std::filesystem::is_regular_file(file, error)) continue;
    ++missing;
    out << "orvalia: o arquivo " << file.string()
        << " não foi encontrado; os textos do "
        << (t == Testament::kOld ? "Velho" : "Novo")
        << " Testamento aparecerão vazios\n";
  }
  return missing;
}

bool LoadScriptureData(const std::filesystem::path& directory,
                       std::ostream& out) {
  ScriptureTablesResult result = BuildScriptureTables(directory);
  if (!result.ok) {
    out << "orvalia: os arquivos de dados em " << directory.string()
        << " não concordam e não serão usados: " << result.error << "\n";
  }
  // The wording is read from result.tables before they are moved away below, and swapping the two
  // lines would read from emptied tables. Tables that disagree give empty wording, yet they are
  // still installed.
  UseComposedWording(result.ok ? ReadComposedWording(directory, result.tables)
                               : ComposedWording{});
  UseScriptureTables(std::move(result.tables));
  return result.ok;
}

}  // namespace orvalia
