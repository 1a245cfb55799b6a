// The translation read at start-up: one line for each missing testament
// file; the program's own data, damaged, refused with the file named.
#include "translation/start_translation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <sstream>

#include "app/start_up.h"
#include "app/working_folder.h"
#include "scripture/latin1.h"
#include "tests/support/damaged_program_data.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

TEST(StartTranslationTest, OneLineForEachMissingTestamentNamingItsFile) {
  struct Case {
    std::vector<const char*> present;
    std::vector<const char*> named;
  };
  const Case cases[] = {
      {{"NOVO.DAT", "VELHO.DAT"}, {}},
      {{"VELHO.DAT"}, {"NOVO.DAT"}},
      {{"NOVO.DAT"}, {"VELHO.DAT"}},
      {{}, {"NOVO.DAT", "VELHO.DAT"}},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    for (const char* name : c.present) dir.Write(name, "x");
    std::ostringstream out;
    EXPECT_EQ(ReportMissingTestaments(dir.path(), out),
              static_cast<int>(c.named.size()));
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<long>(c.named.size()))
        << text;
    for (const char* name : c.named) {
      EXPECT_NE(text.find((dir.path() / name).string()), std::string::npos)
          << text;
    }
  }
}

// The last chapter of the New Testament as the program would show it.
std::string LastChapter(const LoadedTranslation& translation) {
  TestamentFiles files;
  OpenTestamentFiles(files, translation);
  auto buffer = std::make_unique<ChapterTextBuffer>();
  ReadChapter(files, Testament::kNew, kNewChapterCount - 1, *buffer);
  return BufferText(*buffer);
}

// The program started on a damaged copy of its own data, in the folder
// itself (as from the build) and installed (through the working folder's
// links): the user is told which file is wrong, and nothing of it is shown.
TEST(StartTranslationTest, DamagedProgramDataIsRefusedNamingTheFile) {
  const std::filesystem::path build_data = ORVALIA_DATA_DIR;
  for (const testing::ProgramDataDamage& damage :
       testing::ProgramDataDamages()) {
    for (const bool installed : {false, true}) {
      SCOPED_TRACE(std::string(damage.name) +
                   (installed ? ", installed" : ", in the data folder"));
      testing::TempDir root;
      const std::filesystem::path data = root.path() / "dados";
      testing::CopyProgramData(build_data, data);
      UserEnvironment env;
      env.home = root.path().string();
      env.tmpdir = root.path().string();
      env.user = getuid();
      const std::optional<WorkingFolder> working =
          installed ? std::optional(WorkingFolder::Prepare(data, env))
                    : std::nullopt;
      TranslationState list;
      list.start = working ? working->path() : data;
      ASSERT_FALSE(list.start.empty());
      {
        testing::MessageBoxAnswerer answerer;
        std::ostringstream out;
        const LoadedTranslation intact =
            LoadStartTranslation(list, out, ShowAtStart);
        EXPECT_EQ(out.str(), "");
        EXPECT_TRUE(answerer.boxes().empty());
        ASSERT_NE(LastChapter(intact), "");
      }
      damage.apply(data);
      testing::MessageBoxAnswerer answerer;
      std::ostringstream out;
      const LoadedTranslation first =
          LoadStartTranslation(list, out, ShowAtStart);
      const std::string named = std::string(damage.file) + ": ";
      EXPECT_NE(out.str().find(named), std::string::npos) << out.str();
      ASSERT_EQ(answerer.boxes().size(), 1u);
      const std::string box = Utf8FromLatin1(answerer.boxes()[0].text).bytes();
      EXPECT_NE(box.find(list.start.string()), std::string::npos) << box;
      EXPECT_NE(box.find(named), std::string::npos) << box;
      EXPECT_EQ(LastChapter(first), "");
    }
  }
}

}  // namespace
}  // namespace orvalia
