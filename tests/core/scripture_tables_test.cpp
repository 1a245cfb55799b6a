// The tables and the composed texts' wording the program builds from the
// data files at start-up, checked against what the import computes from the
// Bible text itself, and the data folders it refuses.
#include "scripture/scripture_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "scripture/chapter_text.h"
#include "search/hit_chapter.h"
#include "selfhelp/composed_texts.h"
#include "selfhelp/composed_wording.h"
#include "tests/support/temp_dir.h"
#include "tools/import/composed_check.h"
#include "tools/import/scripture_import.h"

namespace orvalia {
namespace {

using testing::TempDir;

const std::filesystem::path kDataDir = ORVALIA_DATA_DIR;
const std::filesystem::path kScriptureSource = ORVALIA_SCRIPTURE_SOURCE;

// The Bible text as the import reads it, apart from the data files.
const std::vector<Book>& SourceBooks() {
  static const std::vector<Book> books = LoadJsonBooks(
      kScriptureSource, GetCanonicalBooks(), GetTextCorrections());
  return books;
}

TEST(ScriptureTablesTest, BuiltFromTheDataAsTheImportComputesThem) {
  const ScriptureTablesResult result = BuildScriptureTables(kDataDir);
  ASSERT_TRUE(result.ok) << result.error;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    const TestamentOutput imported = BuildTestament(SourceBooks(), t);
    const ChapterTable built = result.tables.Table(t);
    EXPECT_TRUE(std::equal(built.begin(), built.end(), imported.table.begin(),
                           imported.table.end()));
    EXPECT_EQ(result.tables.PositionLimit(t), imported.position_limit);
  }
}

// What a walk of one testament hands over: the file's bytes, each once and
// in order, and at each run the chapter starts that place its bytes.
struct WalkSeen {
  ScriptureTablesResult result;
  std::string bytes;
  int runs = 0;
};

WalkSeen WalkAndCheckPlaces(const std::filesystem::path& directory, Testament t,
                            ChapterTable whole) {
  WalkSeen seen;
  seen.result = WalkTestament(
      directory, t,
      [&](std::string_view bytes, std::uint64_t offset, ChapterTable known) {
        EXPECT_EQ(offset, seen.bytes.size());
        seen.bytes.append(bytes);
        ++seen.runs;
        if (whole.empty()) return;
        // Every line end of the run (and the run's last byte) lies in the
        // chapter the whole table gives it.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
          if (bytes[i] != '\n' && i + 1 != bytes.size()) continue;
          const auto end = static_cast<std::int64_t>(offset + i + 1);
          ASSERT_EQ(HitChapter(known, end), HitChapter(whole, end))
              << "byte " << offset + i;
        }
      });
  return seen;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ScriptureTablesTest, OneWalkChecksAsTheBuildAndHandsTheTextOver) {
  const ScriptureTablesResult built = BuildScriptureTables(kDataDir);
  ASSERT_TRUE(built.ok) << built.error;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    const WalkSeen seen =
        WalkAndCheckPlaces(kDataDir, t, built.tables.Table(t));
    ASSERT_TRUE(seen.result.ok) << seen.result.error;
    const ChapterTable table = seen.result.tables.Table(t);
    EXPECT_TRUE(std::ranges::equal(table, built.tables.Table(t)));
    EXPECT_EQ(seen.result.tables.PositionLimit(t),
              built.tables.PositionLimit(t));
    EXPECT_EQ(seen.bytes, FileBytes(kDataDir / TextFileName(t)));
    EXPECT_GT(seen.runs, 10) << "read a piece at a time";
  }
}

TEST(ScriptureTablesTest, ComposedWordingReadFromTheVersesAsTheImportFindsIt) {
  const ScriptureTablesResult result =
      BuildScriptureTables(kDataDir, TablesOf::kBoth, ComposedChapters());
  ASSERT_TRUE(result.ok) << result.error;
  const ComposedWording wording = ComposeWording(result.kept);
  for (int text = 0; text < kComposedTextCount; ++text) {
    const auto lines = GetComposedText(text);
    ASSERT_EQ(wording[text].size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string expected =
          lines[i].kind == ComposedLineKind::kPassage
              ? FindPassageWording(lines[i], SourceBooks()).wording
              : "";
      EXPECT_EQ(wording[text][i], expected) << text << ":" << i;
    }
  }
}

