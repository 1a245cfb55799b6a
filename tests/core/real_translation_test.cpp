// The core paths of every dialog on a Bible imported from a real source
// (tests/real/sword_import_test.sh runs it on each imported SWORD module):
// a chapter at each end of both testaments, a search, a self-help reading
// and the composed texts. Skipped when no such folder is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/scripture_tables.h"
#include "search/search_engine.h"
#include "selfhelp/composed_texts.h"
#include "selfhelp/composed_wording.h"
#include "selfhelp/reading_catalogue.h"

namespace orvalia {
namespace {

class CountingObserver : public SearchObserver {
 public:
  void OnScanStart() override {}
  void OnBusyFrame(int) override {}
  void OnHit(std::string_view heading) override {
    if (headings.empty()) headings.emplace_back(heading);
    ++hits;
  }
  std::vector<std::string> headings;
  int hits = 0;
};

TEST(RealTranslationTest, ReadsSearchesAndComposesAnImportedBible) {
  const char* folder = std::getenv("ORVALIA_REAL_TRANSLATION");
  if (folder == nullptr) {
    GTEST_SKIP() << "ORVALIA_REAL_TRANSLATION names no imported folder";
  }
  const std::filesystem::path dir = folder;
  const ScriptureTablesResult result = BuildScriptureTables(dir);
  ASSERT_TRUE(result.ok) << result.error;

  TestamentFiles files;
  files.Open(dir, result.tables);
  auto buffer = std::make_unique<ChapterTextBuffer>();
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    const ChapterList captions = LoadChapterList(t, dir);
    for (ChapterIndex c : {0, ChapterCount(t) - 1}) {
      ReadChapter(files, t, c, result.tables.Table(t), *buffer);
      const std::string text = BufferText(*buffer);
      EXPECT_TRUE(text.starts_with(captions[c] + "\r\n1 ")) << text;
      EXPECT_TRUE(text.ends_with("\r\n")) << captions[c];
    }
  }

  // The second word of Matthew 1:1, searched for exactly, is found first in
  // Matthew 1.
  ReadChapter(files, Testament::kNew, 0, result.tables.Table(Testament::kNew),
              *buffer);
  const std::string matthew = BufferText(*buffer);
  const std::size_t verse = matthew.find("\r\n1 ") + 4;
  const std::size_t word = matthew.find(' ', verse) + 1;
  const std::string term = matthew.substr(word, matthew.find(' ', word) - word);
  SearchConfig config;
  config.directory = config.data_directory = dir;
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    SearchTestamentData& data =
        t == Testament::kOld ? config.old_testament : config.new_testament;
    const ChapterTable table = result.tables.Table(t);
    data.chapters.assign(table.begin(), table.end());
    data.position_limit = result.tables.PositionLimit(t);
  }
  {
    SearchEngine engine(config);
    engine.OpenSearchFiles();
    CountingObserver observer;
    const SearchOutcome outcome =
        engine.RunSearch(Testament::kNew, term, /*exact=*/true, observer);
    engine.CloseSearchFiles();
    EXPECT_TRUE(outcome.started);
    ASSERT_GT(observer.hits, 0) << term;
    EXPECT_EQ(observer.headings[0], "Mateus 1") << term;
  }
  std::filesystem::remove(dir / "busca.dat");

  // "Triste": João 14, whole.
  const ReadingCatalogue catalogue =
      BuildReadingCatalogue(result.tables.Table(Testament::kOld),
                            result.tables.Table(Testament::kNew));
  ReadReading(files, GetReading(catalogue, kFirstCategory, 0), *buffer);
  EXPECT_TRUE(std::string(BufferText(*buffer)).starts_with("Jo\xE3o 14\r\n"));

  // Every passage of the composed texts has its wording.
  const ComposedWording wording = ComposeWording(
      BuildScriptureTables(dir, TablesOf::kBoth, ComposedChapters()).kept);
  for (int text = 0; text < kComposedTextCount; ++text) {
    const auto lines = GetComposedText(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].kind != ComposedLineKind::kPassage) continue;
      EXPECT_FALSE(wording[text][i].empty()) << lines[i].head;
    }
  }
}

}  // namespace
}  // namespace orvalia
