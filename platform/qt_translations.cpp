/*
 * Loads Qt's own translation catalogue for the program's locale from Qt's translations folder and
 * installs it for the whole application.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvalia::platform {

std::unique_ptr<QTranslator> InstallQtTranslations() {
  auto translator = std::make_unique<QTranslator>();
  // "qt_pt_BR" gathers the catalogues of every Qt module in one.
  if (!translator->load(QLocale(QString::fromLatin1(kProgramLocale)),
                        QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  // The application keeps only the pointer, so the caller must keep the returned translator alive.
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace orvalia::platform
