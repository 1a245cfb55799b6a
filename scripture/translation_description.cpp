/*
 * Reads and writes a translation's key=value description and checksums its data files with CRC-32.
 * ParseTranslationDescription keeps the last value of each known key and up to four file records,
 * then rejects the whole description when the name, credit or abbreviation breaks the header's
 * limits. FormatTranslationDescription writes the same keys as CRLF-ended lines that the parser
 * reads back.
 */
#include "scripture/translation_description.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

#include "scripture/latin1.h"

namespace orvalia {
namespace {

// The keys as they stand before '=' in the file, matched exactly, with no trimming of spaces and
// no folding of case.
constexpr std::string_view kName = "nome";
constexpr std::string_view kAbbreviation = "abreviatura";
constexpr std::string_view kCredit = "credito";
constexpr std::string_view kFile = "arquivo";
// No more records than a translation has data files.
constexpr std::size_t kMaxFileRecords = 4;

// CRC-32 eight bytes at a time: table k gives a byte's effect k bytes
// further on, so a file checked as it loads costs a few milliseconds.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr CrcTables MakeCrcTables() {
  CrcTables tables{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][i] = c;
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    for (std::size_t i = 0; i < 256; ++i) {
      const std::uint32_t before = tables[k - 1][i];
      // Table k is table k-1 pushed through one more zero byte, so it gives the effect of a byte
      // that lies k places before the end of an eight-byte block.
      tables[k][i] = (before >> 8) ^ tables[0][before & 0xFF];
    }
  }
  return tables;
}
constexpr CrcTables kCrcTables = MakeCrcTables();

std::uint32_t LittleEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) |
         static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 |
         static_cast<std::uint32_t>(bytes[3]) << 24;
}

// "NAME SIZE CHECKSUM" (checksum in hexadecimal), or nullopt.
std::optional<DataFileRecord> ParseRecord(std::string_view value) {
  // Splits at the first two spaces: "NOVO.DAT 1234 1a2b3c4d" gives the name "NOVO.DAT", the size
  // "1234" and the sum "1a2b3c4d". An empty name or a missing second space is refused, so a name
  // cannot hold a space.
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
  // Each number must take up its whole field, so "12x", an empty field or a value too large for
  // its type fails the record.
  if (size_error != std::errc() || size_end != size.data() + size.size() ||
      sum_error != std::errc() || sum_end != sum.data() + sum.size()) {
    return std::nullopt;
  }
  return record;
}

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Only C0 codes and DEL count here; the Latin-1 bytes 0x80 to 0x9F pass.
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
  // The file records are not compared, so a description with any list of files still counts as the
  // built-in one.
  return d.name == built_in.name && d.abbreviation == built_in.abbreviation &&
         d.credit == built_in.credit;
}

std::uint32_t DataChecksum(std::string_view bytes, std::uint32_t running) {
  const auto& t = kCrcTables;
  // The register is inverted on entry and on exit, so a result passed back as running continues
  // over the next piece of a file; running 0 starts a fresh checksum.
  std::uint32_t c = ~running;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    // The first four bytes fold into the register. The byte at p lies seven bytes before the
    // block's end, so it takes table 7, and the block's last byte takes table 0.
    const std::uint32_t one = LittleEndian32(p) ^ c;
    const std::uint32_t two = LittleEndian32(p + 4);
    c = t[7][one & 0xFF] ^ t[6][(one >> 8) & 0xFF] ^ t[5][(one >> 16) & 0xFF] ^
        t[4][one >> 24] ^ t[3][two & 0xFF] ^ t[2][(two >> 8) & 0xFF] ^
        t[1][(two >> 16) & 0xFF] ^ t[0][two >> 24];
  }
  for (; n > 0; ++p, --n) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
  return ~c;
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
    // Eight hex digits plus the terminator; the checksum is written zero-padded and lowercase, and
    // ParseRecord reads it back in base 16.
    char sum[9];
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
    // A last line with no newline is taken whole, and a CRLF line loses its CR below, so both LF
    // and CRLF files parse.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals);
    // Only the first '=' splits the line, so a value may hold '='; a key that repeats keeps its
    // last value.
    const std::string_view value = line.substr(equals + 1);
    if (key == kName) d.name = value;
    if (key == kAbbreviation) d.abbreviation = value;
    if (key == kCredit) d.credit = value;
    // Records past the fourth, and malformed ones, are dropped without failing the parse.
    if (key == kFile && d.files.size() < kMaxFileRecords) {
      if (std::optional<DataFileRecord> record = ParseRecord(value)) {
        d.files.push_back(std::move(*record));
      }
    }
  }
  if (d.name.empty() || d.name.size() > kMaxTranslationNameLength ||
      d.credit.size() > kMaxCreditLength || HasControlCharacter(d.name) ||
      HasControlCharacter(d.credit) || !IsValidAbbreviation(d.abbreviation)) {
    return std::nullopt;
  }
  return d;
}

}  // namespace orvalia
