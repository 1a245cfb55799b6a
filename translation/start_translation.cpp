/*
 * Picks the translation loaded at start-up: the remembered choice from RememberedTranslation is
 * tried first, then the start folder, each through LoadTranslation. A refused folder gets its
 * RefusalMessage written to `out` and passed to `tell` before the next candidate is tried. A start
 * folder lacking a testament's text file is reported by ReportMissingTestaments and ends the
 * search, as does running out of candidates; both give UnusableTranslation for the start folder.
 */
#include "translation/start_translation.h"

#include <optional>
#include <vector>

#include "scripture/testament.h"
#include "scripture/visible_controls.h"

namespace orvalia {

int ReportMissingTestaments(const std::filesystem::path& directory,
                            std::ostream& out) {
  int missing = 0;
  // Both testaments are checked even after one is missing, so the count is 0, 1 or 2.
  for (Testament t : {Testament::kNew, Testament::kOld}) {
    const std::filesystem::path file = directory / TextFileName(t);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) continue;
    ++missing;
    out << "orvalia: o arquivo "
        << VisibleControls(file.string(), TextEncoding::kUtf8)
        << " não foi encontrado; os textos do "
        << (t == Testament::kOld ? "Velho" : "Novo")
        << " Testamento aparecerão vazios\n";
  }
  return missing;
}

LoadedTranslation LoadStartTranslation(const TranslationState& list,
                                       std::ostream& out,
                                       const TellRefusal& tell) {
  std::vector<std::filesystem::path> candidates;
  if (std::optional<std::filesystem::path> chosen =
          RememberedTranslation(list.places)) {
    candidates.push_back(*chosen);
  }
  candidates.push_back(list.start);
  for (const std::filesystem::path& folder : candidates) {
    // Missing files are said line by line; the texts then show empty.
    if (folder == list.start && ReportMissingTestaments(folder, out) != 0) {
      break;
    }
    TranslationLoad load = LoadTranslation(folder);
    if (load.translation) return std::move(*load.translation);
    const Utf8Text refusal = RefusalMessage(folder, load.error);
    out << "orvalia: " << VisibleControls(refusal.bytes(), TextEncoding::kUtf8)
        << '\n'
        << std::flush;
    tell(refusal);
  }
  return UnusableTranslation(list.start);
}

}  // namespace orvalia
