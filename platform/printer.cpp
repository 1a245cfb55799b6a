/*
 * Opens the default printer by loading the print module's entry function on demand and calling it;
 * DefaultPrinterSource offers that through one stateless shared source.
 */
#include "platform/printer.h"

#include <memory>
#include <string>

#include "platform/module.h"
#include "platform/print_module.h"
#include "scripture/latin1.h"

// The module's file name and the build's folder of it, from the build.
#ifndef ORVALIA_PRINT_MODULE_FILE
#define ORVALIA_PRINT_MODULE_FILE "orvalia-print.so"
#endif
#ifndef ORVALIA_PRINT_MODULE_BUILD_DIR
#define ORVALIA_PRINT_MODULE_BUILD_DIR ""
#endif

namespace orvalia::platform {

std::unique_ptr<PrintTarget> OpenDefaultPrinter(std::string& why_not) {
  // Cast back to the entry's declared type; nullptr when the module or its symbol is missing.
  const auto entry = reinterpret_cast<PrintModuleEntry>(
      ModuleFunction(ORVALIA_PRINT_MODULE_FILE, ORVALIA_PRINT_MODULE_BUILD_DIR,
                     kPrintModuleEntryName));
  if (entry == nullptr) {
    why_not = "o módulo de impressão ("_latin1 +
              std::string(ORVALIA_PRINT_MODULE_FILE) +
              ") não foi encontrado junto ao programa"_latin1;
    return nullptr;
  }
  // The entry hands over a new printer the caller owns, or nullptr with why_not already set.
  return std::unique_ptr<PrintTarget>(entry(&why_not));
}

namespace {

class DefaultPrinterSourceImpl : public PrinterSource {
 public:
  std::unique_ptr<PrintTarget> Open(std::string& why_not) override {
    return OpenDefaultPrinter(why_not);
  }
};

}  // namespace

PrinterSource& DefaultPrinterSource() {
  // Built on the first call; every caller gets this one instance.
  static DefaultPrinterSourceImpl source;
  return source;
}

}  // namespace orvalia::platform
