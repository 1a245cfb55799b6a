#include "platform/printer.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "platform/print_module.h"
#include "scripture/latin1.h"

namespace orvalia::platform {
namespace {

// The module's file name and the build's folder of it, from the build.
#ifndef ORVALIA_PRINT_MODULE_FILE
#define ORVALIA_PRINT_MODULE_FILE "orvalia-print.so"
#endif
#ifndef ORVALIA_PRINT_MODULE_BUILD_DIR
#define ORVALIA_PRINT_MODULE_BUILD_DIR ""
#endif

// The module's entry point, loaded once: beside the executable (where it is
// installed, and where the build puts it beside the program), else in the
// build's folder (for the tests and tools built elsewhere in the tree).
// A module that cannot be loaded is looked for again at the next print.
PrintModuleEntry LoadEntry(std::string& why_not) {
  QStringList places = {QCoreApplication::applicationDirPath()};
  if (!QString(ORVALIA_PRINT_MODULE_BUILD_DIR).isEmpty()) {
    places.append(QString(ORVALIA_PRINT_MODULE_BUILD_DIR));
  }
  for (const QString& place : places) {
    QLibrary module(place + QLatin1Char('/') +
                    QLatin1String(ORVALIA_PRINT_MODULE_FILE));
    // The printers it makes outlive any one call: it stays loaded.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (auto entry = reinterpret_cast<PrintModuleEntry>(
            module.resolve(kPrintModuleEntryName))) {
      return entry;
    }
  }
  why_not = "o módulo de impressão ("_latin1 +
            std::string(ORVALIA_PRINT_MODULE_FILE) +
            ") não foi encontrado junto ao programa"_latin1;
  return nullptr;
}

}  // namespace

std::unique_ptr<PrintTarget> OpenDefaultPrinter(std::string& why_not) {
  const PrintModuleEntry entry = LoadEntry(why_not);
  if (entry == nullptr) return nullptr;
  return std::unique_ptr<PrintTarget>(entry(&why_not));
}

}  // namespace orvalia::platform