// Every chapter kept while the tables are built is what the chapter reader
// gives for it, the last one of each testament included, whatever the pieces
// the files are walked in; the tables are the same too.
TEST(ScriptureTablesTest, KeptChaptersAreWhatTheChapterReaderGives) {
  std::vector<ChapterKey> every;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    for (ChapterIndex c = 0; c < ChapterCount(t); ++c) every.push_back({t, c});
  }
  const ScriptureTables reference = BuildScriptureTables(kDataDir).tables;
  for (WalkPieces pieces : {WalkPieces::kSmall, WalkPieces::kLarge}) {
    const ScriptureTablesResult result =
        BuildScriptureTables(kDataDir, TablesOf::kBoth, every, pieces);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.tables.old_table, reference.old_table);
    EXPECT_EQ(result.tables.new_table, reference.new_table);
    ASSERT_EQ(result.kept.size(), every.size());
    TestamentFiles files;
    files.Open(kDataDir, result.tables);
    auto buffer = std::make_unique<ChapterTextBuffer>();
    for (const auto& [key, text] : result.kept) {
      ASSERT_EQ(ReadChapter(files, key.testament, key.chapter, *buffer),
                ChapterRead::kWhole);
      ASSERT_EQ(text, BufferText(*buffer)) << key.chapter;
    }
  }
}

// A small data folder: two chapters a testament in the fixture's own words.
class DataFolderTest : public ::testing::Test {
 public:
  void Write(const std::string& old_text, const std::string& old_captions) {
    dir_.Write("VELHO.DAT", old_text);
    dir_.Write("VELHO.IDX", old_captions);
    std::string new_captions;
    std::string new_text;
    for (int i = 0; i < kNewChapterCount; ++i) {
      const std::string caption = "Novo " + std::to_string(i + 1);
      new_captions += caption + "\r\n";
      new_text += caption + "\r\n1 Um.\r\n";
    }
    dir_.Write("NOVO.DAT", new_text);
    dir_.Write("NOVO.IDX", new_captions);
  }
  static std::string OldCaptions() {
    std::string captions;
    for (int i = 0; i < kOldChapterCount; ++i) {
      captions += "Velho " + std::to_string(i + 1) + "\r\n";
    }
    return captions;
  }
  // Without chapter `skip`'s caption line; chapter `long_chapter` too long
  // for the chapter buffer.
  static std::string OldText(int skip = -1,
                             std::size_t long_chapter = kOldChapterCount) {
    std::string text;
    for (int i = 0; i < kOldChapterCount; ++i) {
      if (i != skip) text += "Velho " + std::to_string(i + 1) + "\r\n";
      text += "1 Velho 1\r\n";  // a verse line equal to a caption, ignored
      if (static_cast<std::size_t>(i) == long_chapter) {
        text += "2 " + std::string(14200, 'a') + "\r\n";
      }
    }
    return text;
  }

 protected:
  TempDir dir_;
};

TEST_F(DataFolderTest, ChapterStartsAtItsCaptionLineAndLimitsFollowTheData) {
  Write(OldText(-1, kOldChapterCount), OldCaptions());
  const ScriptureTablesResult result = BuildScriptureTables(dir_.path());
  ASSERT_TRUE(result.ok) << result.error;
  const ChapterTable old_table = result.tables.Table(Testament::kOld);
  EXPECT_EQ(old_table[0], 0u);
  EXPECT_EQ(old_table[1], std::string("Velho 1\r\n1 Velho 1\r\n").size());
  const std::uint32_t last = old_table[kOldChapterCount - 1];
  EXPECT_EQ(old_table[kOldChapterCount], last + kOldSentinelGap);
  // The last chapter is shorter than the limit's distance: the limit is the
  // start of its last line.
  EXPECT_EQ(result.tables.PositionLimit(Testament::kOld),
            last + std::string("Velho 929\r\n").size());
  EXPECT_EQ(result.tables.Table(Testament::kNew)[kNewChapterCount],
            result.tables.Table(Testament::kNew)[kNewChapterCount - 1] +
                kNewSentinelGap);
}

