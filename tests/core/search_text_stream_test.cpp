// Text-mode reading and writing as the search sees its files: CR LF as one
// newline, Ctrl-Z as the end of the input, raw byte offsets as positions,
// and long lines in pieces.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "search/text_stream.h"
#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using ::orvalia::testing::TempDir;

// One read as these tests record it: the bytes delivered, whether that read reached the end of the
// input, and the stream's raw position right after it.
struct Line {
  std::string text;
  bool met_end;
  StreamOffset position_after;
};

// Every read of the stream, with `limit`, up to the first one that delivers
// nothing.
std::vector<Line> ReadAll(TextReadStream& stream, std::size_t limit) {
  std::vector<Line> lines;
  std::vector<char> buffer(limit);
  // The guard only bounds the loop; a working stream stops it much sooner with an empty read.
  for (int guard = 0; guard < 100000; ++guard) {
    const TextReadStream::LineRead read = stream.ReadLine(buffer.data(), limit);
    // Each read must end what it delivers with a zero byte; with a limit of 540 at most 539 bytes
    // arrive (see the long-line cases), so this index stays inside the buffer.
    EXPECT_EQ(buffer[read.length], '\0');
    lines.push_back(
        {std::string(buffer.data(), read.length), read.met_end, stream.Tell()});
    // The empty read is kept before stopping, so every expected list below ends with an entry of
    // empty text.
    if (read.length == 0) break;
  }
  return lines;
}

std::vector<Line> ReadFileLines(const std::string& contents,
                                std::size_t limit = 540) {
  // Each call writes its contents into a fresh temporary folder, so no two cases share a file.
  TempDir dir;
  TextReadStream stream;
  EXPECT_TRUE(stream.Open(dir.Write("t.dat", contents)));
  return ReadAll(stream, limit);
}

void ExpectLines(const std::vector<Line>& actual,
                 const std::vector<Line>& expected) {
  // A count mismatch stops here, before the loop indexes past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].text, expected[i].text) << "read " << i;
    EXPECT_EQ(actual[i].met_end, expected[i].met_end) << "read " << i;
    EXPECT_EQ(actual[i].position_after, expected[i].position_after)
        << "read " << i;
  }
}

TEST(TextReadStreamTest, CrLfIsOneNewlineAndPositionsStayRaw) {
  // Positions count raw bytes: "ab\r\n" is four bytes though "ab\n" is three, so 4; "cd\n" adds 3
  // for 7; "e\rf\r\n" adds 5 for 12; the empty line's CR LF gives 14, where the final empty read
  // stays.
  ExpectLines(ReadFileLines("ab\r\ncd\ne\rf\r\n\r\n"),
              {{"ab\n", false, 4},
               {"cd\n", false, 7},
               {"e\rf\n", false, 12},  // a lone CR stays
               {"\n", false, 14},
               {"", true, 14}});
}

TEST(TextReadStreamTest, ALastLineWithoutNewlineMeetsTheEnd) {
  // "yz" has no line end, so the read that delivers it already meets the end, and the next read
  // delivers nothing at the same position 5; an empty file gives one empty read at 0.
  ExpectLines(ReadFileLines("x\r\nyz"),
              {{"x\n", false, 3}, {"yz", true, 5}, {"", true, 5}});
  ExpectLines(ReadFileLines(""), {{"", true, 0}});
}

TEST(TextReadStreamTest, CtrlZEndsTheInputUntilTheStreamMovesBack) {
  TempDir dir;
  TextReadStream stream;
  ASSERT_TRUE(stream.Open(dir.Write("t.dat",
                                    "a\r\nb\x1A"
                                    "c\r\nd\r\n")));
  // The Ctrl-Z sits at offset 4; the read of "b" meets the end there and the position stays on the
  // Ctrl-Z, not past it.
  ExpectLines(ReadAll(stream, 540),
              {{"a\n", false, 3}, {"b", true, 4}, {"", true, 4}});
  // Going back to the start reads the same lines and meets the same Ctrl-Z again.
  stream.Seek(0);
  ExpectLines(ReadAll(stream, 540),
              {{"a\n", false, 3}, {"b", true, 4}, {"", true, 4}});
  stream.Seek(5);  // past the Ctrl-Z, the rest reads as usual
  // From offset 5 positions stay raw: "c\r\n" ends at 8 and "d\r\n" at 11.
  ExpectLines(ReadAll(stream, 540),
              {{"c\n", false, 8}, {"d\n", false, 11}, {"", true, 11}});
}

