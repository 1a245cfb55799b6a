#include "prophecies/dialog/prophecies_dialog.h"

#include "output/dialog/copy_to_clipboard.h"
#include "output/dialog/print_text.h"
#include "prophecies/dialog/profecias_template.h"

namespace orvalia {
namespace {

using namespace profecias;  // control ids

// Both lists in table order, the references found through the
// translation's chapter tables.
void BuildLists(platform::Dialog& dialog, ProphecyState& state) {
  state.table = BuildProphecyTable(state.translation.tables.old_table,
                                   state.translation.tables.new_table);
  for (const ProphecyEntry& entry : state.table) {
    dialog.AddItem(kProphecyList, entry.prophecy_caption);
  }
  for (const ProphecyEntry& entry : state.table) {
    dialog.AddItem(kFulfilmentList, entry.fulfilment_caption);
  }
}

// Any notification of either list shows the pair selected there: the other
// list follows to the same entry, and both chapters are read afresh with
// their labels. A view given the text it already shows keeps its place, so
// a focus change leaves the reader where he scrolled.
void ShowSelectedPair(platform::Dialog& dialog, ProphecyState& state,
                      int from_list) {
  const int i = dialog.GetSelection(from_list);
  if (i < 0 || i >= kProphecyCount) return;
  dialog.SetSelection(
      from_list == kProphecyList ? kFulfilmentList : kProphecyList, i);
  const ProphecyEntry& entry = state.table[i];
  ReadReading(state.files, entry.prophecy, state.prophecy_text);
  dialog.SetText(kProphecyLabel, entry.prophecy.label);
  dialog.SetText(kProphecyText, BufferText(state.prophecy_text));
  ReadReading(state.files, entry.fulfilment, state.fulfilment_text);
  dialog.SetText(kFulfilmentLabel, entry.fulfilment.label);
  dialog.SetText(kFulfilmentText, BufferText(state.fulfilment_text));
}

}  // namespace

bool ProphecyDialogProc(platform::Dialog& dialog,
                        const platform::Message& message,
                        ProphecyState& state) {
  switch (message.kind) {
    case platform::MessageKind::kInit:
      OpenTestamentFiles(state.files, state.translation);
      BuildLists(dialog, state);
      dialog.SetSelection(kProphecyList, 0);
      dialog.SetSelection(kFulfilmentList, 0);
      // The focus goes to the prophecy list, whose focus notification shows
      // the first pair.
      return true;
    case platform::MessageKind::kCommand:
      // Every notification of a list runs its action, whatever its kind.
      switch (message.id) {
        case kProphecyList:
        case kFulfilmentList:
          ShowSelectedPair(dialog, state, message.id);
          return false;
        case kCopyProphecy:
          CopyToClipboard(dialog, kProphecyText);
          return false;
        case kCopyFulfilment:
          CopyToClipboard(dialog, kFulfilmentText);
          return false;
        case kPrintProphecy:
          PrintText(dialog, kProphecyText);
          return false;
        case kPrintFulfilment:
          PrintText(dialog, kFulfilmentText);
          return false;
        case kClose:
          CloseTestamentFiles(state.files);
          dialog.End(0);
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

void RunProphecyDialog(platform::Window* owner,
                       const LoadedTranslation& translation,
                       TestamentFiles& files, ChapterTextBuffer& chapter_text,
                       ChapterTextBuffer& fulfilment_text) {
  ProphecyState state{translation, files, chapter_text, fulfilment_text};
  platform::RunModalDialog(owner, kTemplate, &ProphecyDialogProc, state);
}

}  // namespace orvalia
