#include "scripture/chapter_list.h"

#include <optional>
#include <string>

#include "scripture/canonical_books.h"
#include "scripture/data_file.h"

namespace orvalia {
namespace {

// Reads one line as a text stream does (CR LF is one line end). Keeps at most
// kMaxCaptionLength characters and skips the rest of the line, so an
// over-long line never spills into the next caption. Nothing at the end of
// the file: no line.
std::optional<std::string> ReadCaptionLine(DataFileReader& file) {
  std::string caption;
  int c = file.Get();
  if (c < 0) return std::nullopt;
  for (; c >= 0 && c != '\n'; c = file.Get()) {
    if (caption.size() < kMaxCaptionLength + 1) {
      caption += static_cast<char>(c);
    }
  }
  if (!caption.empty() && caption.back() == '\r') caption.pop_back();
  if (caption.size() > kMaxCaptionLength) caption.resize(kMaxCaptionLength);
  return caption;
}

}  // namespace

std::string FallbackCaption(Testament t, ChapterIndex chapter) {
  const CanonicalBook* book = FindBookOfChapter(t, chapter);
  if (book == nullptr) return {};
  return std::string(book->caption_name) + ' ' +
         std::to_string(chapter - book->first_chapter + 1);
}

ChapterList LoadChapterList(Testament t,
                            const std::filesystem::path& directory) {
  const char* name = CaptionFileName(t);
  const std::filesystem::path path =
      directory.empty() ? std::filesystem::path(name) : directory / name;
  // A FIFO, a device or a folder in its place counts as a missing file.
  DataFile file;
  file.Open(path);
  DataFileReader reader(file);

  ChapterList list;
  list.reserve(ChapterCount(t));
  for (ChapterIndex i = 0; i < ChapterCount(t); ++i) {
    std::optional<std::string> line;
    if (file.IsOpen()) line = ReadCaptionLine(reader);
    list.push_back(line ? std::move(*line) : FallbackCaption(t, i));
  }
  return list;
}

}  // namespace orvalia
