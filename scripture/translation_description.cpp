#include "scripture/translation_description.h"

namespace orvalia {
namespace {

constexpr std::string_view kName = "nome";
constexpr std::string_view kAbbreviation = "abreviatura";
constexpr std::string_view kCredit = "credito";

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

bool IsValidAbbreviation(std::string_view abbreviation) {
  if (abbreviation.empty() || abbreviation.size() > kMaxAbbreviationLength) {
    return false;
  }
  for (const char c : abbreviation) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                    (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string FormatTranslationDescription(const TranslationDescription& d) {
  std::string out;
  out.append(kName).append("=").append(d.name).append("\r\n");
  out.append(kAbbreviation).append("=").append(d.abbreviation).append("\r\n");
  out.append(kCredit).append("=").append(d.credit).append("\r\n");
  return out;
}

std::optional<TranslationDescription> ParseTranslationDescription(
    std::string_view text) {
  TranslationDescription d;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (key == kName) d.name = value;
    if (key == kAbbreviation) d.abbreviation = value;
    if (key == kCredit) d.credit = value;
  }
  if (d.name.empty() || d.name.size() > kMaxTranslationNameLength ||
      d.credit.size() > kMaxCreditLength || HasControlCharacter(d.name) ||
      HasControlCharacter(d.credit) || !IsValidAbbreviation(d.abbreviation)) {
    return std::nullopt;
  }
  return d;
}

}  // namespace orvalia
