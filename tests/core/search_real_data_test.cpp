// The search on the real data files, checked against counts made here
// independently: by splitting the file at its CR LF line ends and matching
// each line directly, letter by letter for the folded mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/chapter_list.h"
#include "scripture/latin1.h"
#include "search/search_engine.h"
#include "tests/support/real_translation.h"
#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using ::orvalia::testing::TempDir;

const std::filesystem::path kDataDir = ORVALIA_DATA_DIR;

std::vector<std::string> FileLines(Testament t) {
  const std::string contents = TempDir::ReadFile(kDataDir / TextFileName(t));
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < contents.size()) {
    std::size_t end = contents.find("\r\n", from);
    if (end == std::string::npos) end = contents.size();
    lines.push_back(contents.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

// The bytes each letter of a plain lower-case term stands for when accents
// and letter case are ignored; any other letter stands for its two cases.
std::string FoldClass(char letter) {
  static const std::map<char, std::string> kClasses = {
      {'a', "aAãàâáÃÀÂÁ"_latin1}, {'e', "eEêéÊÉ"_latin1}, {'i', "iIíÍ"_latin1},
      {'o', "oOõóôÕÓÔ"_latin1},   {'u', "uUúüÚÜ"_latin1}, {'c', "cCçÇ"_latin1}};
  const auto it = kClasses.find(letter);
  if (it != kClasses.end()) return it->second;
  return {letter, static_cast<char>(letter - 'a' + 'A')};
}

bool HoldsFolded(std::string_view line,
                 const std::vector<std::string>& classes) {
  for (std::size_t at = 0; at + classes.size() <= line.size(); ++at) {
    std::size_t i = 0;
    while (i < classes.size() &&
           classes[i].find(line[at + i]) != std::string::npos) {
      ++i;
    }
    if (i == classes.size()) return true;
  }
  return false;
}

// Lines of the file that hold `term`: as it is when `exact`, else with
// accents and letter case ignored (then `term` is plain lower-case letters).
int CountLines(Testament t, std::string_view term, bool exact) {
  std::vector<std::string> classes;
  for (char letter : term) classes.push_back(FoldClass(letter));
  const std::vector<std::string> lines = FileLines(t);
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return exact ? line.find(term) != std::string::npos
                     : HoldsFolded(line, classes);
      }));
}

class HeadingList : public SearchObserver {
 public:
  void OnScanStart() override {}
  void OnBusyFrame(int) override {}
  void OnHit(std::string_view heading) override {
    headings.emplace_back(heading);
  }
  std::vector<std::string> headings;
};

class SearchRealDataTest : public ::testing::Test {
 protected:
  // The data files in a folder of the test's own, so that busca.dat is too.
  SearchRealDataTest() {
    for (Testament t : {Testament::kOld, Testament::kNew}) {
      std::filesystem::copy_file(kDataDir / TextFileName(t),
                                 dir_.path() / TextFileName(t));
    }
    engine_.OpenSearchFiles();
  }

  // Searches the same term again and again until a scan reaches the end of
  // the file; the hit counts of the searches, in order.
  std::vector<int> SearchToTheEnd(Testament t, std::string_view term,
                                  bool exact) {
    std::vector<int> batches;
    for (int guard = 0; guard < 100; ++guard) {
      const SearchOutcome outcome =
          engine_.RunSearch(t, term, exact, headings_);
      EXPECT_TRUE(outcome.started);
      batches.push_back(outcome.hit_count);
      if (outcome.reached_end) break;
    }
    return batches;
  }

  static int Sum(const std::vector<int>& batches) {
    int sum = 0;
    for (int n : batches) sum += n;
    return sum;
  }

  TempDir dir_;
  SearchEngine engine_{MakeSearchConfig(testing::RealTranslation().tables,
                                        dir_.path(), dir_.path())};
  HeadingList headings_;
};

TEST_F(SearchRealDataTest, ExactJesusInTheNewTestament) {
  const std::vector<int> batches =
      SearchToTheEnd(Testament::kNew, "Jesus", true);
  EXPECT_EQ(Sum(batches), CountLines(Testament::kNew, "Jesus", true));
  // The last chapter lies past the position limit: its hits come one by one.
  ASSERT_GE(batches.size(), 2u);
  for (std::size_t i = 1; i + 1 < batches.size(); ++i) EXPECT_EQ(batches[i], 1);
  EXPECT_EQ(batches.back(), 0);

  // Every heading is a chapter caption, in the order of the file.
  const ChapterList captions = LoadChapterList(Testament::kNew, kDataDir);
  auto previous = captions.begin();
  for (const std::string& heading : headings_.headings) {
    const auto found = std::find(previous, captions.end(), heading);
    ASSERT_NE(found, captions.end()) << heading;
    previous = found;
  }
  EXPECT_EQ(headings_.headings.back(), captions.back());
}

TEST_F(SearchRealDataTest, FoldedTermsMatchEveryAccentAndCase) {
  EXPECT_EQ(Sum(SearchToTheEnd(Testament::kNew, "jesus", false)),
            CountLines(Testament::kNew, "jesus", false));
  // Typed with its accents, the term also finds other spellings.
  const int salvacao = CountLines(Testament::kOld, "salvacao", false);
  EXPECT_GT(salvacao, CountLines(Testament::kOld, "salvação"_latin1, true));
  EXPECT_EQ(Sum(SearchToTheEnd(Testament::kOld, "salvação"_latin1, false)),
            salvacao);
}

TEST_F(SearchRealDataTest, ACommonTermComesInBatchesOfTheHitLimit) {
  const std::vector<int> batches = SearchToTheEnd(Testament::kOld, "de", true);
  ASSERT_GE(batches.size(), 3u);
  EXPECT_EQ(batches[0], kMaxHits);
  EXPECT_EQ(batches[1], kMaxHits);
  EXPECT_EQ(Sum(batches), CountLines(Testament::kOld, "de", true));
}

}  // namespace
}  // namespace orvalia
