// The import on small fixture sources: the data format it writes, and for
// each kind of bad input a clear message and no output touched.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/import/scripture_import.h"
#include "tools/import/testament_builder.h"
#include "translation/translation_description.h"

namespace orvalia {
namespace {

using testing::TempDir;

// Two books, one per testament, enough to produce both data files.
constexpr CanonicalBook kFixtureBooks[] = {
    {"alpha", "Alfa", Testament::kOld, 0},
    {"omega", "\xD4mega", Testament::kNew, 0},
};
// Every file the import writes; the error tests fill these beforehand and check that none changed.
const std::string kOutputs[] = {"VELHO.DAT", "NOVO.DAT", "VELHO.IDX",
                                "NOVO.IDX", "TRADUCAO.TXT"};

class ImportTest : public ::testing::Test {
 protected:
  ImportTest() {
    // The JSON escapes give characters that the output rewrites: the expected Latin-1 has plain
    // quote marks, '-' for the dash, one space for the line break and run of spaces, and no
    // trailing non-breaking spaces.
    source_.Write(
        "books/alpha.json",
        R"([["No princ\u00edpio\u00a0", "Disse \u201cluz\u201d\n e   houve."],)"
        R"( ["Fim \u2013 fim\u00a0\u00a0"]])");
    source_.Write("books/omega.json", R"([["Am\u00e9m \u2018sim\u2019"]])");
    options_.source_dir = source_.path();
    options_.data_dir = out_.path();
    options_.books = kFixtureBooks;
    // These counts must match the fixture's chapters, 2 and 1, or the import refuses, as the
    // WrongChapterCount case shows.
    options_.old_chapter_count = 2;
    options_.new_chapter_count = 1;
    options_.corrections = {};
  }

