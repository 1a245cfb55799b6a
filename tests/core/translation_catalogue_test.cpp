// Finding translation folders and remembering the user's choice.
#include "scripture/translation_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

using testing::TempDir;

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
  WriteFolder(user, "no-description", "");
  WriteFolder(user, "bad-abbreviation", "nome=X\r\nabreviatura=x y\r\n");
  user.Write("loose-file", "nome=Y\r\nabreviatura=Y\r\n");
  user.Write("no-data/TRADUCAO.TXT", "nome=W\r\nabreviatura=W\r\n");

  const std::vector<std::filesystem::path> roots = {
      installed.path(), user.path(), user.path() / "absent"};
  const std::vector<Translation> list = ListTranslations(roots);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].description.abbreviation, "Z");
  EXPECT_EQ(list[1].description.abbreviation, "A");
  EXPECT_EQ(list[1].description.credit, "Livre");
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
  std::filesystem::create_directory_symlink(user.path() / "raiz",
                                            user.path() / "atalho");
  const std::vector<std::filesystem::path> roots = {
      user.path() / "atalho", user.path() / "raiz",
      user.path() / "raiz/../raiz"};
  const std::vector<Translation> list = ListTranslations(roots);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].description.abbreviation, "A");
}

TEST(TranslationCatalogueTest, TheChoiceIsRememberedAndAnUnreadableOneIgnored) {
  TempDir config;
  const std::filesystem::path settings = config.path() / "orvalia/t.conf";
  EXPECT_FALSE(ReadChosenTranslation(settings));
  ASSERT_TRUE(WriteChosenTranslation(settings,
                                     "/dados/minha b\xC3\xAD"
                                     "blia"));
  EXPECT_EQ(ReadChosenTranslation(settings),
            std::filesystem::path("/dados/minha b\xC3\xAD"
                                  "blia"));
  config.Write("orvalia/t.conf", "outra coisa\n");
  EXPECT_FALSE(ReadChosenTranslation(settings));
  config.Write("orvalia/t.conf", std::string(5000, 'x'));
  EXPECT_FALSE(ReadChosenTranslation(settings));
}

TEST(TranslationCatalogueTest, PlacesFollowTheUsersDataAndConfigFolders) {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* conf = std::getenv("XDG_CONFIG_HOME");
  const std::string saved_data = data ? data : "";
  const std::string saved_conf = conf ? conf : "";
  const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/d", 1);
  setenv("XDG_CONFIG_HOME", "/c", 1);
  const TranslationPlaces places = DefaultTranslationPlaces("/usr/share/x");
  EXPECT_EQ(places.user_root, "/d/orvalia/traducoes");
  EXPECT_EQ(places.settings_file, "/c/orvalia/traducao.conf");
  EXPECT_EQ(places.roots, (std::vector<std::filesystem::path>{
                              "/usr/share/x", "/d/orvalia/traducoes"}));
  setenv("XDG_DATA_HOME", "relativa", 1);  // not absolute: ignored
  setenv("HOME", "/casa", 1);
  EXPECT_EQ(DefaultTranslationPlaces({}).user_root,
            "/casa/.local/share/orvalia/traducoes");
  data ? setenv("XDG_DATA_HOME", saved_data.c_str(), 1)
       : unsetenv("XDG_DATA_HOME");
  conf ? setenv("XDG_CONFIG_HOME", saved_conf.c_str(), 1)
       : unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace orvalia
