// The scan's shortcuts over the raw buffer, checked against the plain ways
// they stand for: TermFinder against a byte-by-byte comparison, and
// CountLineReads against reading the same bytes line by line.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/fold_for_search.h"
#include "scripture/latin1.h"
#include "search/line_skipper.h"
#include "search/search_limits.h"
#include "search/term_finder.h"
#include "search/text_stream.h"
#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using ::orvalia::testing::TempDir;

// The term's place in the text, both folded with FoldForSearch in folded
// mode.
std::size_t PlainFind(std::string_view text, std::string term, bool folded) {
  std::string compared(text);
  if (folded) {
    FoldForSearch(compared.data());
    FoldForSearch(term.data());
  }
  return compared.find(term);
}

// Text drawn from a few words with accents, capitals, digits and line ends,
// so that terms occur often and in every spelling.
std::string RandomText(std::mt19937& random, int words) {
  const std::vector<std::string> pieces = {
      "a",           "de",      "DE", "casa", "CASA",     "ação"_latin1, "acao",
      "AÇÃO"_latin1, "melquis", "qu", "12",   "ñ"_latin1, "è"_latin1,    " ",
      " ",           "\r\n",    "\n", ",",    "\r",       "ee"};
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::string text;
  for (int i = 0; i < words; ++i) text += pieces[pick(random)];
  return text;
}

TEST(TermFinderTest, FindsWhatAPlainComparisonFinds) {
  std::mt19937 random(7);
  const std::vector<std::string> terms = {"a",
                                          "de",
                                          "De",
                                          "casa",
                                          "ação"_latin1,
                                          "ACAO",
                                          "CASA",
                                          "quis",
                                          "ñ"_latin1,
                                          "è"_latin1,
                                          "e",
                                          "ee",
                                          "a de",
                                          "12",
                                          ", c",
                                          "xyz",
                                          "Melquisedeque",
                                          "AÇÃO de"_latin1};
  for (int round = 0; round < 200; ++round) {
    const std::string text = RandomText(random, 1 + round % 40);
    for (const std::string& term : terms) {
      for (bool folded : {false, true}) {
        const TermFinder finder(term, folded);
        // Every suffix, so that later occurrences are checked too.
        for (std::size_t from = 0; from < text.size(); from += 7) {
          const std::string_view rest = std::string_view(text).substr(from);
          ASSERT_EQ(finder.Find(rest), PlainFind(rest, term, folded))
              << "term \"" << term << "\" folded " << folded << " in \"" << rest
              << "\"";
        }
      }
    }
  }
}

// Long texts, so that the finder's vector code passes over whole blocks and
// stops in them: the term once at a random place in prose without it, or
// nowhere; for each way the finder can work (two bytes tested together, one
// rare byte, shifts) and for each kind of vector code.
TEST(TermFinderTest, FindsInLongTextsWhatAPlainComparisonFinds) {
  std::mt19937 random(13);
  const std::vector<std::string> terms = {"Melquisedeque",
                                          "melquisedeque",
                                          "Orvalia",
                                          "OrvaliA",
                                          "Jó"_latin1,
                                          "jó"_latin1,
                                          "aoa",
                                          "q",
                                          "Q",
                                          "ção"_latin1,
                                          "de",
                                          " ",
                                          "\r\n1"};
  const std::string prose =
      "E disse o SENHOR a Moisés: Fala aos filhos de Israel, e dize-lhes "
      "que se lembrem, ó povo, de todas as coisas.\r\n"_latin1;
  for (int round = 0; round < 40; ++round) {
    std::string text;
    const std::size_t length = 200 + static_cast<std::size_t>(round) * 97;
    while (text.size() < length) text += prose;
    text.resize(length);
    const std::string& term =
        terms[static_cast<std::size_t>(round) % terms.size()];
    if (round % 3 != 0) {
      std::uniform_int_distribution<std::size_t> place(0, text.size());
      text.insert(place(random), term);
    }
    for (bool folded : {false, true}) {
      for (TermFinder::Kernels kernels :
           {TermFinder::Kernels::kWidest, TermFinder::Kernels::kPortable}) {
        const TermFinder finder(term, folded, kernels);
        for (std::size_t from = 0; from < text.size(); from += 61) {
          const std::string_view rest = std::string_view(text).substr(from);
          ASSERT_EQ(finder.Find(rest), PlainFind(rest, term, folded))
              << "term \"" << term << "\" folded " << folded << " portable "
              << (kernels == TermFinder::Kernels::kPortable) << " from " << from
              << " of " << text.size();
        }
      }
    }
  }
}

