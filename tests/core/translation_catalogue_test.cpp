// Finding translation folders and remembering the user's choice.
#include "translation/translation_catalogue.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using testing::ScopedWorkingDirectory;
using testing::TempDir;

// Writes the four data files, each holding "x", and a TRADUCAO.TXT only when `description` is not
// empty, so an empty description gives a folder that has its data but no description.
void WriteFolder(const TempDir& dir, const std::string& name,
                 const std::string& description) {
  for (const char* file : {"VELHO.DAT", "NOVO.DAT", "VELHO.IDX", "NOVO.IDX"}) {
    dir.Write(name + "/" + file, "x");
  }
  if (!description.empty()) dir.Write(name + "/TRADUCAO.TXT", description);
}

TEST(TranslationCatalogueTest, ListsRootByRootAndLeavesOutWhatIsNoTranslation) {
  TempDir installed;
  TempDir user;
  WriteFolder(user, "b", "nome=Bê\r\nabreviatura=B\r\ncredito=\r\n");
  WriteFolder(user, "a", "nome=A\r\nabreviatura=A\r\ncredito=Livre\r\n");
  WriteFolder(installed, "z", "nome=Zê\r\nabreviatura=Z\r\ncredito=\r\n");
  // Of these five folders and two loose entries, only b, a and z hold both the data files and a
  // valid description; "x y" is an abbreviation with a space.
  WriteFolder(user, "no-description", "");
  WriteFolder(user, "bad-abbreviation", "nome=X\r\nabreviatura=x y\r\n");
  user.Write("loose-file", "nome=Y\r\nabreviatura=Y\r\n");
  user.Write("no-data/TRADUCAO.TXT", "nome=W\r\nabreviatura=W\r\n");

  // The third root does not exist; listing is expected to pass over it rather than fail.
  const std::vector<std::filesystem::path> roots = {
      installed.path(), user.path(), user.path() / "absent"};
  const std::vector<Translation> list = ListTranslations(roots);
  // Seven entries were written but three are expected: z from the first root, then a and b from
  // the second.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].description.abbreviation, "Z");
  EXPECT_EQ(list[1].description.abbreviation, "A");
  EXPECT_EQ(list[1].description.credit, "Livre");
  // b was written before a yet comes last, so within one root the folders are expected in name
  // order.
  EXPECT_EQ(list[2].folder, user.path() / "b");
}

// An installation under the user's own data folder gives the same root by
// two paths; an import killed midway leaves hidden work folders that hold a
// whole translation. Each folder is listed once, and no hidden one.
TEST(TranslationCatalogueTest, ListsEachFolderOnceAndNoHiddenFolder) {
  TempDir user;
  WriteFolder(user, "raiz/a", "nome=A\r\nabreviatura=A\r\ncredito=\r\n");
  WriteFolder(user, "raiz/.a.novo-123",
              "nome=A\r\nabreviatura=A\r\ncredito=\r\n");
  WriteFolder(user, "raiz/.b.velho-456",
              "nome=B\r\nabreviatura=B\r\ncredito=\r\n");
  // The link makes "atalho" a second path to "raiz", so the three roots below are one folder
  // spelled three ways.
  std::filesystem::create_directory_symlink(user.path() / "raiz",
                                            user.path() / "atalho");
  const std::vector<std::filesystem::path> roots = {
      user.path() / "atalho", user.path() / "raiz",
      user.path() / "raiz/../raiz"};
  const std::vector<Translation> list = ListTranslations(roots);
  // The hidden work folders hold the same four data files and a valid description, yet only "a" is
  // expected.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].description.abbreviation, "A");
}

TEST(TranslationCatalogueTest, TheChoiceIsRememberedAndAnUnreadableOneIgnored) {
  TempDir config;
  // The "orvalia" subfolder does not exist yet; the write below is still expected to succeed.
  const std::filesystem::path settings = config.path() / "orvalia/t.conf";
  EXPECT_FALSE(ReadChosenTranslation(settings));
  ASSERT_TRUE(WriteChosenTranslation(settings,
                                     "/dados/minha b\xC3\xAD"
                                     "blia"));
  EXPECT_EQ(ReadChosenTranslation(settings),
            std::filesystem::path("/dados/minha b\xC3\xAD"
                                  "blia"));
  // A file without the expected form is not taken as a choice.
  config.Write("orvalia/t.conf", "outra coisa\n");
  EXPECT_FALSE(ReadChosenTranslation(settings));
  // A single 5000-byte line is refused as a choice.
  config.Write("orvalia/t.conf", std::string(5000, 'x'));
  EXPECT_FALSE(ReadChosenTranslation(settings));
}

