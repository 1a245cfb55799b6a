#include "translation/translation_list.h"

#include <system_error>

#include "translation/loaded_translation.h"

namespace orvalia {

bool SameFolder(const std::filesystem::path& a,
                const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

std::vector<Translation> TranslationList(
    const std::optional<std::filesystem::path>& data_folder,
    std::span<const std::filesystem::path> roots) {
  std::vector<Translation> list;
  if (data_folder) {
    list.push_back(
        {*data_folder,
         ReadTranslation(*data_folder).value_or(BuiltInDescription())});
  }
  for (Translation& t : ListTranslations(roots)) {
    if (!data_folder || !SameFolder(t.folder, *data_folder)) {
      list.push_back(std::move(t));
    }
  }
  return list;
}

}  // namespace orvalia
