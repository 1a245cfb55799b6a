#include "search/dialog/search_dialog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/dialog/text_output.h"
#include "platform/list_commands.h"
#include "platform/list_speech.h"
#include "platform/window.h"
#include "resources/pictures.h"
#include "scripture/latin1.h"
#include "search/dialog/busca_template.h"
#include "search/results_file.h"
#include "search/search_limits.h"
#include "search/search_observer.h"
#include "search/spoken_hit.h"

namespace orvalia {
namespace {

using namespace busca;  // control ids

// The mode explanation under the hit view: the folded search reads every
// line twice over, and the user is told so before choosing it.
constexpr const char* kExactModeText =
    "Efetua busca precisa da(s) palavra(s) (bem mais rápido)"_latin1;
constexpr const char* kFoldedModeText =
    "Efetua busca independente de acentos ou corpo (mais lento)"_latin1;

constexpr const char* kWaitText = "AGUARDE ...";
// Follows the hit count in decimal once a scan has reached the end.
constexpr const char* kCountWord = " Ocorrências"_latin1;
// Follows the count of the hits listed when a limit stopped the scan: the
// program waits for the user, who goes on with the same button.
constexpr const char* kStoppedCountWords =
    " ocorrências até aqui - clique de novo para continuar"_latin1;
// The hit view while a search has not had a hit selected yet.
constexpr const char* kEmptyHitView = " ";

constexpr const char* kNotFoundText = "Palavra não encontrada"_latin1;
// A search that went on from where the last one stopped and found nothing:
// the word was found before, there is only no more of it.
constexpr const char* kNoMoreText = "Não há mais ocorrências."_latin1;
constexpr const char* kCannotOpenText =
    "Não foi possível abrir o arquivo "_latin1;
constexpr const char* kCannotWriteText =
    "Não foi possível gravar o arquivo "_latin1;
constexpr const char* kDiskMayBeFullText = ". O disco pode estar cheio."_latin1;
// A character the text cannot hold would be searched as '?'.
constexpr const char* kNotInTextText =
    "O termo contém caracteres que não existem no texto."_latin1;
constexpr platform::MessageBoxStyle kSearchMessageStyle =
    platform::kMbOk | platform::kMbIconExclamation | platform::kMbSystemModal;

// The busy animation's frames are the search's cursors, one for one.
static_assert(resources::kFirstBusyCursor + kLastBusyFrame ==
              resources::kLastBusyCursor);
const platform::Picture& BusyCursor(int frame) {
  return resources::GetBusyCursor(resources::kFirstBusyCursor + frame);
}

// What the engine reports while it scans: the busy cursor runs through its
// frames, the count line asks the user to wait, and each hit's heading is
// kept for the hit list, which gets them all once the scan is over.
//
// Each cursor frame lets the window system's events through (see
// platform::SetCursor): rows appended before it would be laid out and drawn
// at every frame, a list painted over and over while the user waits for the
// scan. Appended after it, the list is drawn once, as when the program's
// list only showed its rows once the search handed control back.
class SearchProgress : public SearchObserver {
 public:
  explicit SearchProgress(platform::Dialog& dialog) : dialog_(dialog) {}

  void OnScanStart() override {
    remembered_cursor_ = platform::SetCursor(&BusyCursor(0));
    shown_frame_ = 0;
    dialog_.SetText(kCountLine, kWaitText);
  }
  void OnBusyFrame(int frame) override {
    // The first frame reported is the one up since the scan started: the
    // cursor already shows it.
    if (frame == shown_frame_) return;
    platform::SetCursor(&BusyCursor(frame));
    shown_frame_ = frame;
  }
  void OnHit(std::string_view heading) override {
    headings_.emplace_back(heading);
  }

  // Appends the headings of the hits, in the order they were found.
  void ListHits() {
    for (const std::string& heading : headings_) {
      dialog_.AddItem(kHitList, heading);
    }
    headings_.clear();
  }

  // Back to the cursor shown before the scan.
  void RestoreCursor() { platform::SetCursor(remembered_cursor_); }

