// The import of a translation from the menu, through the import module,
// which is loaded the first time it is needed.
#ifndef ORVALIA_APP_IMPORTER_H_
#define ORVALIA_APP_IMPORTER_H_

#include "tools/import/translation_import.h"

namespace orvalia {

// As CheckTranslationSource and ImportTranslation; not ok, with the reason,
// when the import module cannot be loaded.
TranslationImportResult CheckSourceWithModule(
    const TranslationImportOptions& options);
TranslationImportResult ImportWithModule(
    const TranslationImportOptions& options);

}  // namespace orvalia

#endif  // ORVALIA_APP_IMPORTER_H_
