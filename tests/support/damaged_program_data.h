// Copies of the program's own data folder damaged as a careless copy or a
// failing disk leaves them: every way of loading the program's Bible must
// refuse each, naming the file, as it refuses an imported translation's.
#ifndef ORVALIA_TESTS_SUPPORT_DAMAGED_PROGRAM_DATA_H_
#define ORVALIA_TESTS_SUPPORT_DAMAGED_PROGRAM_DATA_H_

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "scripture/latin1.h"
#include "scripture/testament.h"
#include "translation/translation_description.h"

namespace orvalia::testing {

// The build's data folder: the data files and their description.
inline void CopyProgramData(const std::filesystem::path& from,
                            const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const char* name : kDataFileNames) {
    std::filesystem::copy_file(from / name, to / name);
  }
  std::filesystem::copy_file(from / kTranslationDescriptionFileName,
                             to / kTranslationDescriptionFileName);
}

struct ProgramDataDamage {
  const char* name;
  const char* file;       // the file the refusal names
  const char* reference;  // a verse of the damaged testament
  void (*apply)(const std::filesystem::path& folder);
};

namespace damage {

inline std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Write(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Where verse `verse` of the chapter with `caption` (Latin-1) starts.
inline std::size_t VerseStart(const std::string& text, std::string_view caption,
                              std::string_view verse) {
  const std::size_t chapter = text.find(std::string(caption) + "\r\n");
  return text.find("\r\n" + std::string(verse) + " ", chapter) + 2;
}

inline void CutByOneByte(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "NOVO.DAT";
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
}

// Apocalipse 22 ends in the middle of verse 15; verses 16 to 21 are gone.
inline void CutInsideTheLastChapter(const std::filesystem::path& folder) {
  const std::string text = Read(folder / "NOVO.DAT");
  std::filesystem::resize_file(folder / "NOVO.DAT",
                               VerseStart(text, "Apocalipse 22", "15") + 20);
}

inline void NulInsideJohn316(const std::filesystem::path& folder) {
  std::string text = Read(folder / "NOVO.DAT");
  text[VerseStart(text, "Jo\xE3o 3", "16") + 10] = '\0';
  Write(folder / "NOVO.DAT", text);
}

// The captions as a tool that assumes UTF-8 rewrites them: "JoÃ£o".
inline void CaptionsRecoded(const std::filesystem::path& folder) {
  Write(folder / "NOVO.IDX", Utf8FromLatin1(Read(folder / "NOVO.IDX")).bytes());
}

// The same size, one letter changed: only the checksum tells.
inline void ALetterChanged(const std::filesystem::path& folder) {
  std::string text = Read(folder / "VELHO.DAT");
  text[VerseStart(text, "G\xEAnesis 1", "1") + 5] ^= 0x20;
  Write(folder / "VELHO.DAT", text);
}

}  // namespace damage

inline std::span<const ProgramDataDamage> ProgramDataDamages() {
  static constexpr ProgramDataDamage kDamages[] = {
      {"cut by one byte", "NOVO.DAT", "Ap 22:21", damage::CutByOneByte},
      {"cut inside the last chapter", "NOVO.DAT", "Ap 22:15",
       damage::CutInsideTheLastChapter},
      {"a NUL byte in a verse", "NOVO.DAT", "Jo 3:16",
       damage::NulInsideJohn316},
      {"captions recoded to UTF-8", "NOVO.IDX", "Jo 3:16",
       damage::CaptionsRecoded},
      {"a letter changed", "VELHO.DAT", "Gn 1:1", damage::ALetterChanged},
  };
  return kDamages;
}

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_DAMAGED_PROGRAM_DATA_H_
