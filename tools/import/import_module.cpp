// The import module's two entry points (tools/import/import_module.h).
#include "tools/import/import_module.h"

#include <type_traits>

extern "C" {

void orvalia_check_translation_source(
    const orvalia::TranslationImportOptions* options,
    orvalia::TranslationImportResult* result) {
  *result = orvalia::CheckTranslationSource(*options);
}

void orvalia_import_translation(
    const orvalia::TranslationImportOptions* options,
    orvalia::TranslationImportResult* result) {
  *result = orvalia::ImportTranslation(*options);
}

}  // extern "C"

// The program calls them through this type.
static_assert(std::is_same_v<decltype(&orvalia_check_translation_source),
                             orvalia::ImportModuleEntry>);
static_assert(std::is_same_v<decltype(&orvalia_import_translation),
                             orvalia::ImportModuleEntry>);
