// What a translation folder says about its Bible beside the four data files:
// its name, its abbreviation and the credit line its licence asks for, in
// the small file TRADUCAO.TXT (Latin-1, one "key=value" line each).
#ifndef ORVALIA_SCRIPTURE_TRANSLATION_DESCRIPTION_H_
#define ORVALIA_SCRIPTURE_TRANSLATION_DESCRIPTION_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvalia {

inline constexpr const char* kTranslationDescriptionFileName = "TRADUCAO.TXT";

// Limits the import holds every description to: a name fits a menu item,
// an abbreviation is one word usable on a command line, a credit line fits
// the About box.
inline constexpr std::size_t kMaxTranslationNameLength = 62;
inline constexpr std::size_t kMaxAbbreviationLength = 16;
inline constexpr std::size_t kMaxCreditLength = 600;

struct TranslationDescription {
  std::string name;          // Latin-1
  std::string abbreviation;  // letters, digits, '-' and '_'
  std::string credit;        // Latin-1, may be empty
};

// True for 1 to kMaxAbbreviationLength letters, digits, '-' or '_'.
bool IsValidAbbreviation(std::string_view abbreviation);

std::string FormatTranslationDescription(const TranslationDescription& d);

// nullopt unless the text holds a name and a valid abbreviation within the
// limits; unknown keys are ignored.
std::optional<TranslationDescription> ParseTranslationDescription(
    std::string_view text);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_TRANSLATION_DESCRIPTION_H_
