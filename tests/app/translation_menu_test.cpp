// The "&Tradução" pop-up: it lists the translation folders with the one read
// checked, choosing one switches every text and is remembered, and
// "Importar tradução..." checks the chosen file, asks for the name and the
// abbreviation (filled in from the file), imports it and reports the
// outcome.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/importar_template.h"
#include "app/program_state.h"
#include "app/shell.h"
#include "app/splash_dialog.h"
#include "platform/qt_dialog.h"
#include "scripture/canonical_books.h"
#include "scripture/chapter_list.h"
#include "scripture/chapter_text.h"
#include "scripture/latin1.h"
#include "search/search_observer.h"
#include "selfhelp/composed_texts.h"
#include "tests/support/message_box_answerer.h"
#include "tests/support/real_translation.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_modal_shows.h"

namespace orvalia {
namespace {

using testing::MessageBoxAnswerer;
using testing::TempDir;
using testing::WhenModalShows;

const std::filesystem::path kDataDir = ORVALIA_DATA_DIR;

// A translation folder with the real captions and made-up verses.
void WriteFixtureTranslation(const std::filesystem::path& folder,
                             const std::string& description) {
  std::filesystem::create_directories(folder);
  for (Testament t : {Testament::kOld, Testament::kNew}) {
    std::filesystem::copy_file(kDataDir / CaptionFileName(t),
                               folder / CaptionFileName(t));
    std::string text;
    for (const std::string& caption : LoadChapterList(t, kDataDir)) {
      text += caption + "\r\n1 Palavra inventada.\r\n";
    }
    std::ofstream(folder / TextFileName(t), std::ios::binary) << text;
  }
  std::ofstream(folder / "TRADUCAO.TXT", std::ios::binary) << description;
}

// A Zefania file of the whole canon in made-up words.
std::string FixtureZefania() {
  std::string out =
      "<XMLBIBLE><INFORMATION><title>Importada</title>"
      "<identifier>IMP</identifier></INFORMATION>\n";
  const auto books = GetCanonicalBooks();
  for (std::size_t b = 0; b < books.size(); ++b) {
    const int chapters = BookChapterCount(books[b]);
    out += "<BIBLEBOOK bnumber=\"" + std::to_string(b + 1) + "\">";
    for (int c = 1; c <= chapters; ++c) {
      // One verse, and as many as the composed texts quote there: the
      // import refuses a Bible without them.
      int verses = 1;
      for (int text = 0; text < kComposedTextCount; ++text) {
        for (const ComposedLine& line : GetComposedText(text)) {
          if (line.kind != ComposedLineKind::kPassage || line.chapter != c ||
              std::string_view(line.book) != books[b].caption_name) {
            continue;
          }
          for (const int v : line.QuotedVerses()) verses = std::max(verses, v);
        }
      }
      out += "<CHAPTER cnumber=\"" + std::to_string(c) + "\">";
      for (int v = 1; v <= verses; ++v) {
        out += "<VERS vnumber=\"" + std::to_string(v) +
               "\">Texto importado.</VERS>";
      }
      out += "</CHAPTER>";
    }
    out += "</BIBLEBOOK>\n";
  }
  return out + "</XMLBIBLE>\n";
}

// The list of the fixture's two translations after the program's own data;
// the program reads the first of them.
TranslationState FixtureList(const std::filesystem::path& root,
                             const std::filesystem::path& config) {
  WriteFixtureTranslation(root / "A",
                          "nome=Primeira\r\nabreviatura=PRI\r\ncredito=\r\n");
  WriteFixtureTranslation(
      root / "B",
      "nome=Segunda & outra\r\nabreviatura=SEG\r\ncredito=Livre.\r\n");
  TranslationState list;
  list.places.roots = {root};
  list.places.user_root = root;
  list.places.settings_file = config / "traducao.conf";
  list.start = kDataDir;
  list.listed = ProgramTranslations(list);
  return list;
}

LoadedTranslation Load(const std::filesystem::path& folder) {
  TranslationLoad load = LoadTranslation(folder);
  EXPECT_TRUE(load.translation) << load.error;
  return std::move(load.translation).value_or(LoadedTranslation{});
}

class TranslationMenuTest : public ::testing::Test {
 protected:
  TranslationMenuTest()
      : cwd_(work_.path()),
        list_(FixtureList(root_.path(), config_.path())),
        state_(list_, Load(root_.path() / "A")) {
    state_.menu.Build(state_.translations, state_.translation.folder);
    // The file chooser answers what the test says, once; the user cancels
    // any other.
    state_.choose_file = [this](platform::Window*,
                                const platform::FileChooser&) {
      return std::exchange(chooser_answer_, std::nullopt);
    };
  }

