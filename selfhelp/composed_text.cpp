#include "selfhelp/composed_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "content/composed_texts.h"
#include "selfhelp/composed_wording.h"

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
void Compose(int text, ChapterTextBuffer& buffer) {
  const std::span<const ComposedLine> lines = GetComposedText(text);
  const std::span<const char* const> wording = GetComposedWording(text);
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

void ComposeSalvationSection(int section, ChapterTextBuffer& buffer) {
  if (section < 0 || section >= kSalvationSectionCount) return;
  Compose(section, buffer);
}

void ComposeInvitation(ChapterTextBuffer& buffer) {
  Compose(kInvitationText, buffer);
}

}  // namespace orvalia