  TempDir source_;
  TempDir out_;
  ImportOptions options_;
};

// Each chapter is its caption heading followed by numbered verse lines, CRLF-ended and in Latin-1;
// the IDX files list only the headings.
TEST_F(ImportTest, WritesChaptersCaptionsAndTablesInLatin1) {
  const ImportResult result = ImportScripture(options_);
  ASSERT_TRUE(result.ok) << result.error;
  const std::string chapter0 =
      "Alfa 1\r\n1 No princ\xEDpio\r\n2 Disse \"luz\" e houve.\r\n";
  EXPECT_EQ(out_.Read("VELHO.DAT"), chapter0 + "Alfa 2\r\n1 Fim - fim\r\n");
  EXPECT_EQ(out_.Read("VELHO.IDX"), "Alfa 1\r\nAlfa 2\r\n");
  EXPECT_EQ(out_.Read("NOVO.DAT"), "\xD4mega 1\r\n1 Am\xE9m 'sim'\r\n");
  EXPECT_EQ(out_.Read("NOVO.IDX"), "\xD4mega 1\r\n");
}

// The data folder describes its Bible as the program's own and records what
// was written of each file, so that loading refuses a file changed since.
TEST_F(ImportTest, DescribesTheProgramsOwnBibleWithEachFilesRecord) {
  const ImportResult result = ImportScripture(options_);
  ASSERT_TRUE(result.ok) << result.error;
  const std::optional<TranslationDescription> description =
      ParseTranslationDescription(out_.Read("TRADUCAO.TXT"));
  ASSERT_TRUE(description);
  EXPECT_TRUE(IsBuiltInDescription(*description));
  // Four records, for the two data and two index files; the description file itself is not among
  // them.
  ASSERT_EQ(description->files.size(), 4u);
  for (const DataFileRecord& record : description->files) {
    SCOPED_TRACE(record.name);
    const std::string contents = out_.Read(record.name);
    EXPECT_EQ(record.size, contents.size());
    // The recorded size and checksum must match exactly what was written, so a file changed later
    // can be told apart on loading.
    EXPECT_EQ(record.checksum, DataChecksum(contents));
  }
}

// The chapter tables the import lays out with the files: start offsets, the
// sentinel a fixed distance past the last start, and the position limit.
TEST_F(ImportTest, TablesGiveEachChapterStartAndTheLimitInsideTheLastOne) {
  // Builds a testament directly from the loaded books, without writing any files.
  const std::vector<Book> books =
      LoadJsonBooks(source_.path(), kFixtureBooks, {});
  const TestamentOutput old_out = BuildTestament(books, Testament::kOld);
  // The second chapter starts where the first ends: 8 + 16 + 24 = 48 bytes.
  const std::uint32_t second =
      std::string("Alfa 1\r\n1 No princ\xEDpio\r\n2 Disse \"luz\" e houve.\r\n")
          .size();
  // The table lists each chapter's start, then a sentinel a fixed gap past the last start rather
  // than at the data's end.
  EXPECT_EQ(old_out.table,
            (std::vector<std::uint32_t>{0, second, second + kOldSentinelGap}));
  // Both last chapters are shorter than the limit's distance: it lies at
  // the start of their last line.
  EXPECT_EQ(old_out.position_limit, second + 8);
  const TestamentOutput new_out = BuildTestament(books, Testament::kNew);
  EXPECT_EQ(new_out.table, (std::vector<std::uint32_t>{0, kNewSentinelGap}));
  // The single new chapter starts at 0 with a 9-byte heading, so its only verse line, and the
  // limit, start at 9.
  EXPECT_EQ(new_out.position_limit, 9u);
}

TEST_F(ImportTest, ThePositionLimitKeepsItsDistanceInALongLastChapter) {
  std::string verse = "palavra";
  while (verse.size() < 2 * kNewPositionLimitDistance) verse += " palavra";
  source_.Write("books/omega.json", "[[\"" + verse + "\"]]");
  const std::vector<Book> books =
      LoadJsonBooks(source_.path(), kFixtureBooks, {});
  // The chapter starts at offset 0, so a limit measured from the last chapter's start equals the
  // distance itself.
  EXPECT_EQ(BuildTestament(books, Testament::kNew).position_limit,
            kNewPositionLimitDistance);
}

struct BadInput {
  const char* name;
  const char* file;  // written into the source folder ("" for none)
  const char* contents;
  const char* expected;  // part of the message
};

// gtest prints a parameter through PrintTo, so failures show the case name rather than raw bytes.
void PrintTo(const BadInput& bad, std::ostream* os) { *os << bad.name; }

class ImportErrorTest : public ImportTest,
                        public ::testing::WithParamInterface<BadInput> {};

TEST_P(ImportErrorTest, FailsWithAClearMessageAndTouchesNoOutput) {
  const BadInput& bad = GetParam();
  // Cases with an empty file name write nothing to the source folder.
  if (*bad.file != '\0') source_.Write(bad.file, bad.contents);
  // Three cases need setup other than a source file, and they are chosen by name.
  if (std::string_view(bad.name) == "MissingFolder") {
    options_.source_dir = source_.path() / "nowhere";
  }
  if (std::string_view(bad.name) == "MissingBookFile") {
    std::filesystem::remove(source_.path() / "books/omega.json");
  }
  if (std::string_view(bad.name) == "WrongChapterCount") {
    options_.old_chapter_count = 929;
  }
  // Every output is filled with "previous" first, so any write, partial or complete, shows as
  // changed contents.
  for (const std::string& name : kOutputs) out_.Write(name, "previous");

  const ImportResult result = ImportScripture(options_);

  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.bytes().find(bad.expected), std::string::npos)
      << result.error;
  // The message must fit on one line.
  EXPECT_EQ(result.error.bytes().find('\n'), std::string::npos) << "one line";
  for (const std::string& name : kOutputs) {
    EXPECT_EQ(out_.Read(name), "previous") << name;
  }
  // The folder must hold exactly the five outputs and nothing else.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_.path()),
                          std::filesystem::directory_iterator()),
            std::ssize(kOutputs))
      << "no temporary file is left behind";
}

// A single verse of 14,200 bytes, past the 14,199-byte chapter limit the error cites.
const std::string kLongChapter = "[[\"" + std::string(14200, 'a') + "\"]]";

