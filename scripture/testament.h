// The two testaments, their chapter numbering and their data files.
#ifndef ORVALIA_SCRIPTURE_TESTAMENT_H_
#define ORVALIA_SCRIPTURE_TESTAMENT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvalia {

enum class Testament { kOld, kNew };

// Zero-based number of a chapter within its testament, in canonical order.
using ChapterIndex = int;

inline constexpr int kOldChapterCount = 929;
inline constexpr int kNewChapterCount = 260;

// Start offsets of every chapter in the testament's file plus one end
// sentinel: ChapterCount + 1 entries.
using ChapterTable = std::span<const std::uint32_t>;

constexpr int ChapterCount(Testament t) {
  return t == Testament::kOld ? kOldChapterCount : kNewChapterCount;
}

// The files' names within a translation folder.
constexpr const char* TextFileName(Testament t) {
  return t == Testament::kOld ? "VELHO.DAT" : "NOVO.DAT";
}
constexpr const char* CaptionFileName(Testament t) {
  return t == Testament::kOld ? "VELHO.IDX" : "NOVO.IDX";
}

// All four, as a folder of the program's data holds them.
inline constexpr std::array<const char*, 4> kDataFileNames = {
    TextFileName(Testament::kNew), TextFileName(Testament::kOld),
    CaptionFileName(Testament::kNew), CaptionFileName(Testament::kOld)};

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_TESTAMENT_H_
