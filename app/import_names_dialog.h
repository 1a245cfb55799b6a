// "Importar tradução" asks, before it imports, for the name and the
// abbreviation the translation will have in the menu and on the command
// line, filled in from what the file says, and keeps asking, with the reason
// under the fields, until both can be used or the box is cancelled.
#ifndef ORVALIA_APP_IMPORT_NAMES_DIALOG_H_
#define ORVALIA_APP_IMPORT_NAMES_DIALOG_H_

#include <optional>
#include <string>

#include "platform/dialog.h"

namespace orvalia {

// Latin-1, as the dialogs hold text.
struct ImportNames {
  std::string name;
  std::string abbreviation;
};

struct ImportNamesState {
  std::string file;   // the file chosen, shown at the top
  ImportNames names;  // filled in from the file; the answer once accepted
  bool accepted = false;
};

bool ImportNamesDialogProc(platform::Dialog& dialog,
                           const platform::Message& message,
                           ImportNamesState& state);

// Runs the box modally over `owner`: the names accepted, or nullopt when the
// box was cancelled.
std::optional<ImportNames> AskForImportNames(platform::Window* owner,
                                             const std::string& file,
                                             const ImportNames& from_file);

}  // namespace orvalia

#endif  // ORVALIA_APP_IMPORT_NAMES_DIALOG_H_