// The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    BadInputs, ImportErrorTest,
    ::testing::Values(
        BadInput{"MissingFolder", "", "", "a pasta não existe"},
        BadInput{"MissingBookFile", "", "", "omega.json: não foi possível ler"},
        BadInput{"MalformedJson", "books/alpha.json", "[[\"x\"",
                 "JSON malformado"},
        BadInput{"NotAnArrayOfChapters", "books/alpha.json", "{\"a\": 1}",
                 "alpha.json: esperava-se uma lista de capítulos"},
        BadInput{"VerseNotAString", "books/alpha.json", "[[\"x\", 7]]",
                 "alpha.json: Alfa 1:2: o versículo não é um texto"},
        BadInput{"CharacterOutsideLatin1", "books/omega.json",
                 "[[\"ok\"], [\"pre\\u00e7o 10\\u20ac\"]]",
                 "\xC3\x94mega 2:1: o caractere U+20AC da palavra "
                 "\"10\xE2\x82\xAC\" não tem forma em Latin-1"},
        BadInput{"ChapterTooLong", "books/alpha.json", kLongChapter.c_str(),
                 "caracteres, e o programa mostra capítulos de até 14199"},
        BadInput{"WrongChapterCount", "", "",
                 "2 capítulos no Velho e 1 no Novo Testamento, esperados "
                 "929 e 1"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ImportTest, CaptionOverTheLimitIsRefused) {
  // A 61-byte caption; the refusal mentions 62, and no data file is created.
  const std::string long_name(61, 'L');
  const CanonicalBook books[] = {
      {"alpha", long_name.c_str(), Testament::kOld, 0},
      {"omega", "\xD4mega", Testament::kNew, 0}};
  options_.books = books;
  const ImportResult result = ImportScripture(options_);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.bytes().find("título com mais de 62"),
            std::string::npos)
      << result.error;
  EXPECT_FALSE(std::filesystem::exists(out_.path() / "VELHO.DAT"));
}

// A made-up verse with a note in it, and its correction.
constexpr TextCorrection kFixtureCorrections[] = {
    {"alpha", 2, 1,
     VerseFingerprint("Fim((variante: final)) \u2013 fim\u00a0\u00a0"), "((",
     std::string_view("((variante: final))").size()},
};

class CorrectionTest : public ImportTest {
 protected:
  // The second chapter's verse carries a note in double parentheses; the fixture correction
  // targets alpha 2:1 with a fingerprint of exactly this text, the "((" marker and the note's
  // length.
  CorrectionTest() {
    source_.Write(
        "books/alpha.json",
        R"([["Um"], ["Fim((variante: final)) \u2013 fim\u00a0\u00a0"]])");
    options_.corrections = kFixtureCorrections;
  }

  // The import fails with `expected` in its message and writes nothing.
  void ExpectFailure(std::string_view expected) {
    const ImportResult result = ImportScripture(options_);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.bytes().find(expected), std::string::npos)
        << result.error;
    // Only VELHO.DAT is checked for absence.
    EXPECT_FALSE(std::filesystem::exists(out_.path() / "VELHO.DAT"));
  }
};

// With the fingerprint matching, the note is cut and the rest cleaned like any verse, leaving "Fim
// - fim".
TEST_F(CorrectionTest, AVerseAsExpectedGetsItsCorrectedReading) {
  const ImportResult result = ImportScripture(options_);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(out_.Read("VELHO.DAT"),
            "Alfa 1\r\n1 Um\r\nAlfa 2\r\n1 Fim - fim\r\n");
}

// A different note changes the verse, so its fingerprint no longer matches, and the import stops
// instead of cutting it.
TEST_F(CorrectionTest, AChangedSourceVerseFailsTheImport) {
  source_.Write("books/alpha.json",
                R"([["Um"], ["Fim((variante: o final)) \u2013 fim"]])");
  ExpectFailure(
      "alpha.json: Alfa 2:1: o versículo não é o texto que a sua "
      "correção espera");
}

// Removing chapter 2 and lowering the old count to 1 lets the chapter count check pass, so the
// failure comes from the correction that finds no verse.
TEST_F(CorrectionTest, ACorrectionThatFindsNoVerseFailsTheImport) {
  source_.Write("books/alpha.json", R"([["Um"]])");
  options_.old_chapter_count = 1;
  ExpectFailure("correção de alpha 2:1: o texto não tem esse versículo");
}

// Without its correction the verse fails on its "((" marker; then each note marker placed in omega
// still fails with alpha's correction back in place, since a correction clears only its own verse.
TEST_F(CorrectionTest, ANoteMarkerLeftInAnyVerseFailsTheImport) {
  options_.corrections = {};
  ExpectFailure(
      "alpha.json: Alfa 2:1: o versículo contém a marca de nota \"((\"");
  for (std::string_view marker : GetNoteMarkers()) {
    const std::string verse = "antes" + std::string(marker) + "depois";
    source_.Write("books/omega.json", "[[\"" + verse + "\"]]");
    options_.corrections = kFixtureCorrections;
    const ImportResult result = ImportScripture(options_);
    EXPECT_FALSE(result.ok) << marker;
    EXPECT_NE(result.error.bytes().find(
                  "\xC3\x94mega 1:1: o versículo contém a marca "
                  "de nota \"" +
                  std::string(marker) + '"'),
              std::string::npos)
        << result.error;
  }
}

}  // namespace
}  // namespace orvalia