  platform::MainWindow& CreateWindow(platform::Application& application) {
    return application.CreateMainWindow(
        {"Orvalia", state_.menu.Items(), nullptr},
        [this](platform::MainWindow& w, const platform::WindowMessage& m) {
          MainWindowProc(w, m, state_);
        });
  }

  static QList<QAction*> TranslationItems(platform::MainWindow& window) {
    auto* qt = static_cast<QMainWindow*>(window.NativeHandle());
    const QList<QAction*> bar = qt->menuBar()->actions();
    // "&Tradução", then "&Leitura", a command of its own, end the bar.
    EXPECT_EQ(bar.size(), 8);
    QAction* translations = bar[bar.size() - 2];
    EXPECT_EQ(translations->text(), QString::fromUtf8("&Tradução"));
    EXPECT_EQ(bar.back()->text(), QStringLiteral("&Leitura"));
    EXPECT_EQ(bar.back()->menu(), nullptr);
    return translations->menu()->actions();
  }

  // The last chapter of the New Testament as the program reads it now.
  std::string LastChapter() {
    TestamentFiles files;
    OpenTestamentFiles(files, state_.translation);
    auto buffer = std::make_unique<ChapterTextBuffer>();
    ReadChapter(files, Testament::kNew, kNewChapterCount - 1, *buffer);
    return BufferText(*buffer);
  }

  TempDir root_;
  TempDir config_;
  // The program's working folder, where busca.dat goes.
  TempDir work_;
  testing::ScopedWorkingDirectory cwd_;
  const TranslationState list_;
  ProgramState state_;
  std::optional<std::filesystem::path> chooser_answer_;
};

class NoObserver : public SearchObserver {
 public:
  void OnScanStart() override {}
  void OnBusyFrame(int) override {}
  void OnHit(std::string_view) override {}
};

// A folder's entries, to see that nothing was made in it.
std::set<std::string> Entries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST_F(TranslationMenuTest, ListsTheFoldersAndChoosingOneSwitchesEveryText) {
  int argc = 0;
  platform::Application application(argc, nullptr);
  platform::MainWindow& window = CreateWindow(application);
  const std::set<std::string> b_entries = Entries(root_.path() / "B");

  // The folder it started in first, then the others.
  QList<QAction*> items = TranslationItems(window);
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(items[0]->text(), QString::fromUtf8("Bíblia Livre (BLIVRE)"));
  EXPECT_FALSE(items[0]->isChecked());
  items.removeFirst();
  EXPECT_EQ(items[0]->text(), "Primeira (PRI)");
  EXPECT_TRUE(items[0]->isChecked());
  EXPECT_EQ(items[1]->text(), "Segunda && outra (SEG)") << "'&' shown";
  EXPECT_FALSE(items[1]->isChecked());
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[3]->text(), QString::fromUtf8("Importar tradução..."));

  items[1]->trigger();

