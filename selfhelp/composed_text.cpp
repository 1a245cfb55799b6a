#include "selfhelp/composed_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "selfhelp/composed_texts.h"

namespace orvalia {
namespace {

// Appends bytes at `end`, never past the byte kept for the terminating zero.
// The import makes sure every composed text fits, so nothing is ever cut.
class BufferWriter {
 public:
  explicit BufferWriter(ChapterTextBuffer& buffer) : buffer_(buffer) {}
  ~BufferWriter() { buffer_[end_] = '\0'; }

  void Append(std::string_view text) {
    const std::size_t count =
        std::min(text.size(), kChapterTextBufferSize - 1 - end_);
    std::memcpy(buffer_.data() + end_, text.data(), count);
    end_ += count;
  }

 private:
  ChapterTextBuffer& buffer_;
  std::size_t end_ = 0;
};

// Every line is copied as it stands: the wording is scripture text and is
// never read as a format.
void Compose(int text, const ComposedWording& all_wording,
             ChapterTextBuffer& buffer) {
  const std::span<const ComposedLine> lines = GetComposedText(text);
  const std::span<const std::string> wording =
      static_cast<std::size_t>(text) < all_wording.size()
          ? std::span<const std::string>(all_wording[text])
          : std::span<const std::string>();
  BufferWriter out(buffer);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.Append(lines[i].head);
    if (lines[i].kind == ComposedLineKind::kPassage && i < wording.size()) {
      if (lines[i].space_before_wording) out.Append(" ");
      out.Append(wording[i]);
    }
    out.Append("\r\n");
  }
}

}  // namespace

void ComposeSalvationSection(int section, const ComposedWording& wording,
                             ChapterTextBuffer& buffer) {
  if (section < 0 || section >= kSalvationSectionCount) return;
  Compose(section, wording, buffer);
}

void ComposeInvitation(const ComposedWording& wording,
                       ChapterTextBuffer& buffer) {
  Compose(kInvitationText, wording, buffer);
}

}  // namespace orvalia
