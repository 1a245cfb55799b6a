#include "app/data_check.h"

#include "scripture/testament.h"

namespace orvalia {

int ReportMissingTestaments(const std::filesystem::path& directory,
                            std::ostream& out) {
  int missing = 0;
  for (Testament t : {Testament::kNew, Testament::kOld}) {
    const std::filesystem::path file = directory / TextFileName(t);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) continue;
    ++missing;
    out << "orvalia: o arquivo " << file.string()
        << " não foi encontrado; os textos do "
        << (t == Testament::kOld ? "Velho" : "Novo")
        << " Testamento aparecerão vazios\n";
  }
  return missing;
}

}  // namespace orvalia