  // The working folder stays; the texts, the credit, the wording and the
  // search are the chosen translation's.
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(),
                                          work_.path()));
  items = TranslationItems(window);
  EXPECT_FALSE(items[1]->isChecked());
  EXPECT_TRUE(items[2]->isChecked());
  EXPECT_EQ(ReadChosenTranslation(state_.translations.places.settings_file),
            root_.path() / "B");
  EXPECT_EQ(LastChapter(), "Apocalipse 22\r\n1 Palavra inventada.\r\n");
  EXPECT_EQ(CreditLine(state_.translation),
            "Texto b\xED"
            "blico: Segunda & outra");
  EXPECT_EQ(state_.translation.description.abbreviation, "SEG");
  EXPECT_EQ(state_.translation.wording[kInvitationText][0], "")
      << "Matthew 11:28 is not in the fixture";
  NoObserver observer;
  state_.search_engine.OpenSearchFiles();
  const SearchOutcome found = state_.search_engine.RunSearch(
      Testament::kNew, "inventada", /*exact=*/true, observer);
  state_.search_engine.CloseSearchFiles();
  EXPECT_EQ(found.hit_count, kNewChapterCount);
  EXPECT_TRUE(std::filesystem::exists(work_.path() / "busca.dat"));
  EXPECT_EQ(Entries(root_.path() / "B"), b_entries)
      << "nothing is made in a translation's folder";

  // Back to the data it started with, credited as built.
  items[0]->trigger();
  EXPECT_TRUE(std::filesystem::equivalent(state_.translation.folder, kDataDir));
  EXPECT_EQ(CreditLine(state_.translation),
            "Texto b\xED"
            "blico: B\xED"
            "blia Livre (BLIVRE)");
  EXPECT_NE(state_.translation.wording[kInvitationText][0], "");
  window.Close();
}

TEST_F(TranslationMenuTest,
       AFolderWhoseFilesDisagreeIsRefusedAndNotRemembered) {
  int argc = 0;
  platform::Application application(argc, nullptr);
  const std::filesystem::path damaged = root_.path() / "C";
  WriteFixtureTranslation(damaged, "nome=Danificada\r\nabreviatura=DAN\r\n");
  // An index of random bytes: no caption is found in the text.
  std::ofstream(damaged / "VELHO.IDX", std::ios::binary | std::ios::trunc)
      << std::string(929, '\x9C') + "\r\n";
  state_.translations.listed = ProgramTranslations(state_.translations);
  state_.menu.Build(state_.translations, state_.translation.folder);
  platform::MainWindow& window = CreateWindow(application);
  MessageBoxAnswerer answerer;

  QList<QAction*> items = TranslationItems(window);
  ASSERT_EQ(items[3]->text(), "Danificada (DAN)");
  items[3]->trigger();

  ASSERT_EQ(answerer.boxes().size(), 1u);
  const std::string& box = answerer.boxes()[0].text;
  EXPECT_NE(box.find(Latin1FromUtf8(Utf8View(damaged.string())).str()),
            std::string::npos)
      << box;
  EXPECT_NE(box.find("VELHO.IDX"), std::string::npos) << box;
  EXPECT_EQ(state_.translation.folder, root_.path() / "A");
  EXPECT_EQ(LastChapter(), "Apocalipse 22\r\n1 Palavra inventada.\r\n");
  EXPECT_FALSE(ReadChosenTranslation(state_.translations.places.settings_file));
  items = TranslationItems(window);
  EXPECT_TRUE(items[1]->isChecked()) << "the one read stays checked";
  EXPECT_FALSE(items[3]->isChecked());
  window.Close();
}