// A folder whose lines end in LF alone is read as one with CR LF: the limit
// still falls on the start of the last chapter's last line, not on the
// chapter's start, where every hit in it would stop the scan.
TEST_F(DataFolderTest, LimitIsTheLastLineStartWhateverTheLineEnd) {
  for (const std::string line_end : {"\r\n", "\n"}) {
    std::string text = OldText();
    std::string captions = OldCaptions();
    for (std::string* s : {&text, &captions}) {
      std::string converted;
      for (std::size_t i = 0; i < s->size(); ++i) {
        if (s->compare(i, 2, "\r\n") == 0) {
          converted += line_end;
          ++i;
        } else {
          converted += (*s)[i];
        }
      }
      *s = converted;
    }
    Write(text, captions);
    const ScriptureTablesResult result = BuildScriptureTables(dir_.path());
    ASSERT_TRUE(result.ok) << result.error;
    const std::uint32_t last =
        result.tables.Table(Testament::kOld)[kOldChapterCount - 1];
    EXPECT_EQ(result.tables.PositionLimit(Testament::kOld),
              last + ("Velho 929" + line_end).size())
        << "line end of " << line_end.size() << " bytes";
  }
}

// A load of one testament's tables reads and checks that testament's files
// only: the other's may be damaged or missing, and its tables stay zeros;
// the one asked for is checked as in a whole load.
TEST_F(DataFolderTest, OneTestamentsTablesReadOnlyItsFiles) {
  Write(OldText(500), OldCaptions());  // the Old Testament does not agree
  const ScriptureTablesResult whole = BuildScriptureTables(dir_.path());
  ASSERT_FALSE(whole.ok);
  const ScriptureTablesResult new_only =
      BuildScriptureTables(dir_.path(), TablesOf::kNew);
  ASSERT_TRUE(new_only.ok) << new_only.error;
  const ScriptureTables reference = [&] {
    Write(OldText(), OldCaptions());
    return BuildScriptureTables(dir_.path()).tables;
  }();
  EXPECT_EQ(new_only.tables.new_table, reference.new_table);
  EXPECT_EQ(new_only.tables.new_position_limit, reference.new_position_limit);
  EXPECT_EQ(new_only.tables.old_table, EmptyScriptureTables().old_table);

  std::filesystem::remove(dir_.path() / "NOVO.IDX");
  const ScriptureTablesResult old_only =
      BuildScriptureTables(dir_.path(), TablesOf::kOld);
  ASSERT_TRUE(old_only.ok) << old_only.error;
  EXPECT_EQ(old_only.tables.old_table, reference.old_table);
  EXPECT_EQ(old_only.tables.new_table, EmptyScriptureTables().new_table);
  const ScriptureTablesResult new_again =
      BuildScriptureTables(dir_.path(), TablesOf::kNew);
  EXPECT_FALSE(new_again.ok);
  EXPECT_EQ(new_again.error.bytes(), "NOVO.IDX: o arquivo não existe");
}

// Where each chapter starts by the rule the tables follow, looked up line by
// line: the first line after the previous chapter's start that is its
// caption (a line's text without the CR of its line end).
std::vector<std::uint32_t> ChapterStartsLineByLine(const std::string& text) {
  std::vector<std::uint32_t> starts;
  std::size_t at = 0;
  for (int i = 0; i < kOldChapterCount && at < text.size(); ++i) {
    const std::string caption = "Velho " + std::to_string(i + 1);
    for (; at < text.size(); at = text.find('\n', at) + 1) {
      std::string line = text.substr(at, text.find('\n', at) - at);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == caption) break;
      if (text.find('\n', at) == std::string::npos) at = text.size();
    }
    if (at < text.size()) starts.push_back(static_cast<std::uint32_t>(at));
    if (at < text.size()) at = text.find('\n', at) + 1;
    if (at == 0) break;
  }
  return starts;
}