TEST(TextReadStreamTest, LongLinesArriveInPiecesOfTheLimit) {
  // Every case is read with the default limit of 540.
  const struct {
    std::size_t characters;  // before the line end
    const char* line_end;
    std::vector<std::size_t> pieces;  // lengths delivered, newline included
  } cases[] = {
      {538, "\r\n", {539}},
      {539, "\r\n", {539, 1}},  // the newline alone after a full piece
      {538, "\n", {539}},
      {539, "\n", {539, 1}},
      {600, "\r\n", {539, 62}},
      {1078, "\r\n", {539, 539, 1}},
      {539, "", {539}},  // at the end of the file, without a newline
      {600, "", {539, 61}},
  };
  for (const auto& c : cases) {
    std::string contents(c.characters, 'x');
    contents += c.line_end;
    std::vector<std::size_t> pieces;
    for (const Line& line : ReadFileLines(contents)) {
      // Empty reads are dropped, so only delivered pieces count; for 600 characters with CR LF
      // that is 539, then the remaining 61 plus the newline, 62.
      if (!line.text.empty()) pieces.push_back(line.text.size());
    }
    EXPECT_EQ(pieces, c.pieces) << c.characters << " characters, line end "
                                << std::string(c.line_end).size();
  }
}

TEST(TextReadStreamTest, SeeksAnywhereInAFileLargerThanItsBuffer) {
  TempDir dir;
  std::string contents;
  std::vector<StreamOffset> starts;
  for (int i = 0; i < 3000; ++i) {
    // The raw offset where each line starts, for seeking back to it later.
    starts.push_back(static_cast<StreamOffset>(contents.size()));
    contents += std::to_string(i) + " linha\r\n";
  }
  // A buffer of 1100 bytes against about 35 000 bytes of file, so reading and seeking must refill
  // it many times.
  TextReadStream stream(1100);
  ASSERT_TRUE(stream.Open(dir.Write("t.dat", contents)));
  const std::vector<Line> lines = ReadAll(stream, 540);
  // 3000 lines plus the final empty read.
  ASSERT_EQ(lines.size(), 3001u);
  EXPECT_EQ(lines[2999].text, "2999 linha\n");
  EXPECT_EQ(lines[2999].position_after,
            static_cast<StreamOffset>(contents.size()));

  // Back and forth, as the search goes back to a chapter's first line.
  char buffer[128];
  // Jumps go both ways, to the first and last lines and to the neighbours 1500 and 1499.
  for (int i : {2500, 17, 2999, 0, 2998, 1500, 1499}) {
    stream.Seek(starts[i]);
    stream.ReadLine(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), std::to_string(i) + " linha\n");
    EXPECT_EQ(stream.Tell(),
              starts[i] + static_cast<StreamOffset>(std::strlen(buffer) + 1));
  }
}

TEST(TextReadStreamTest, WithoutAFileEveryReadMeetsTheEnd) {
  TempDir dir;
  TextReadStream stream;
  EXPECT_FALSE(stream.Open(dir.path() / "missing.dat"));
  EXPECT_FALSE(stream.IsOpen());
  // The buffer starts non-empty, so the check below shows that the read writes an empty string.
  char buffer[8] = "garbage";
  const TextReadStream::LineRead read = stream.ReadLine(buffer, sizeof buffer);
  EXPECT_EQ(read.length, 0u);
  EXPECT_TRUE(read.met_end);
  EXPECT_STREQ(buffer, "");
}

TEST(TextWriteStreamTest, WritesNewlinesAsCrLfAndCountsRawBytes) {
  TempDir dir;
  TextWriteStream out;
  ASSERT_TRUE(out.Create(dir.path() / "w.dat"));
  out.Write("a [b]\n");
  // Six characters, but the newline goes out as CR LF, so 7 raw bytes.
  EXPECT_EQ(out.Tell(), 7);
  out.Write("\nc\nd");
  // Two more newlines become CR LF and two letters follow: 7 + 2 × 2 + 2 = 13; the last "d" gets
  // no line end added.
  EXPECT_EQ(out.Tell(), 13);
  out.Close();
  EXPECT_EQ(dir.Read("w.dat"), "a [b]\r\n\r\nc\r\nd");
}

}  // namespace
}  // namespace orvalia
