// The translations the program can read: folders holding the four data
// files and TRADUCAO.TXT, installed with the program or imported by the
// user, and the user's choice among them, remembered between starts.
#ifndef ORVALIA_TRANSLATION_TRANSLATION_CATALOGUE_H_
#define ORVALIA_TRANSLATION_TRANSLATION_CATALOGUE_H_

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "scripture/user_environment.h"
#include "translation/translation_description.h"

namespace orvalia {

struct Translation {
  std::filesystem::path folder;
  TranslationDescription description;
};

// No more translations than this are listed (the menu holds them).
inline constexpr std::size_t kMaxListedTranslations = 40;

// Where translations live and where the choice is kept.
struct TranslationPlaces {
  // Searched in this order: the installed ones, then the user's.
  std::vector<std::filesystem::path> roots;
  // Where the user's imports go: <data folder>/orvalia/traducoes; empty
  // when the user has no data folder, and then nothing is imported.
  std::filesystem::path user_root;
  // <configuration folder>/orvalia/traducao.conf: the chosen folder; empty
  // when the user has none, and then no choice is kept.
  std::filesystem::path settings_file;
};

// From the user's folders (see UserEnvironment) and the folder the program
// was installed in (`installed_root`, share/orvalia/traducoes).
TranslationPlaces DefaultTranslationPlaces(
    const std::filesystem::path& installed_root, const UserEnvironment& env);

// The translation folders directly under each root, root by root and by
// folder name; folders without a readable TRADUCAO.TXT or without the four
// data files are left out.
std::vector<Translation> ListTranslations(
    std::span<const std::filesystem::path> roots);

// The description in `folder`, or nullopt when it is no translation folder.
std::optional<TranslationDescription> ReadTranslation(
    const std::filesystem::path& folder);

// The folder the user chose last, or nullopt (no choice, or unreadable).
std::optional<std::filesystem::path> ReadChosenTranslation(
    const std::filesystem::path& settings_file);
// The folder the user chose last when it is still a translation folder: what
// the program and the terminal commands read when told nothing else.
std::optional<std::filesystem::path> RememberedTranslation(
    const TranslationPlaces& places);
// Remembers `folder`, replacing the file whole; false when it cannot.
bool WriteChosenTranslation(const std::filesystem::path& settings_file,
                            const std::filesystem::path& folder);

}  // namespace orvalia

#endif  // ORVALIA_TRANSLATION_TRANSLATION_CATALOGUE_H_
