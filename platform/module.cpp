#include "platform/module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>
#include <QStringList>

// The build's own folder, from the build.
#ifndef ORVALIA_BUILD_ROOT
#define ORVALIA_BUILD_ROOT ""
#endif

namespace orvalia::platform {
namespace {

// Whether this executable runs from the build tree (a test, a tool): only
// then may a module come from another folder of the build. An installed
// program loads code from its own folder alone, never from a path that
// someone else could create.
bool RunsFromTheBuild(const QString& executable_folder) {
  const QString root = QString::fromLocal8Bit(ORVALIA_BUILD_ROOT);
  return !root.isEmpty() && (executable_folder == root ||
                             executable_folder.startsWith(root + '/'));
}

}  // namespace

void* ModuleFunction(const char* file_name, const char* build_folder,
                     const char* symbol) {
  const QString here = QCoreApplication::applicationDirPath();
  QStringList places = {here};
  if (build_folder != nullptr && *build_folder != '\0' &&
      RunsFromTheBuild(here)) {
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
