/*
 * Runs the import-names box. AskForImportNames seeds an ImportNamesState with the file and the
 * file's own names, then runs the modal dialog with ImportNamesDialogProc. The procedure fills the
 * fields on kInit and hands OK to TakeNames. Only TakeNames sets accepted, ending the box with 1,
 * while Cancelar ends it with 0 and leaves accepted false.
 */
#include "app/import_names_dialog.h"

#include "app/importar_template.h"
#include "scripture/latin1.h"
#include "translation/translation_description.h"

namespace orvalia {
namespace {

using namespace importar;  // control ids

// Without spaces at either end.
std::string Trimmed(std::string text) {
  // Only the space character is trimmed, not tabs. Text of spaces alone, or none, gives an empty
  // string. For example, "  NVI " has begin 2 and last 4, giving substr(2, 3), which is "NVI".
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// OK: names that can be used end the box; otherwise the reason shows under
// the fields and the box stays.
bool TakeNames(platform::Dialog& dialog, ImportNamesState& state) {
  const std::string name =
      Trimmed(dialog.GetText(kNameField, kMaxTranslationNameLength));
  const std::string abbreviation =
      Trimmed(dialog.GetText(kAbbreviationField, kMaxAbbreviationLength));
  // The name is checked before the abbreviation, so only the first reason found shows on the
  // refusal line.
  if (name.empty()) {
    dialog.SetText(kRefusalLine, "Dê um nome à tradução."_latin1);
    return false;
  }
  if (!IsValidAbbreviation(abbreviation)) {
    dialog.SetText(kRefusalLine,
                   "A abreviatura leva só letras, algarismos, - ou _."_latin1);
    return false;
  }
  // State changes only after both checks pass. A refused OK leaves the names taken from the file
  // in place.
  state.names = {name, abbreviation};
  state.accepted = true;
  dialog.End(1);
  return true;
}

}  // namespace

bool ImportNamesDialogProc(platform::Dialog& dialog,
                           const platform::Message& message,
                           ImportNamesState& state) {
  switch (message.kind) {
    case platform::MessageKind::kInit:
      dialog.SetText(kFileLine, "Arquivo: "_latin1 + state.file);
      dialog.SetText(kNameField, state.names.name);
      dialog.SetText(kAbbreviationField, state.names.abbreviation);
      return true;
    case platform::MessageKind::kCommand:
      switch (message.id) {
        case kOk:
          return TakeNames(dialog, state);
        case kCancel:
          dialog.End(0);
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

std::optional<ImportNames> AskForImportNames(platform::Window* owner,
                                             const std::string& file,
                                             const ImportNames& from_file) {
  // accepted starts false, so a box closed in any way other than an accepted OK yields nullopt.
  ImportNamesState state{file, from_file, false};
  platform::RunModalDialog(owner, kTemplate, &ImportNamesDialogProc, state);
  if (!state.accepted) return std::nullopt;
  return state.names;
}

}  // namespace orvalia
