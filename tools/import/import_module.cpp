// The import module's two entry points (tools/import/import_module.h).
#include "tools/import/import_module.h"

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
