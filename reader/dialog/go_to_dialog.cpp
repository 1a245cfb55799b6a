/*
 * Runs the "Ir para" box modally and turns the reference typed into a passage. AskForPassage hands
 * a GoToState over the open files to RunModalDialog with GoToDialogProc. OK parses the field,
 * checking verse numbers through LastVerseOf, and either stores the first passage and ends the box
 * or writes the reason under the field and leaves the box open. Cancel ends the box without
 * touching the state, so nullopt comes back.
 */
#include "reader/dialog/go_to_dialog.h"

#include "reader/dialog/ir_para_template.h"
#include "scripture/chapter_verses.h"
#include "scripture/reference_messages.h"

namespace orvalia {
namespace {

using namespace ir_para;  // control ids

// OK: the reference understood ends the box; one refused stays in the
// field, with the reason on the line under it.
bool TakeReference(platform::Dialog& dialog, GoToState& state) {
  const std::string typed =
      dialog.GetText(kReferenceField, kMaxReferenceLength);
  const ReferenceParse parse =
      ParseReferences(typed, [&state](Testament t, ChapterIndex chapter) {
        // The parser checks each verse against the number of the chapter's last verse, read from
        // the chapter's text.
        return LastVerseOf(state.files, t, chapter);
      });
  if (parse.refused) {
    dialog.SetText(kRefusalLine, BoxRefusalMessage(parse.refusal));
    return false;
  }
  // Only the first passage of the reference is kept.
  state.passage = parse.passages.front();
  dialog.End(1);
  return true;
}

}  // namespace

int LastVerseOf(const TestamentFiles& files, Testament t,
                ChapterIndex chapter) {
  if (!files.IsOpen(t)) return 0;
  ChapterTextBuffer buffer;
  ReadChapter(files, t, chapter, buffer);
  return SplitChapter(BufferText(buffer)).LastNumber();
}

bool GoToDialogProc(platform::Dialog& dialog, const platform::Message& message,
                    GoToState& state) {
  switch (message.kind) {
    case platform::MessageKind::kInit:
      return true;
    case platform::MessageKind::kCommand:
      switch (message.id) {
        case kOk:
          return TakeReference(dialog, state);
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

std::optional<Passage> AskForPassage(platform::Window* owner,
                                     const TestamentFiles& files) {
  GoToState state{files, std::nullopt};
  // The state lives in this frame, and the proc writes the passage into it before RunModalDialog
  // returns.
  platform::RunModalDialog(owner, kTemplate, &GoToDialogProc, state);
  return state.passage;
}

}  // namespace orvalia
