// Verses whose source carries an editorial note inside the text (a footnote,
// a variant reading): the import cuts the note out and gives the plain
// reading. Each entry holds a fingerprint of the verse exactly as it expects
// to find it, so that a source that has changed stops the import rather than
// being cut blindly; the table itself holds no wording of the text.
#ifndef ORVALIA_TOOLS_IMPORT_TEXT_CORRECTIONS_H_
#define ORVALIA_TOOLS_IMPORT_TEXT_CORRECTIONS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvalia {

// FNV-1a, 64 bits: enough to tell a changed verse from the one expected.
constexpr std::uint64_t VerseFingerprint(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  return hash;
}

struct TextCorrection {
  const char* book;         // the book file's stem in the source ("matthew")
  int chapter;              // from 1
  int verse;                // from 1
  std::uint64_t source;     // VerseFingerprint of the source verse, UTF-8
  std::string_view cut_at;  // the note begins at its first occurrence
  std::size_t cut_length;   // bytes of UTF-8 the note takes
};

// The corrections the Bible text in use needs.
std::span<const TextCorrection> GetTextCorrections();

// Marks of an editorial note; none may be left in any verse.
std::span<const std::string_view> GetNoteMarkers();

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_TEXT_CORRECTIONS_H_