// Replaced behind the program's back (an import from the command line), the
// translation read is loaded again before a dialog reads it; taken away, it
// is said and its texts show empty.
TEST_F(TranslationMenuTest, FilesReplacedSinceLoadingAreLoadedAgain) {
  int argc = 0;
  platform::Application application(argc, nullptr);
  platform::MainWindow& window = CreateWindow(application);
  MessageBoxAnswerer answerer;
  ReloadIfReplaced(window, state_);
  EXPECT_TRUE(answerer.boxes().empty()) << "nothing changed: nothing said";

  const std::filesystem::path a = root_.path() / "A";
  const std::filesystem::path renewed = root_.path() / "A2";
  WriteFixtureTranslation(renewed,
                          "nome=Renovada\r\nabreviatura=REN\r\ncredito=\r\n");
  std::ofstream(renewed / "NOVO.DAT", std::ios::binary | std::ios::app)
      << "2 Mais uma.\r\n";
  std::filesystem::rename(a, root_.path() / "velha");
  std::filesystem::rename(renewed, a);
  ReloadIfReplaced(window, state_);
  EXPECT_TRUE(answerer.boxes().empty());
  EXPECT_EQ(state_.translation.description.name, "Renovada");
  EXPECT_EQ(LastChapter(),
            "Apocalipse 22\r\n1 Palavra inventada.\r\n2 Mais uma.\r\n");

  std::filesystem::remove_all(a);
  ReloadIfReplaced(window, state_);
  ASSERT_EQ(answerer.boxes().size(), 1u);
  EXPECT_NE(answerer.boxes()[0].text.find("n\xE3o pode ser usada"),
            std::string::npos);
  EXPECT_EQ(LastChapter(), "");
  ReloadIfReplaced(window, state_);
  EXPECT_EQ(answerer.boxes().size(), 1u) << "said once";
  window.Close();
}