UserEnvironment Env(std::string home, std::string data, std::string config) {
  UserEnvironment env;
  env.home = std::move(home);
  env.xdg_data_home = std::move(data);
  env.xdg_config_home = std::move(config);
  return env;
}

// One rule for the user's folders: an absolute XDG variable, else the
// home, else none; never a folder relative to where the program started.
TEST(TranslationCatalogueTest, PlacesFollowTheUsersDataAndConfigFolders) {
  const struct {
    const char* name;
    UserEnvironment env;
    const char* user_root;
    const char* settings_file;
  } cases[] = {
      {"XDG variables", Env("/casa", "/d", "/c"), "/d/orvalia/traducoes",
       "/c/orvalia/traducao.conf"},
      {"relative XDG variables are ignored", Env("/casa", "d", "c"),
       "/casa/.local/share/orvalia/traducoes",
       "/casa/.config/orvalia/traducao.conf"},
      {"no home: the XDG variables alone", Env("", "/d", ""),
       "/d/orvalia/traducoes", ""},
      {"no home, relative XDG variables: none", Env("", "d", "c"), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // "/usr/x" stands for the installed root, which leads the roots in every case.
    const TranslationPlaces places = DefaultTranslationPlaces("/usr/x", c.env);
    EXPECT_EQ(places.user_root, c.user_root);
    EXPECT_EQ(places.settings_file, c.settings_file);
    std::vector<std::filesystem::path> roots = {"/usr/x"};
    // The user root joins the roots only in the cases that have one.
    if (*c.user_root != '\0') roots.push_back(c.user_root);
    EXPECT_EQ(places.roots, roots);
  }
}

// Restores an environment variable when it goes.
class ScopedVariable {
 public:
  // The old value is saved before the change; a null `value` unsets the variable instead of
  // setting it.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value != nullptr ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() {
    // Puts back the saved value, or unsets the variable when it had none before.
    old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_);
  }

 private:
  // Not owned; the pointer must outlive the object, as the string literals passed here do.
  const char* name_;
  std::optional<std::string> old_;
};

// Without an absolute HOME the home is the password database's, never the
// current folder; no choice is read from or written to a relative file.
TEST(TranslationCatalogueTest, HomeUnsetOrRelativeIsThePasswordDatabases) {
  // The password entry for the effective user gives the home that every case below expects.
  const passwd* entry = getpwuid(geteuid());
  ASSERT_NE(entry, nullptr);
  // Three ways HOME can fail to be absolute: unset, empty, and relative.
  for (const char* home : {static_cast<const char*>(nullptr), "", "casa"}) {
    SCOPED_TRACE(home == nullptr ? "unset" : home);
    ScopedVariable unset_home("HOME", home);
    // With XDG_DATA_HOME unset, DataHome must fall back to the home taken from the password entry.
    ScopedVariable unset_data("XDG_DATA_HOME", nullptr);
    const UserEnvironment env = UserEnvironment::OfThisProcess();
    EXPECT_EQ(env.home, entry->pw_dir);
    EXPECT_EQ(env.DataHome(),
              std::filesystem::path(entry->pw_dir) / ".local/share");
  }
  TempDir here;
  // The working folder is an empty temporary one, so any file written through a relative path
  // would show up here.
  ScopedWorkingDirectory in(here.path());
  EXPECT_FALSE(WriteChosenTranslation("orvalia/traducao.conf", "/x"));
  EXPECT_FALSE(WriteChosenTranslation({}, "/x"));
  // Both refused writes, the relative path and the empty one, must leave the folder empty.
  EXPECT_TRUE(std::filesystem::is_empty(here.path()));
  // A relative settings file with plausible content is still not read.
  here.Write("orvalia/traducao.conf", "pasta=/x\n");
  EXPECT_FALSE(ReadChosenTranslation("orvalia/traducao.conf"));
}

}  // namespace
}  // namespace orvalia
