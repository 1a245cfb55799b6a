#include "reader/reader_dialog.h"

#include "output/text_output.h"
#include "resources/biblia_template.h"
#include "scripture/book_index.h"
#include "scripture/chapter_list.h"
#include "scripture/latin1.h"

namespace orvalia {
namespace {

using namespace biblia;  // control ids

void LoadChapterLists(platform::Dialog& dialog) {
  for (const std::string& caption : LoadChapterList(Testament::kNew)) {
    dialog.AddItem(kNewChapterList, caption);
  }
  for (const std::string& caption : LoadChapterList(Testament::kOld)) {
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

}  // namespace

bool ReaderDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, ReaderState& state) {
  switch (message.kind) {
    case platform::MessageKind::kInit:
      OpenTestamentFiles(state.files);
      LoadChapterLists(dialog);
      LoadBookIndex(dialog);
      return true;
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
          PrintText(dialog, kChapterText, /*with_heading=*/false);
          return false;
        case kCopy:
          CopyToClipboard(dialog, kChapterText);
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
