// The chapter captions of a testament, read from its caption file.
#ifndef ORVALIA_SCRIPTURE_CHAPTER_LIST_H_
#define ORVALIA_SCRIPTURE_CHAPTER_LIST_H_

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "scripture/testament.h"

namespace orvalia {

// A caption holds at most this many characters; a line is read with room
// for one more (its line end).
inline constexpr std::size_t kMaxCaptionLength = 62;

// Item i is the caption of chapter i.
using ChapterList = std::vector<std::string>;

// Always ChapterCount(t) items. A missing caption (missing file, short file)
// is made from the book's name and chapter number; an over-long line is cut
// at 62 characters and its rest skipped. `directory` empty: the working
// directory.
ChapterList LoadChapterList(Testament t,
                            const std::filesystem::path& directory = {});

// The caption the data gives chapter `chapter`: "<book> <number>".
std::string FallbackCaption(Testament t, ChapterIndex chapter);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_CHAPTER_LIST_H_
