// Qt's own texts (the text views' context menu, standard buttons) in the
// program's language (platform sources only).
#ifndef ORVALIA_PLATFORM_QT_TRANSLATIONS_H_
#define ORVALIA_PLATFORM_QT_TRANSLATIONS_H_

#include <memory>

class QTranslator;

namespace orvalia::platform {

// The language of every text the program shows.
inline constexpr const char* kProgramLocale = "pt_BR";

// Loads Qt's catalogue for kProgramLocale from Qt's translations folder and
// installs it in the running application; the catalogue stays installed for
// as long as the returned translator lives. nullptr when the catalogue is
// not installed on this system: Qt's texts then stay in English.
std::unique_ptr<QTranslator> InstallQtTranslations();

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_TRANSLATIONS_H_
