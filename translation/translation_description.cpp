/*
 * Reads and writes TRADUCAO.TXT. ParseTranslationDescription splits the text into lines and takes
 * the first '=' of each line as the separator. It keeps the last value seen for each known key and
 * up to four well-formed file records, then rejects the whole description when the name, credit or
 * abbreviation breaks the header's limits. FormatTranslationDescription writes the same keys back
 * with CRLF line ends and checksums as eight hex digits, in a form the parser reads back.
 */
#include "translation/translation_description.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "scripture/latin1.h"

namespace orvalia {
namespace {

constexpr std::string_view kName = "nome";
constexpr std::string_view kAbbreviation = "abreviatura";
constexpr std::string_view kCredit = "credito";
constexpr std::string_view kFile = "arquivo";
// No more records than a translation has data files.
constexpr std::size_t kMaxFileRecords = 4;

// "NAME SIZE CHECKSUM" (checksum in hexadecimal), or nullopt.
std::optional<DataFileRecord> ParseRecord(std::string_view value) {
  // For example "NOVO.DAT 1234 00ab12cd" splits at its first two spaces into a name, a decimal
  // size and a hexadecimal checksum. An empty name, a missing field, a leftover character after
  // either number, or a number too large for its field rejects the record.
  const std::size_t first = value.find(' ');
  const std::size_t second = value.find(' ', first + 1);
  if (first == 0 || first == std::string_view::npos ||
      second == std::string_view::npos) {
    return std::nullopt;
  }
  DataFileRecord record;
  record.name = value.substr(0, first);
  const std::string_view size = value.substr(first + 1, second - first - 1);
  const std::string_view sum = value.substr(second + 1);
  const auto [size_end, size_error] =
      std::from_chars(size.data(), size.data() + size.size(), record.size);
  const auto [sum_end, sum_error] =
      std::from_chars(sum.data(), sum.data() + sum.size(), record.checksum, 16);
  if (size_error != std::errc() || size_end != size.data() + size.size() ||
      sum_error != std::errc() || sum_end != sum.data() + sum.size()) {
    return std::nullopt;
  }
  return record;
}

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Bytes below 0x20 and DEL are refused; bytes from 0x80 up pass, since the text is Latin-1.
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

TranslationDescription BuiltInDescription() {
  return {"Bíblia Livre"_latin1, "BLIVRE", "", {}};
}

bool IsBuiltInDescription(const TranslationDescription& d) {
  const TranslationDescription built_in = BuiltInDescription();
  return d.name == built_in.name && d.abbreviation == built_in.abbreviation &&
         d.credit == built_in.credit;
}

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
  for (const DataFileRecord& file : d.files) {
    char sum[9];
    // The checksum is zero-padded to eight digits, so 0xab prints as 000000ab; the buffer holds
    // those eight digits and the terminator.
    std::snprintf(sum, sizeof sum, "%08x",
                  static_cast<unsigned>(file.checksum));
    out.append(kFile).append("=").append(file.name).append(" ");
    out.append(std::to_string(file.size)).append(" ").append(sum);
    out.append("\r\n");
  }
  return out;
}

std::optional<TranslationDescription> ParseTranslationDescription(
    std::string_view text) {
  TranslationDescription d;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Both LF and CRLF line ends are accepted, and a last line without a newline is still read.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (key == kName) d.name = value;
    if (key == kAbbreviation) d.abbreviation = value;
    if (key == kCredit) d.credit = value;
    // Records beyond the fourth are ignored, and a malformed record is dropped without rejecting
    // the description.
    if (key == kFile && d.files.size() < kMaxFileRecords) {
      if (std::optional<DataFileRecord> record = ParseRecord(value)) {
        d.files.push_back(std::move(*record));
      }
    }
  }
  // Only the name, credit and abbreviation are checked here. An empty credit is allowed, and the
  // records are not compared with any file.
  if (d.name.empty() || d.name.size() > kMaxTranslationNameLength ||
      d.credit.size() > kMaxCreditLength || HasControlCharacter(d.name) ||
      HasControlCharacter(d.credit) || !IsValidAbbreviation(d.abbreviation)) {
    return std::nullopt;
  }
  return d;
}

}  // namespace orvalia