// The chapter lines are found wherever they stand against the pieces the
// file is read in, and lines that only begin like a caption are passed
// over: a caption with more text after it, after a lone CR, or a longer
// number. The first chapter grows a byte at a time, by as much as a later
// chapter holds, so that the edge of the first piece falls on every byte
// of the chapter there.
TEST_F(DataFolderTest, ChapterLinesAreFoundWhereverTheyStand) {
  for (std::size_t pad = 0; pad < 100; ++pad) {
    std::string text;
    for (int i = 0; i < kOldChapterCount; ++i) {
      const std::string caption = "Velho " + std::to_string(i + 1);
      if (i > 0) {
        text += caption + " e mais\r\n" + caption + "\rx\r\n" + caption + "0\n";
      }
      text += caption + (i % 2 == 0 ? "\r\n" : "\n");
      text += "1 " + std::string(i == 0 ? 40 + pad : 40, 'a') + "\r\n";
    }
    Write(text, OldCaptions());
    const ScriptureTablesResult result = BuildScriptureTables(dir_.path());
    ASSERT_TRUE(result.ok) << result.error;
    const ChapterTable built = result.tables.Table(Testament::kOld);
    const std::vector<std::uint32_t> expected = ChapterStartsLineByLine(text);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kOldChapterCount));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), built.begin()))
        << "first chapter " << pad << " bytes longer";
  }
}

// A last chapter whose caption line is the file's last line, without a line
// end, is found (and is empty).
TEST_F(DataFolderTest, LastCaptionWithoutLineEndIsFound) {
  std::string text;
  for (int i = 0; i < kOldChapterCount; ++i) {
    text += "Velho " + std::to_string(i + 1);
    if (i + 1 < kOldChapterCount) text += "\r\n1 Um.\r\n";
  }
  Write(text, OldCaptions());
  const ScriptureTablesResult result = BuildScriptureTables(dir_.path());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.tables.Table(Testament::kOld)[kOldChapterCount - 1],
            text.rfind('\n') + 1);
}

struct BadFolder {
  const char* name;
  std::string old_text;
  std::string old_captions;
  const char* expected;
};

void PrintTo(const BadFolder& b, std::ostream* os) { *os << b.name; }

class BadDataFolderTest : public DataFolderTest,
                          public ::testing::WithParamInterface<BadFolder> {};

TEST_P(BadDataFolderTest, IsReportedByNameAndNotUsed) {
  Write(GetParam().old_text, GetParam().old_captions);
  const ScriptureTablesResult result = BuildScriptureTables(dir_.path());
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.bytes().find(GetParam().expected), std::string::npos)
      << result.error;
  // A walk of the testament that hands its text over refuses it alike.
  const ScriptureTablesResult walked =
      WalkAndCheckPlaces(dir_.path(), Testament::kOld, {}).result;
  EXPECT_FALSE(walked.ok);
  EXPECT_EQ(walked.error, result.error);
  const ChapterTable table = result.tables.Table(Testament::kOld);
  ASSERT_EQ(table.size(), kOldChapterCount + 1u);
  EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](std::uint32_t v) {
    return v == 0;
  })) << "nothing of a folder that does not agree is used";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BadDataFolderTest,
    ::testing::Values(
        BadFolder{
            "CaptionNotFound", DataFolderTest::OldText(500),
            DataFolderTest::OldCaptions(),
            "VELHO.DAT: o capítulo \"Velho 501\" não foi encontrado na ordem"},
        BadFolder{"FewerCaptions", DataFolderTest::OldText(),
                  "Velho 1\r\nVelho 2\r\n",
                  "VELHO.IDX: 2 títulos de capítulo, e não 929"},
        BadFolder{
            "TextShorterThanItsTables", "Velho 1\r\n1 Um.\r\n",
            DataFolderTest::OldCaptions(),
            "VELHO.DAT: o capítulo \"Velho 2\" não foi encontrado na ordem"},
        BadFolder{"ChapterTooLong", DataFolderTest::OldText(-1, 3),
                  DataFolderTest::OldCaptions(),
                  "VELHO.DAT: o capítulo \"Velho 4\" tem 14200 bytes ou mais"},
        BadFolder{"LastChapterPastItsSentinel",
                  DataFolderTest::OldText(-1, kOldChapterCount - 1),
                  DataFolderTest::OldCaptions(),
                  "VELHO.DAT: o último capítulo tem mais de 10000 bytes"},
        BadFolder{"NoText", "", DataFolderTest::OldCaptions(),
                  "VELHO.DAT: o capítulo \"Velho 1\" não começa o arquivo"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvalia
