// The working folder of an installed program: where it goes, what it links
// to, what it never touches, and what the user is told at start-up.
#include "app/working_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMessageBox>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/start_up.h"
#include "scripture/latin1.h"
#include "scripture/testament.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/temp_dir.h"
#include "translation/translation_description.h"

namespace orvalia {
namespace {

namespace fs = std::filesystem;

// What an installation puts in its data folder.
constexpr const char* kInstalledNames[] = {kDataFileNames[0], kDataFileNames[1],
                                           kDataFileNames[2], kDataFileNames[3],
                                           kTranslationDescriptionFileName};

// A user id that is not ours: what root sees in another user's home.
uid_t SomeoneElse() { return getuid() + 4242; }

void WriteFile(const fs::path& file, std::string_view contents) {
  std::ofstream(file, std::ios::binary) << contents;
}

// Every path below `folder`, to show that nothing was created there.
std::set<fs::path> Contents(const fs::path& folder) {
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    paths.insert(entry.path());
  }
  return paths;
}

class WorkingFolderTest : public ::testing::Test {
 protected:
  WorkingFolderTest() {
    fs::create_directories(home());
    fs::create_directories(tmp());
    env_.home = home().string();
    env_.tmpdir = tmp().string();
    env_.user = getuid();
  }

  fs::path home() const { return root_.path() / "home"; }
  fs::path tmp() const { return root_.path() / "tmp"; }

  // An installed data folder with the four files and their description,
  // each holding its name.
  fs::path Install(const fs::path& folder) const {
    fs::create_directories(folder);
    for (const char* name : kInstalledNames) {
      WriteFile(folder / name, name);
    }
    return folder;
  }

  // The folder links to each data file in `data` and to their description.
  static void ExpectLinkedTo(const fs::path& folder, const fs::path& data) {
    for (const char* name : kInstalledNames) {
      EXPECT_TRUE(fs::is_symlink(folder / name)) << folder / name;
      EXPECT_EQ(fs::read_symlink(folder / name), data / name);
    }
  }

  // The data files are still the regular files that were installed.
  static void ExpectIntact(const fs::path& data) {
    for (const char* name : kInstalledNames) {
      EXPECT_FALSE(fs::is_symlink(data / name)) << data / name;
      EXPECT_EQ(testing::TempDir::ReadFile(data / name), name);
    }
  }

  testing::TempDir root_;
  UserEnvironment env_;
};

TEST_F(WorkingFolderTest, PersonalFolderLinksToTheDataAndIsNeverIt) {
  struct Case {
    const char* name;
    fs::path data;         // where the installation put its data
    std::string xdg;       // XDG_DATA_HOME
    fs::path folder_base;  // where the working folder must lie
  };
  const Case cases[] = {
      {"system installation", root_.path() / "usr/share/orvalia", "",
       home() / ".local/share/orvalia/trabalho"},
      {"installed under ~/.local: the data folder is the personal one",
       home() / ".local/share/orvalia", "",
       home() / ".local/share/orvalia/trabalho"},
      {"XDG_DATA_HOME holds it", root_.path() / "usr/share/orvalia",
       (root_.path() / "xdg").string(), root_.path() / "xdg/orvalia/trabalho"},
      {"a relative XDG_DATA_HOME is ignored",
       root_.path() / "usr/share/orvalia", "relativo/share",
       home() / ".local/share/orvalia/trabalho"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = Install(c.data);
    env_.xdg_data_home = c.xdg;
    testing::ScopedWorkingDirectory in_tmp(tmp());
    const WorkingFolder folder = WorkingFolder::Prepare(data, env_);
    ASSERT_TRUE(folder.ok());
    EXPECT_FALSE(folder.temporary());
    EXPECT_TRUE(folder.problems().empty());
    EXPECT_EQ(folder.path().parent_path(), c.folder_base);
    EXPECT_NE(folder.path(), data);
    ExpectLinkedTo(folder.path(), data);
    ExpectIntact(data);
    EXPECT_FALSE(fs::exists(tmp() / "relativo"));
    EXPECT_EQ(fs::status(folder.path()).permissions() & fs::perms::all,
              fs::perms::owner_all);
    // The next start finds everything in place and changes nothing.
    const WorkingFolder again = WorkingFolder::Prepare(data, env_);
    EXPECT_EQ(again.path(), folder.path());
    ExpectLinkedTo(again.path(), data);
    ExpectIntact(data);
  }
}

// Data installed before the build described it: nothing is missing, and
// the files are read as they are (the description's link leads nowhere).
TEST_F(WorkingFolderTest, DataInstalledWithoutItsDescriptionIsUsedAsBefore) {
  const fs::path data = Install(root_.path() / "usr/share/orvalia");
  fs::remove(data / kTranslationDescriptionFileName);
  const WorkingFolder folder = WorkingFolder::Prepare(data, env_);
  ASSERT_TRUE(folder.ok());
  EXPECT_FALSE(folder.temporary());
  EXPECT_TRUE(folder.problems().empty());
  EXPECT_FALSE(fs::exists(folder.path() / kTranslationDescriptionFileName));
}

TEST_F(WorkingFolderTest, SystemAndPersonalInstallationsKeepTheirOwnLinks) {
  const fs::path system = Install(root_.path() / "usr/share/orvalia");
  const fs::path personal = Install(home() / ".local/share/orvalia");
  for (int round = 0; round < 2; ++round) {
    const WorkingFolder a = WorkingFolder::Prepare(system, env_);
    const WorkingFolder b = WorkingFolder::Prepare(personal, env_);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NE(a.path(), b.path());
    ExpectLinkedTo(a.path(), system);
    ExpectLinkedTo(b.path(), personal);
    ExpectIntact(system);
    ExpectIntact(personal);
  }
}

TEST_F(WorkingFolderTest, InstancesStartingTogetherShareTheFolder) {
  // Two windows opened at once both find the links missing.
  const fs::path data = Install(root_.path() / "usr/share/orvalia");
  constexpr int kInstances = 8;
  for (int round = 0; round < 20; ++round) {
    fs::remove_all(home() / ".local");
    std::vector<std::optional<WorkingFolder>> folders(kInstances);
    std::vector<std::thread> instances;
    for (auto& folder : folders) {
      instances.emplace_back(
          [&] { folder.emplace(WorkingFolder::Prepare(data, env_)); });
    }
    for (std::thread& instance : instances) instance.join();
    for (const auto& folder : folders) {
      ASSERT_FALSE(folder->temporary()) << folder->problems().front();
      ExpectLinkedTo(folder->path(), data);
    }
  }
}

TEST_F(WorkingFolderTest, ALinkLeftByAnotherInstallationIsReplaced) {
  const fs::path data = Install(root_.path() / "new/share/orvalia");
  const fs::path folder = PersonalWorkingFolder(data, env_);
  fs::create_directories(folder);
  fs::create_symlink(root_.path() / "old/share/orvalia/NOVO.DAT",
                     folder / "NOVO.DAT");
  const WorkingFolder prepared = WorkingFolder::Prepare(data, env_);
  EXPECT_EQ(prepared.path(), folder);
  ExpectLinkedTo(folder, data);
}

TEST_F(WorkingFolderTest,
       WhatTheProgramDidNotMakeIsLeftAloneAndATempFolderUsed) {
  const fs::path data = Install(root_.path() / "usr/share/orvalia");
  const fs::path personal = PersonalWorkingFolder(data, env_);
  fs::create_directories(personal);
  WriteFile(personal / "VELHO.DAT", "o arquivo do usuário");

  std::optional<fs::path> temporary;
  {
    const WorkingFolder folder = WorkingFolder::Prepare(data, env_);
    ASSERT_TRUE(folder.ok());
    EXPECT_TRUE(folder.temporary());
    EXPECT_TRUE(folder.user_must_know());
    ASSERT_EQ(folder.problems().size(), 1u);
    EXPECT_NE(folder.problems()[0].find((personal / "VELHO.DAT").string()),
              std::string::npos);
    EXPECT_EQ(folder.path().parent_path(), tmp());
    ExpectLinkedTo(folder.path(), data);
    temporary = folder.path();
  }
  EXPECT_EQ(testing::TempDir::ReadFile(personal / "VELHO.DAT"),
            "o arquivo do usuário");
  // The temporary folder went with the program.
  EXPECT_FALSE(fs::exists(*temporary));
}

TEST_F(WorkingFolderTest, AnotherUsersHomeIsNeverTouched) {
  // Root started with another user's HOME (sudo -E, su without -): the
  // home and every folder in it belong to someone else.
  const fs::path data = Install(root_.path() / "usr/share/orvalia");
  fs::create_directories(home() / ".local/share");
  const std::set<fs::path> before = Contents(home());
  env_.user = SomeoneElse();
  for (const std::string& xdg :
       {std::string(), (home() / ".local/share").string()}) {
    SCOPED_TRACE(xdg);
    env_.xdg_data_home = xdg;
    const WorkingFolder folder = WorkingFolder::Prepare(data, env_);
    ASSERT_TRUE(folder.ok());
    EXPECT_TRUE(folder.temporary());
    EXPECT_EQ(folder.path().parent_path(), tmp());
    EXPECT_FALSE(folder.user_must_know());
    ExpectLinkedTo(folder.path(), data);
    EXPECT_EQ(Contents(home()), before);
  }
}

TEST_F(WorkingFolderTest, AFolderInTheOwnHomeLeftByRootIsAFaultToTell) {
  // What an earlier start as root with this user's HOME left behind: the
  // user's own ~/.local/share/orvalia, owned by root.
  if (getuid() != 0)
    GTEST_SKIP() << "making a folder someone else's needs root";
  const fs::path data = Install(root_.path() / "usr/share/orvalia");
  const fs::path left = home() / ".local/share/orvalia";
  fs::create_directories(left);
  ASSERT_EQ(chown(home().c_str(), SomeoneElse(), 0), 0);
  env_.user = SomeoneElse();  // the home's owner; `left` stays root's
  const WorkingFolder folder = WorkingFolder::Prepare(data, env_);
  ASSERT_TRUE(folder.ok());
  EXPECT_TRUE(folder.temporary());
  EXPECT_TRUE(folder.user_must_know());
  ASSERT_FALSE(folder.problems().empty());
  EXPECT_NE(folder.problems()[0].find(left.string()), std::string::npos);
  EXPECT_TRUE(fs::is_empty(left));
}

TEST_F(WorkingFolderTest, NoFolderAtAllIsAFailureTheUserIsTold) {
  const fs::path data = Install(root_.path() / "usr/share/orvalia");
  env_.user = SomeoneElse();
  env_.tmpdir = (root_.path() / "sem-pasta").string();
  const WorkingFolder folder = WorkingFolder::Prepare(data, env_);
  EXPECT_FALSE(folder.ok());
  EXPECT_TRUE(folder.user_must_know());
  ASSERT_FALSE(folder.problems().empty());
  EXPECT_NE(folder.problems().back().find("não pode funcionar"),
            std::string::npos);
}

// What a desktop user sees at start-up: a message box, since nobody reads
// the standard error of a program started from a menu.
TEST_F(WorkingFolderTest, StartUpShowsMissingDataAndFailuresInAMessageBox) {
  const fs::path data = Install(root_.path() / "usr/share/orvalia");
  fs::remove(data / "VELHO.DAT");
  testing::ScopedWorkingDirectory restore(tmp());
  {
    orvalia::testing::MessageBoxAnswerer answerer;
    std::ostringstream err;
    const std::optional<WorkingFolder> folder =
        EnterWorkingFolder(data, env_, err);
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(fs::current_path(), folder->path());
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Warning);
    const std::string box = Utf8FromLatin1(answerer.boxes()[0].text).bytes();
    EXPECT_NE(box.find((data / "VELHO.DAT").string()), std::string::npos)
        << box;
    EXPECT_NE(err.str().find((data / "VELHO.DAT").string()), std::string::npos);
  }
  {
    // Another user's home: the program runs in a temporary folder without
    // troubling the user with a box.
    Install(data);
    env_.user = SomeoneElse();
    orvalia::testing::MessageBoxAnswerer answerer;
    std::ostringstream err;
    EXPECT_TRUE(EnterWorkingFolder(data, env_, err).has_value());
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_NE(err.str().find("outro usuário"), std::string::npos);
  }
  {
    env_.tmpdir = (root_.path() / "sem-pasta").string();
    orvalia::testing::MessageBoxAnswerer answerer;
    std::ostringstream err;
    EXPECT_FALSE(EnterWorkingFolder(data, env_, err).has_value());
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_NE(Utf8FromLatin1(answerer.boxes()[0].text)
                  .bytes()
                  .find("não pode funcionar"),
              std::string::npos);
  }
}

TEST(StartOptionsTest, TheDataFolderOptionIsTakenOutOfTheArguments) {
  char program[] = "orvalia";
  char data[] = "--dados=/usr/share/orvalia";
  char other[] = "-style=fusion";
  char* argv[] = {program, data, other, nullptr};
  int argc = 3;
  EXPECT_EQ(TakeDataFolderOption(argc, argv), "/usr/share/orvalia");
  ASSERT_EQ(argc, 2);
  EXPECT_STREQ(argv[1], "-style=fusion");
  EXPECT_EQ(argv[2], nullptr);

  char* plain[] = {program, nullptr};
  int plain_argc = 1;
  EXPECT_TRUE(TakeDataFolderOption(plain_argc, plain).empty());
  EXPECT_EQ(plain_argc, 1);
}

}  // namespace
}  // namespace orvalia
