/*
 * Reaches the import module through named entry points. Each public function looks up one entry by
 * name through ModuleFunction, giving it the module's file name and the build's folder. It then
 * calls that entry with the options and a result for the module to fill.
 */
#include "app/importer.h"

#include "platform/module.h"
#include "tools/import/import_module.h"

// The module's file name and the build's folder of it, from the build.
#ifndef ORVALIA_IMPORT_MODULE_FILE
#define ORVALIA_IMPORT_MODULE_FILE "orvalia-importer.so"
#endif
#ifndef ORVALIA_IMPORT_MODULE_BUILD_DIR
#define ORVALIA_IMPORT_MODULE_BUILD_DIR ""
#endif

namespace orvalia {
namespace {

TranslationImportResult CallModule(const char* entry_name,
                                   const TranslationImportOptions& options) {
  // Starts from a default result; when the module or entry is not found, only the error is set
  // here.
  TranslationImportResult result;
  // The address is cast to ImportModuleEntry, so the module's exported function must have exactly
  // that signature.
  const auto entry = reinterpret_cast<ImportModuleEntry>(
      platform::ModuleFunction(ORVALIA_IMPORT_MODULE_FILE,
                               ORVALIA_IMPORT_MODULE_BUILD_DIR, entry_name));
  if (entry == nullptr) {
    result.error = Utf8Text(std::string("o módulo de importação (") +
                            ORVALIA_IMPORT_MODULE_FILE +
                            ") não foi encontrado junto ao programa");
    return result;
  }
  // The module writes into result in place, and whatever it left there is returned unchanged.
  entry(&options, &result);
  return result;
}

}  // namespace

TranslationImportResult CheckSourceWithModule(
    const TranslationImportOptions& options) {
  return CallModule(kCheckSourceEntryName, options);
}

TranslationImportResult ImportWithModule(
    const TranslationImportOptions& options) {
  return CallModule(kImportEntryName, options);
}

}  // namespace orvalia
