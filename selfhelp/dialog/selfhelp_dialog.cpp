#include "selfhelp/dialog/selfhelp_dialog.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "output/dialog/text_output.h"
#include "platform/announcement.h"
#include "scripture/latin1.h"
#include "selfhelp/composed_text.h"
#include "selfhelp/dialog/ajuda_template.h"

namespace orvalia {
namespace {

using namespace ajuda;  // control ids

// The buttons of categories 1 to 8, in order.
constexpr int kCategoryButtons[] = {
    kWhatToReadButton,   kWhereToFindButton, kGreatChaptersButton,
    kThinkAboutItButton, kQuestionsButton,   kPromisesButton,
    kSalvationButton,    kInvitationButton,
};

// Said before the verses of a reading, as the label before them shows.
constexpr const char* kVersesWords = "Ler versículos: "_latin1;

// Shows `text` and its verses in the view and its label. A reading that
// differs from the one shown is read out, by its first line (the chapter)
// and its verses, wherever the focus is; the same chapter with other
// verses, by its verses.
void ShowReading(platform::Dialog& dialog, std::string_view text,
                 std::string_view verses) {
  constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
  const bool text_changed = dialog.GetText(kTextView, kWhole) != text;
  const bool verses_changed = dialog.GetText(kVerseLabel, kWhole) != verses;
  dialog.SetText(kVerseLabel, verses);
  dialog.SetText(kTextView, text);
  const std::string verses_said = kVersesWords + std::string(verses);
  if (text_changed) {
    const std::string_view heading = text.substr(0, text.find("\r\n"));
    platform::Announce(dialog, std::string(heading) + ", " + verses_said);
  } else if (verses_changed) {
    platform::Announce(dialog, verses_said);
  }
}

SelfHelpCategory CategoryOfButton(int button_id) {
  for (int i = 0; i < kCategoryCount; ++i) {
    if (kCategoryButtons[i] == button_id) return kFirstCategory + i;
  }
  return kNoCategory;
}

void MarkCategory(platform::Dialog& dialog, SelfHelpCategory category) {
  for (int marker = kFirstMarker; marker <= kLastMarker; ++marker) {
    dialog.SetText(marker, " ");
  }
  dialog.SetText(kFirstMarker - kFirstCategory + category, ">");
}

// Categories 1 to 7: the topics drop down at once, none selected. The text
// on show and its label stay until a topic is picked.
void ChooseTopicCategory(platform::Dialog& dialog, SelfHelpState& state,
                         SelfHelpCategory category) {
  MarkCategory(dialog, category);
  dialog.ResetItems(kTopicBox);
  FillTopicList(category, [&dialog](std::string_view topic) {
    dialog.AddItem(kTopicBox, topic);
  });
  dialog.ShowDropDown(kTopicBox, true);
  state.category = category;
  state.topic_count = TopicCount(category);
}

// Category 8 has no topics: its invitation shows at once.
void ShowInvitation(platform::Dialog& dialog, SelfHelpState& state) {
  MarkCategory(dialog, kInvitationCategory);
  dialog.ResetItems(kTopicBox);
  dialog.ShowDropDown(kTopicBox, false);
  state.category = kInvitationCategory;
  state.topic_count = TopicCount(kInvitationCategory);
  state.chapter_text.fill(0);
  ComposeInvitation(state.translation.wording, state.chapter_text);
  ShowReading(dialog, BufferText(state.chapter_text), "Todos");
}

// Whatever the topic box reports (a pick, its list opening or closing, the
// focus coming or going), the selected topic is shown anew. With no topic
// selected, or no category that has topics, only the buffer is cleared: the
// view keeps its text, while Print then finds nothing to print.
void ShowSelectedTopic(platform::Dialog& dialog, SelfHelpState& state) {
  state.chapter_text.fill(0);
  const int position = dialog.GetSelection(kTopicBox);
  // -1, no selection, becomes a huge number and fails the test too.
  if (static_cast<std::uint32_t>(position) >=
      static_cast<std::uint32_t>(state.topic_count)) {
    return;
  }
  if (state.category == kSalvationCategory) {
    ComposeSalvationSection(position, state.translation.wording,
                            state.chapter_text);
    ShowReading(dialog, BufferText(state.chapter_text), "Todos");
  } else {
    const ReadingRef& reading =
        GetReading(state.catalogue, state.category, position);
    ReadReading(state.files, reading, state.chapter_text);
    ShowReading(dialog, BufferText(state.chapter_text), reading.label);
  }
}

}  // namespace

bool SelfHelpDialogProc(platform::Dialog& dialog,
                        const platform::Message& message,
                        SelfHelpState& state) {
  switch (message.kind) {
    case platform::MessageKind::kInit:
      OpenTestamentFiles(state.files, state.translation);
      // The readings are found through the translation's chapter tables.
      state.catalogue =
          BuildReadingCatalogue(state.translation.tables.old_table,
                                state.translation.tables.new_table);
      state.category = kNoCategory;
      state.topic_count = 0;
      return true;
    case platform::MessageKind::kCommand:
      // The notification never matters: each control has one action.
      switch (message.id) {
        case kWhatToReadButton:
        case kWhereToFindButton:
        case kGreatChaptersButton:
        case kThinkAboutItButton:
        case kQuestionsButton:
        case kPromisesButton:
        case kSalvationButton:
          ChooseTopicCategory(dialog, state, CategoryOfButton(message.id));
          return false;
        case kInvitationButton:
          ShowInvitation(dialog, state);
          return false;
        case kTopicBox:
          ShowSelectedTopic(dialog, state);
          return false;
        case kCopy:
          CopyToClipboard(dialog, kTextView);
          return false;
        case kPrint:
          // What the view shows: after a topic-box command with nothing
          // selected the buffer is empty while the view keeps its text.
          PrintText(dialog, kTextView);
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

void RunSelfHelpDialog(platform::Window* owner,
                       const LoadedTranslation& translation,
                       TestamentFiles& files, ChapterTextBuffer& chapter_text) {
  SelfHelpState state{translation, files, chapter_text};
  platform::RunModalDialog(owner, kTemplate, &SelfHelpDialogProc, state);
}

}  // namespace orvalia
