#include "platform/module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace orvalia::platform {

void* ModuleFunction(const char* file_name, const char* build_folder,
                     const char* symbol) {
  QStringList places = {QCoreApplication::applicationDirPath()};
  if (build_folder != nullptr && *build_folder != '\0') {
    places.append(QString::fromLocal8Bit(build_folder));
  }
  for (const QString& place : places) {
    QLibrary module(place + QLatin1Char('/') +
                    QString::fromLocal8Bit(file_name));
    // What the module makes (a printer) outlives any one call.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (QFunctionPointer function = module.resolve(symbol)) {
      return reinterpret_cast<void*>(function);
    }
  }
  return nullptr;
}

}  // namespace orvalia::platform
