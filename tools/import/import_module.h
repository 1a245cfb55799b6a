// The import module: the import with its parsers and archive reader, built
// apart from the program and loaded the first time a translation is
// imported from the menu. It exports two functions by these names, each
// filling `result` as CheckTranslationSource and ImportTranslation return
// it.
#ifndef ORVALIA_TOOLS_IMPORT_IMPORT_MODULE_H_
#define ORVALIA_TOOLS_IMPORT_IMPORT_MODULE_H_

#include "tools/import/translation_import.h"

namespace orvalia {

inline constexpr const char* kCheckSourceEntryName =
    "orvalia_check_translation_source";
inline constexpr const char* kImportEntryName = "orvalia_import_translation";
using ImportModuleEntry = void (*)(const TranslationImportOptions* options,
                                   TranslationImportResult* result);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_IMPORT_MODULE_H_
