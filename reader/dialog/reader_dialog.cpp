#include "reader/dialog/reader_dialog.h"

#include <tuple>

#include "output/dialog/text_output.h"
#include "platform/announcement.h"
#include "platform/text_view.h"
#include "reader/dialog/biblia_template.h"
#include "reader/dialog/go_to_dialog.h"
#include "scripture/book_index.h"
#include "scripture/canonical_books.h"
#include "scripture/chapter_list.h"
#include "scripture/chapter_verses.h"
#include "scripture/latin1.h"
#include "scripture/reference_messages.h"

namespace orvalia {
namespace {

using namespace biblia;  // control ids

void LoadChapterLists(platform::Dialog& dialog,
                      const std::filesystem::path& folder) {
  for (const std::string& caption : LoadChapterList(Testament::kNew, folder)) {
    dialog.AddItem(kNewChapterList, caption);
  }
  for (const std::string& caption : LoadChapterList(Testament::kOld, folder)) {
    dialog.AddItem(kOldChapterList, caption);
  }
}

void LoadBookIndex(platform::Dialog& dialog) {
  for (const BookEntry& book : GetBookIndex(Testament::kNew)) {
    dialog.AddItem(kNewBookList, book.name);
  }
  for (const BookEntry& book : GetBookIndex(Testament::kOld)) {
    dialog.AddItem(kOldBookList, book.name);
  }
}

// Shows the chapter selected in the testament's chapter list; with none
// selected the text is empty. The label names the testament either way.
void ShowSelectedChapter(platform::Dialog& dialog, ReaderState& state,
                         Testament t) {
  const bool old = t == Testament::kOld;
  state.chapter_text.fill(0);
  const int chapter =
      dialog.GetSelection(old ? kOldChapterList : kNewChapterList);
  if (chapter >= 0) ReadChapter(state.files, t, chapter, state.chapter_text);
  dialog.SetText(kChapterText, BufferText(state.chapter_text));
  dialog.SetText(kTestamentLabel, old ? "VELHO TESTAMENTO" : "NOVO TESTAMENTO");
  if (chapter < 0) return;
  // A chapter shown anew (not the one shown already, as a focus change
  // shows it again) ends the history after the current place.
  const std::pair<Testament, ChapterIndex> shown{t, chapter};
  if (!state.visited.empty() && state.visited[state.visited_at] == shown) {
    return;
  }
  if (!state.visited.empty()) state.visited.resize(state.visited_at + 1);
  state.visited.push_back(shown);
  state.visited_at = state.visited.size() - 1;
}

// A book chosen in a book index selects its first chapter in the chapter
// list of the same testament, clears the other lists and shows the chapter.
// With no book selected (the list notified on gaining the focus, say) every
// control stays as it is.
void ChooseBook(platform::Dialog& dialog, ReaderState& state, Testament t) {
  const bool old = t == Testament::kOld;
  const int position = dialog.GetSelection(old ? kOldBookList : kNewBookList);
  const auto books = GetBookIndex(t);
  if (position < 0 || position >= static_cast<int>(books.size())) return;
  dialog.SetSelection(old ? kOldChapterList : kNewChapterList,
                      books[position].first_chapter);
  dialog.SetSelection(old ? kNewBookList : kOldBookList, -1);
  dialog.SetSelection(old ? kNewChapterList : kOldChapterList, -1);
  ShowSelectedChapter(dialog, state, t);
}

// A chapter chosen (or a chapter list touched) clears the three other lists.
void ChooseChapter(platform::Dialog& dialog, ReaderState& state, Testament t) {
  const bool old = t == Testament::kOld;
  dialog.SetSelection(old ? kOldBookList : kNewBookList, -1);
  dialog.SetSelection(old ? kNewBookList : kOldBookList, -1);
  dialog.SetSelection(old ? kNewChapterList : kOldChapterList, -1);
  ShowSelectedChapter(dialog, state, t);
}

// Shows the passage's first chapter as the user's choice of it in its
// chapter list would, then puts its first verse at the top of the text and
// selects the verses asked for in that chapter. A whole chapter is shown
// from its top, nothing selected.
void ShowPassage(platform::Dialog& dialog, ReaderState& state,
                 const Passage& passage) {
  const Testament t = passage.book->testament;
  const int chapter_list =
      t == Testament::kOld ? kOldChapterList : kNewChapterList;
  dialog.SetSelection(chapter_list,
                      passage.ChapterIndexOf(passage.first_chapter));
  ChooseChapter(dialog, state, t);
  platform::FocusControl(dialog, kChapterText);
  const ChapterVerses verses = SplitChapter(BufferText(state.chapter_text));
  const VerseLine* first = verses.Find(passage.first_verse);
  if (passage.first_verse == kWholeChapter || first == nullptr) {
    platform::ScrollToLine(dialog, kChapterText, 0);
    return;
  }
  const bool ends_here = passage.last_chapter == passage.first_chapter &&
                         passage.last_verse != kWholeChapter;
  const VerseLine* last =
      ends_here ? verses.Find(passage.last_verse) : &verses.verses.back();
  platform::SelectLines(dialog, kChapterText, first->line_index,
                        (last != nullptr ? last : first)->line_index);
}

// Shows chapter `chapter` of `t` as the user's choice of it in its chapter
// list would, with the text focused at its top. The focus moves first: a
// list that loses it shows its own selection again, as every notification
// of a list does. The chapter is named aloud where a screen reader would
// say nothing: the text had the focus and its caret was at the top
// already. A caret that moves up to the heading, or a focus that comes to
// the text, has the screen reader read the heading itself.
void ShowChapter(platform::Dialog& dialog, ReaderState& state, Testament t,
                 ChapterIndex chapter) {
  const int list = t == Testament::kOld ? kOldChapterList : kNewChapterList;
  const bool unheard = dialog.FocusId() == kChapterText &&
                       platform::CaretAtStart(dialog, kChapterText);
  platform::FocusControl(dialog, kChapterText);
  dialog.SetSelection(list, chapter);
  ChooseChapter(dialog, state, t);
  platform::ScrollToLine(dialog, kChapterText, 0);
  if (!unheard) return;
  if (const std::optional<std::string> caption =
          dialog.ItemText(list, chapter)) {
    platform::Announce(dialog, *caption);
  }
}

// The chapter `step` (1 or -1) away from the one shown, across the end of a
// book and of a testament; nothing past either end of the Bible.
void StepChapter(platform::Dialog& dialog, ReaderState& state, int step) {
  if (state.visited.empty()) return;
  auto [t, chapter] = state.visited[state.visited_at];
  chapter += step;
  if (chapter >= ChapterCount(t) && t == Testament::kOld) {
    t = Testament::kNew;
    chapter = 0;
  } else if (chapter < 0 && t == Testament::kNew) {
    t = Testament::kOld;
    chapter = ChapterCount(t) - 1;
  }
  if (chapter < 0 || chapter >= ChapterCount(t)) return;
  ShowChapter(dialog, state, t, chapter);
}

// Back (-1) or forward (1) in the chapters visited.
void WalkHistory(platform::Dialog& dialog, ReaderState& state, int step) {
  const std::size_t to = state.visited_at + step;
  if (state.visited.empty() || to >= state.visited.size()) return;
  state.visited_at = to;
  const auto [t, chapter] = state.visited[to];
  ShowChapter(dialog, state, t, chapter);
}

void GoToReference(platform::Dialog& dialog, ReaderState& state) {
  if (std::optional<Passage> passage = AskForPassage(&dialog, state.files)) {
    ShowPassage(dialog, state, *passage);
  }
}

// The chapter the text shows: the one selected in either chapter list.
std::optional<std::pair<Testament, ChapterIndex>> ShownChapter(
    const platform::Dialog& dialog) {
  for (Testament t : {Testament::kNew, Testament::kOld}) {
    const int chapter = dialog.GetSelection(
        t == Testament::kOld ? kOldChapterList : kNewChapterList);
    if (chapter >= 0) return std::make_pair(t, chapter);
  }
  return std::nullopt;
}

// A copy made in the text: the selection, then on a line of its own the
// reference of the verses it touches and the translation read, e.g.
// "(João 3:16-17, BLIVRE)".
void CopySelection(platform::Dialog& dialog, ReaderState& state) {
  const std::optional<platform::TextSelection> selection =
      platform::GetTextSelection(dialog, kChapterText);
  if (!selection) return;
  const auto shown = ShownChapter(dialog);
  const CanonicalBook* book =
      shown ? FindBookOfChapter(shown->first, shown->second) : nullptr;
  if (book == nullptr) {
    platform::SetClipboardText(selection->text);
    return;
  }
  Passage passage;
  passage.book = book;
  passage.first_chapter = passage.last_chapter =
      shown->second - book->first_chapter + 1;
  for (const VerseLine& verse :
       SplitChapter(BufferText(state.chapter_text)).verses) {
    if (verse.line_index < selection->first_line ||
        verse.line_index > selection->last_line) {
      continue;
    }
    if (passage.first_verse == kWholeChapter)
      passage.first_verse = verse.number;
    passage.last_verse = verse.number;
  }
  platform::SetClipboardText(selection->text + "\r\n(" + PassageName(passage) +
                             ", " + state.translation.description.abbreviation +
                             ")");
}

}  // namespace

bool ReaderDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, ReaderState& state) {
  switch (message.kind) {
    case platform::MessageKind::kInit:
      OpenTestamentFiles(state.files, state.translation);
      LoadChapterLists(dialog, state.translation.folder);
      LoadBookIndex(dialog);
      platform::AddTextViewCommand(dialog, kChapterText,
                                   "Ir para referência..."_latin1, "Ctrl+L",
                                   kGoToCommand);
      for (const auto& [text, keys, command] :
           {std::tuple{"Capítulo seguinte"_latin1, "Ctrl+PgDown",
                       kNextChapterCommand},
            std::tuple{"Capítulo anterior"_latin1, "Ctrl+PgUp",
                       kPreviousChapterCommand},
            std::tuple{"Voltar", "Alt+Left", kBackCommand},
            std::tuple{"Avançar"_latin1, "Alt+Right", kForwardCommand}}) {
        platform::AddTextViewCommand(dialog, kChapterText, text, keys, command);
      }
      state.visited.clear();
      state.visited_at = 0;
      platform::RouteCopyToCommand(dialog, kChapterText, kCopySelectionCommand);
      // Opened at a passage, the text has the focus, as after "Ir para":
      // the reader can scroll and copy at once.
      if (!state.open_at) return true;
      ShowPassage(dialog, state, *state.open_at);
      return false;
    case platform::MessageKind::kCommand:
      // Every notification of a list runs its action, whatever its kind.
      switch (message.id) {
        case kNewBookList:
          ChooseBook(dialog, state, Testament::kNew);
          return false;
        case kNewChapterList:
          ChooseChapter(dialog, state, Testament::kNew);
          return false;
        case kOldBookList:
          ChooseBook(dialog, state, Testament::kOld);
          return false;
        case kOldChapterList:
          ChooseChapter(dialog, state, Testament::kOld);
          return false;
        case kPrint:
          PrintText(dialog, kChapterText);
          return false;
        case kCopy:
          CopyToClipboard(dialog, kChapterText, "Capítulo"_latin1);
          return false;
        case kGoToCommand:
          GoToReference(dialog, state);
          return false;
        case kCopySelectionCommand:
          CopySelection(dialog, state);
          return false;
        case kNextChapterCommand:
          StepChapter(dialog, state, 1);
          return false;
        case kPreviousChapterCommand:
          StepChapter(dialog, state, -1);
          return false;
        case kBackCommand:
          WalkHistory(dialog, state, -1);
          return false;
        case kForwardCommand:
          WalkHistory(dialog, state, 1);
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

void RunReaderDialog(platform::Window* owner, ReaderState& state) {
  platform::RunModalDialog(owner, kTemplate, &ReaderDialogProc, state);
}

}  // namespace orvalia
