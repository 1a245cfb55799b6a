// What a translation folder says about its Bible beside the four data files:
// its name, its abbreviation and the credit line its licence asks for, in
// the small file TRADUCAO.TXT (Latin-1, one "key=value" line each).
#ifndef ORVALIA_TRANSLATION_TRANSLATION_DESCRIPTION_H_
#define ORVALIA_TRANSLATION_TRANSLATION_DESCRIPTION_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "translation/data_checksum.h"

namespace orvalia {

inline constexpr const char* kTranslationDescriptionFileName = "TRADUCAO.TXT";

// Limits the import holds every description to: a name fits a menu item,
// an abbreviation is one word usable on a command line, a credit line fits
// the About box.
inline constexpr std::size_t kMaxTranslationNameLength = 62;
inline constexpr std::size_t kMaxAbbreviationLength = 16;
inline constexpr std::size_t kMaxCreditLength = 600;

// What an import wrote of one data file, so that a file changed since
// (cut, recoded, a byte replaced) is told from the one written.
struct DataFileRecord {
  std::string name;  // NOVO.DAT, ...
  std::uint64_t size = 0;
  std::uint32_t checksum = 0;  // DataChecksum of the whole file
};

struct TranslationDescription {
  std::string name;          // Latin-1
  std::string abbreviation;  // letters, digits, '-' and '_'
  std::string credit;        // Latin-1, may be empty
  // One "arquivo=NAME SIZE CHECKSUM" line each; none in a folder written
  // before the import recorded them.
  std::vector<DataFileRecord> files;
};

// The program's own Bible, the Bíblia Livre it is built with: how a folder
// without TRADUCAO.TXT is named, and what the build writes in the data
// folder's description (with the records of its files).
TranslationDescription BuiltInDescription();
// Whether `d` names the program's own Bible as the build describes it
// (its files' records aside).
bool IsBuiltInDescription(const TranslationDescription& d);

// True for 1 to kMaxAbbreviationLength letters, digits, '-' or '_'.
bool IsValidAbbreviation(std::string_view abbreviation);

std::string FormatTranslationDescription(const TranslationDescription& d);

// nullopt unless the text holds a name and a valid abbreviation within the
// limits; unknown keys are ignored.
std::optional<TranslationDescription> ParseTranslationDescription(
    std::string_view text);

}  // namespace orvalia

#endif  // ORVALIA_TRANSLATION_TRANSLATION_DESCRIPTION_H_