TEST_F(TranslationMenuTest, ImportReportsTheOutcomeAndListsTheNewOne) {
  int argc = 0;
  platform::Application application(argc, nullptr);
  platform::MainWindow& window = CreateWindow(application);
  MessageBoxAnswerer answerer;

  TempDir source;
  chooser_answer_ = source.Write("ruim.xml", "<XMLBIBLE>");
  TranslationItems(window).back()->trigger();
  ASSERT_EQ(answerer.boxes().size(), 1u);
  const std::string& refusal = answerer.boxes()[0].text;
  EXPECT_TRUE(refusal.starts_with("A tradu\xE7\xE3o n\xE3o foi importada.\n"))
      << refusal;
  EXPECT_NE(refusal.find("ruim.xml: linha 1: XML malformado"),
            std::string::npos)
      << refusal;

  // The box asks for the name and the abbreviation, the file's own in it;
  // an abbreviation that cannot be used keeps it open with the reason.
  std::string asked_name;
  std::string asked_abbreviation;
  std::string reason;
  WhenModalShows([&](QWidget* modal) {
    auto* box = dynamic_cast<platform::QtDialog*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Importar tradução"));
    asked_name = box->GetText(importar::kNameField, 100);
    asked_abbreviation = box->GetText(importar::kAbbreviationField, 100);
    auto* abbreviation =
        qobject_cast<QLineEdit*>(box->Control(importar::kAbbreviationField));
    abbreviation->setText("duas palavras");
    QTest::keyClick(abbreviation, Qt::Key_Return);
    EXPECT_FALSE(box->Ended());
    reason = box->GetText(importar::kRefusalLine, 200);
    abbreviation->setText("NOVA");
    qobject_cast<QLineEdit*>(box->Control(importar::kNameField))
        ->setText("Minha nova");
    QTest::keyClick(abbreviation, Qt::Key_Return);
  });
  chooser_answer_ = source.Write("nova.xml", FixtureZefania());
  TranslationItems(window).back()->trigger();
  EXPECT_EQ(asked_name, "Importada");
  EXPECT_EQ(asked_abbreviation, "IMP");
  EXPECT_EQ(reason, "A abreviatura leva s\xF3 letras, algarismos, - ou _.");
  ASSERT_EQ(answerer.boxes().size(), 2u);
  EXPECT_EQ(answerer.boxes()[1].text,
            "Tradu\xE7\xE3o importada: Minha nova (NOVA).");
  const QList<QAction*> items = TranslationItems(window);
  ASSERT_EQ(items.size(), 6);
  EXPECT_EQ(items[3]->text(), "Minha nova (NOVA)");
  EXPECT_TRUE(std::filesystem::exists(root_.path() / "NOVA/TRADUCAO.TXT"));

  // Cancelled at the names: nothing is imported.
  WhenModalShows(
      [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  chooser_answer_ = source.Write("outra.xml", FixtureZefania());
  TranslationItems(window).back()->trigger();
  EXPECT_EQ(answerer.boxes().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(root_.path() / "IMP"));

  // Imported again while the program reads it: the program goes on reading
  // a whole translation, the new one, never the folder it replaced.
  TranslationItems(window)[3]->trigger();
  ASSERT_TRUE(std::filesystem::equivalent(state_.translation.folder,
                                          root_.path() / "NOVA"));
  ASSERT_EQ(state_.translation.description.name, "Minha nova");
  // A results file an earlier version left beside its files.
  std::ofstream(root_.path() / "NOVA/busca.dat", std::ios::binary) << "1";
  WhenModalShows([](QWidget* modal) {
    auto* box = dynamic_cast<platform::QtDialog*>(modal);
    auto* abbreviation =
        qobject_cast<QLineEdit*>(box->Control(importar::kAbbreviationField));
    abbreviation->setText("NOVA");
    QTest::keyClick(abbreviation, Qt::Key_Return);
  });
  chooser_answer_ = source.Write("de-novo.xml", FixtureZefania());
  TranslationItems(window).back()->trigger();
  ASSERT_EQ(answerer.boxes().size(), 3u);
  EXPECT_EQ(answerer.boxes()[2].text,
            "Tradu\xE7\xE3o importada: Importada (NOVA).");
  EXPECT_EQ(state_.translation.description.name, "Importada")
      << "the new translation is read";
  EXPECT_EQ(LastChapter(), "Apocalipse 22\r\n1 Texto importado.\r\n");

  chooser_answer_ = std::nullopt;  // the user cancels
  TranslationItems(window).back()->trigger();
  EXPECT_EQ(answerer.boxes().size(), 3u);
  window.Close();
}

// The chooser opens in the home folder, then in the folder of the file last
// chosen, and lists Bible files first, all files beside them.
TEST_F(TranslationMenuTest, ImportChooserOpensAtHomeThenWhereTheLastFileWas) {
  int argc = 0;
  platform::Application application(argc, nullptr);
  platform::MainWindow& window = CreateWindow(application);
  MessageBoxAnswerer answerer;
  TempDir home;
  TempDir downloads;
  state_.import_folder = home.path();  // the user's home, as at start
  state_.choose_file = platform::ChooseFileToOpen;  // the real chooser

  struct Seen {
    QString folder;
    QStringList filters;
  };
  auto open_chooser = [&](const std::filesystem::path& pick) {
    Seen seen;
    WhenModalShows([&](QWidget* modal) {
      auto* chooser = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(chooser, nullptr);
      seen = {chooser->directory().absolutePath(), chooser->nameFilters()};
      if (pick.empty()) {
        chooser->reject();
      } else {
        chooser->selectFile(QString::fromStdString(pick.string()));
        static_cast<QDialog*>(chooser)->accept();
      }
    });
    TranslationItems(window).back()->trigger();
    return seen;
  };

  const Seen first = open_chooser(downloads.Write("ruim.xml", "<XMLBIBLE>"));
  EXPECT_EQ(first.folder.toStdString(),
            std::filesystem::canonical(home.path()).string());
  EXPECT_EQ(first.filters,
            QStringList({"Bíblias (*.xml *.osis *.zip *.usfm *.sfm *.json)",
                         "Todos os arquivos (*)"}));
  EXPECT_EQ(answerer.boxes().size(), 1u) << "the chosen file is read";

  const Seen second = open_chooser({});
  EXPECT_EQ(second.folder.toStdString(),
            std::filesystem::canonical(downloads.path()).string());
  window.Close();
}

}  // namespace
}  // namespace orvalia