 private:
  platform::Dialog& dialog_;
  const platform::Picture* remembered_cursor_ = nullptr;
  int shown_frame_ = 0;
  std::vector<std::string> headings_;
};

// At the start of every command: the explanation follows the check box,
// whose click is seen here with its new state already set.
void RefreshModeExplanation(platform::Dialog& dialog) {
  dialog.SetText(kModeExplanation, dialog.IsChecked(kExactMode)
                                       ? kExactModeText
                                       : kFoldedModeText);
}

void ShowSelectedHit(platform::Dialog& dialog, SearchEngine& engine) {
  const int index = dialog.GetSelection(kHitList);
  if (index < 0) return;
  if (engine.ReadHitText(index)) {
    dialog.SetText(kHitView, engine.HitTextBuffer());
  }
}

// Every message of the search bears the term, as the user typed it, as its
// caption.
void SayAboutTerm(platform::Dialog& dialog, std::string_view text) {
  dialog.ShowMessageBoxTitledBy(text, kTermField, kSearchMessageStyle);
}

void Search(platform::Dialog& dialog, SearchEngine& engine, Testament t) {
  dialog.SetText(kHitView, kEmptyHitView);
  dialog.ResetItems(kHitList);
  const std::optional<std::string> term =
      dialog.GetTypedText(kTermField, kMaxTermLength);
  if (!term) {
    // Refused or not, every search leaves busca.dat holding its own hits,
    // none here.
    engine.StartResultsAfresh();
    SayAboutTerm(dialog, kNotInTextText);
    return;
  }

  SearchProgress progress(dialog);
  const SearchOutcome outcome =
      engine.RunSearch(t, *term, dialog.IsChecked(kExactMode), progress);
  progress.ListHits();
  if (!outcome.started) {
    // An empty term searches nothing and says nothing; a missing file is
    // named, or the user would take the silence for "no hit".
    if (!outcome.unopened_file.empty()) {
      // No count stands above a list that no search made.
      if (outcome.unopened_file == kResultsFileName) {
        dialog.SetText(kCountLine, "");
      }
      SayAboutTerm(dialog, kCannotOpenText + outcome.unopened_file + ".");
    }
    return;
  }
  // The count line is read out as it changes. A scan stopped by a limit
  // or a full disk says how many hits are listed and that the same button
  // lists the following ones: the program waits for the user.
  dialog.SetText(kCountLine,
                 std::to_string(outcome.hit_count) +
                     (outcome.reached_end ? kCountWord : kStoppedCountWords));
  progress.RestoreCursor();
  if (outcome.results_write_failed) {
    // The hits listed are those stored whole; the same button goes on
    // with the first one lost once there is room again.
    SayAboutTerm(dialog, std::string(kCannotWriteText) + kResultsFileName +
                             kDiskMayBeFullText);
    progress.RestoreCursor();
  } else if (outcome.hit_count == 0) {
    SayAboutTerm(dialog, outcome.continued ? kNoMoreText : kNotFoundText);
    progress.RestoreCursor();
  }
}

// The selected hit's reference: its chapter's heading and, when the hit's
// line is a verse, the verse's number ("João 3:16").
std::optional<std::string> SelectedHitReference(platform::Dialog& dialog,
                                                SearchEngine& engine) {
  const int index = dialog.GetSelection(kHitList);
  if (index < 0) return std::nullopt;
  std::optional<std::string> reference = dialog.ItemText(kHitList, index);
  if (!reference || !engine.ReadHitText(index)) return reference;
  const std::string_view line = engine.HitTextBuffer();
  const std::size_t digits = line.find_first_not_of("0123456789");
  if (digits > 0 && digits != std::string_view::npos && line[digits] == ' ') {
    *reference += ":" + std::string(line.substr(0, digits));
  }
  return reference;
}

}  // namespace

bool SearchDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, SearchEngine& engine) {
  return SearchDialogProc(dialog, message, engine, {});
}

bool SearchDialogProc(platform::Dialog& dialog,
                      const platform::Message& message, SearchEngine& engine,
                      const OpenHitInReading& open_hit) {
  switch (message.kind) {
    case platform::MessageKind::kInit:
      engine.OpenSearchFiles();
      // Every opening starts in exact mode. The term field, the first tab
      // stop, then gets the focus, and its notification shows the mode's
      // explanation.
      dialog.SetChecked(kExactMode, true);
      // A hit's row shows its chapter; a screen reader also hears the
      // verse it stands for, read from the results file when asked.
      platform::SetRowSpeech(dialog, kHitList, [&dialog, &engine](int index) {
        const std::optional<std::string> heading =
            dialog.ItemText(kHitList, index);
        if (!heading || !engine.ReadHitText(index)) return std::string();
        return SpokenHit(*heading, engine.HitTextBuffer());
      });
      if (open_hit) {
        platform::AddListCommand(dialog, kHitList, "Abrir na leitura",
                                 "Ctrl+Return", kOpenHitInReadingCommand);
      }
      return true;
    case platform::MessageKind::kCommand:
      // Every notification of a control runs its action, whatever its kind.
      RefreshModeExplanation(dialog);
      switch (message.id) {
        case kClose:
          engine.CloseSearchFiles();
          dialog.End(0);
          return true;
        case kHitList:
          ShowSelectedHit(dialog, engine);
          return false;
        case kPrint:
          PrintText(dialog, kHitView, HeadingList{kHitList});
          return false;
        case kSearchNew:
          Search(dialog, engine, Testament::kNew);
          return false;
        case kSearchOld:
          Search(dialog, engine, Testament::kOld);
          return false;
        case kExactMode:
          // A change of mode starts the next search of either testament
          // at the beginning, even for the same term.
          engine.ClearResumeTerms();
          return false;
        case kCopy:
          CopyToClipboard(dialog, kHitView);
          return false;
        case kOpenHitInReadingCommand:
          if (open_hit) {
            if (const auto reference = SelectedHitReference(dialog, engine)) {
              open_hit(dialog, *reference);
            }
          }
          return false;
        default:
          return false;
      }
    default:
      return false;
  }
}

void RunSearchDialog(platform::Window* owner, SearchEngine& engine,
                     OpenHitInReading open_hit) {
  platform::RunModalDialog(
      owner, kTemplate,
      [&engine, open_hit = std::move(open_hit)](
          platform::Dialog& dialog, const platform::Message& message) {
        return SearchDialogProc(dialog, message, engine, open_hit);
      });
}

}  // namespace orvalia
