// The chapter tables and the search's position limits, built at start-up
// from the data folder's caption and testament files: chapter i starts at
// the line of the testament file that equals caption i, in order.
#ifndef ORVALIA_SCRIPTURE_SCRIPTURE_TABLES_H_
#define ORVALIA_SCRIPTURE_SCRIPTURE_TABLES_H_

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/encoded_text.h"
#include "scripture/testament.h"

namespace orvalia {

// The end sentinel lies this far past the start of a testament's last
// chapter; the search's position limit lies this far into it, or at the
// start of its last line when the chapter is shorter.
inline constexpr std::uint32_t kOldSentinelGap = 10000;
inline constexpr std::uint32_t kNewSentinelGap = 10047;
inline constexpr std::uint32_t kOldPositionLimitDistance = 905;
inline constexpr std::uint32_t kNewPositionLimitDistance = 2694;

// A testament file larger than this is no Bible and is not read.
inline constexpr std::uintmax_t kMaxTestamentFileSize = 64u << 20;

struct ScriptureTables {
  // ChapterCount + 1 entries each, the end sentinel last.
  std::vector<std::uint32_t> old_table;
  std::vector<std::uint32_t> new_table;
  std::uint32_t old_position_limit = 0;
  std::uint32_t new_position_limit = 0;

  ChapterTable Table(Testament t) const {
    return t == Testament::kOld ? old_table : new_table;
  }
  std::uint32_t PositionLimit(Testament t) const {
    return t == Testament::kOld ? old_position_limit : new_position_limit;
  }
};

// Tables of zeros: every chapter reads as an empty text. What the program
// uses when its data folder cannot be used.
ScriptureTables EmptyScriptureTables();

// A chapter of a testament.
struct ChapterKey {
  Testament testament;
  ChapterIndex chapter;
  auto operator<=>(const ChapterKey&) const = default;
};

// Chapters' bytes as the chapter reader gives them (from the chapter's
// caption line to the next chapter's, the last one to the end of the file),
// kept while the tables were built.
using KeptChapters = std::map<ChapterKey, std::string>;

struct ScriptureTablesResult {
  bool ok = false;
  ScriptureTables tables;  // EmptyScriptureTables() when not ok
  Utf8Text error;          // names the file and the chapter
  KeptChapters kept;       // those asked for, of the testaments built
};

// Which testaments' tables are built: a command that reads one testament
// only (a search of it) need not read and check the other's files, whose
// tables then stay those of EmptyScriptureTables(); one that walks the
// files itself (WalkTestament) has none built beforehand.
enum class TablesOf { kBoth, kOld, kNew, kNone };

// How much of a testament file is read at a time while the tables are
// built.
enum class WalkPieces {
  // 64 KiB, for a process that lives a few milliseconds (a terminal
  // command): each fresh page of memory costs it a fault, dearer than the
  // reads that larger pieces would save.
  kSmall,
  // 256 KiB, for the program, which loads a translation again when the user
  // switches: its memory stays, and fewer reads cost it less.
  kLarge,
};

// Reads VELHO.IDX, VELHO.DAT, NOVO.IDX and NOVO.DAT in `directory` (or the
// two of the testament `which` names). Fails, naming the file, when a
// caption file does not hold one caption a chapter, a caption is not found
// in order, a chapter does not fit the chapter buffer or the last one runs
// past its end sentinel. The chapters in `keep` are kept as the files are
// walked, so that a caller who needs a few chapters' text does not read
// them again.
ScriptureTablesResult BuildScriptureTables(
    const std::filesystem::path& directory, TablesOf which = TablesOf::kBoth,
    std::span<const ChapterKey> keep = {},
    WalkPieces pieces = WalkPieces::kSmall);

// Takes bytes [offset, offset + size) of a testament file, with the
// chapter starts known by then: those found so far, then an end past every
// byte passed (the end sentinel once every chapter has been found). A
// chapter that holds any of the bytes is among them, so that a line of
// them is placed in its chapter as by the whole table.
using TestamentBytes = std::function<void(
    std::string_view bytes, std::uint64_t offset, ChapterTable known)>;

// Builds and checks testament `t`'s table from its files as
// BuildScriptureTables does (the same result, the same error), and hands
// every byte of its text file to `on_bytes` once, in order, as the walk
// passes it: a command that needs the file's text reads it once. Bytes
// handed before a failure are no text of a usable translation.
ScriptureTablesResult WalkTestament(const std::filesystem::path& directory,
                                    Testament t,
                                    const TestamentBytes& on_bytes);

// The position limit of a testament whose last chapter starts at
// `last_start` and holds `last_chapter` (to the end of the file): the
// testament's distance into it. A last chapter shorter than that would put
// the limit past the end of the file, where it could never stop a scan; the
// start of the chapter's last line is taken then, the nearest point to the
// end that still lies inside it. The import and the program share this rule.
inline std::uint32_t PositionLimitFor(Testament t, std::uint32_t last_start,
                                      std::string_view last_chapter) {
  const std::uint32_t distance = t == Testament::kOld
                                     ? kOldPositionLimitDistance
                                     : kNewPositionLimitDistance;
  if (distance < last_chapter.size()) return last_start + distance;
  // The last line starts after the line end before it; a folder may end
  // its lines with CR LF or with LF alone.
  std::string_view body = last_chapter;
  if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
  if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
  const std::size_t before_last_end = body.rfind('\n');
  if (before_last_end == std::string_view::npos) return last_start;
  return last_start + static_cast<std::uint32_t>(before_last_end + 1);
}

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_SCRIPTURE_TABLES_H_