// Reads of kLineReadLimit needed to get through `lines`, one by one.
long ReadsOneByOne(const TempDir& dir, const std::string& lines) {
  TextReadStream stream;
  EXPECT_TRUE(stream.Open(dir.Write("t.dat", lines)));
  long reads = 0;
  std::vector<char> buffer(kLineReadLimit);
  while (stream.ReadLine(buffer.data(), kLineReadLimit).length > 0) ++reads;
  return reads;
}

TEST(LineSkipperTest, CountLineReadsAgreesWithReadingLineByLine) {
  TempDir dir;
  // Lengths around the pieces' limit, with either line end, among short
  // lines.
  for (int n : {0, 537, 538, 539, 540, 1076, 1077, 1078, 1079, 1300}) {
    for (const char* line_end : {"\r\n", "\n"}) {
      const std::string lines = "a\r\n" +
                                std::string(static_cast<std::size_t>(n), 'x') +
                                line_end + std::string(300, 'y') + "\r\n";
      EXPECT_EQ(CountLineReads(lines), ReadsOneByOne(dir, lines))
          << n << " characters, line end of " << std::strlen(line_end);
    }
  }
  std::mt19937 random(11);
  std::uniform_int_distribution<int> length(0, 1300);
  std::uniform_int_distribution<int> coin(0, 3);
  for (int round = 0; round < 60; ++round) {
    std::string lines;
    const int count = 1 + round % 25;
    for (int i = 0; i < count; ++i) {
      // Mostly short lines, some around and beyond a read's limit, some
      // with a lone CR.
      const int n = coin(random) == 0 ? length(random) : length(random) % 200;
      std::string line(static_cast<std::size_t>(n), 'x');
      if (n > 0 && coin(random) == 0) line[n / 2] = '\r';
      lines += line + (coin(random) == 0 ? "\n" : "\r\n");
    }
    ASSERT_EQ(CountLineReads(lines), ReadsOneByOne(dir, lines))
        << "round " << round;
  }
}

// The count made in the same pass as the look for a Ctrl-Z: the same as
// CountLineReads without one, nothing with one, wherever it is (in a block
// of short lines, in a line too long for one read, in the last bytes).
TEST(LineSkipperTest, CountLineReadsIfNoCtrlZAgreesAndSeesEveryCtrlZ) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> length(0, 1300);
  std::uniform_int_distribution<int> coin(0, 3);
  for (int round = 0; round < 200; ++round) {
    std::string lines;
    const int count = 1 + round % 40;
    for (int i = 0; i < count; ++i) {
      const int n = coin(random) == 0 ? length(random) : length(random) % 120;
      lines += std::string(static_cast<std::size_t>(n), 'x') +
               (coin(random) == 0 ? "\n" : "\r\n");
    }
    ASSERT_EQ(CountLineReadsIfNoCtrlZ(lines), CountLineReads(lines))
        << "round " << round;
    std::uniform_int_distribution<std::size_t> place(0, lines.size() - 1);
    std::string stopped = lines;
    stopped[place(random)] = 0x1A;
    ASSERT_EQ(CountLineReadsIfNoCtrlZ(stopped), std::nullopt)
        << "round " << round;
  }
}

}  // namespace
}  // namespace orvalia
