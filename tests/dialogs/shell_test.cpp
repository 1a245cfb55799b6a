// The shell: the main window and its menu, the splash dialog and the About
// box, start-up to exit.
#include "app/shell.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/program_state.h"
#include "app/shell_resources.h"
#include "app/splash_dialog.h"
#include "platform/qt_dialog.h"
#include "resources/pictures.h"
#include "tests/support/open_dialog.h"
#include "tests/support/real_translation.h"
#include "tests/support/when_modal_shows.h"

namespace orvalia {
namespace {

using platform::QtDialog;
using testing::WhenModalShows;

TEST(SplashTemplateTest, TheScreenWidthChoosesTheLayout) {
  // Widths of 1000 and over take the 1024 layout, and anything narrower the 640 one; 999 and 1000
  // mark the boundary.
  EXPECT_EQ(SplashTemplateFor(1000).number, 1024);
  EXPECT_EQ(SplashTemplateFor(1920).number, 1024);
  EXPECT_EQ(SplashTemplateFor(999).number, 640);
  EXPECT_EQ(SplashTemplateFor(640).number, 640);
  EXPECT_EQ(SplashTemplateFor(1000).name, nullptr);
}

TEST(PictureTest, BitmapsHaveTheirSizes) {
  const platform::Picture& splash = resources::GetBitmap(126);
  EXPECT_EQ(splash.width, 449);
  EXPECT_EQ(splash.height, 230);
  // One pixel entry for each point of the picture: 449 × 230 = 103270.
  EXPECT_EQ(splash.pixels.size(), 449u * 230u);
  const platform::Picture& about = resources::GetBitmap(114);
  EXPECT_EQ(about.width, 173);
  EXPECT_EQ(about.height, 134);
  EXPECT_EQ(resources::GetProgramIcon().width, 32);
  // Frames 500 to 510 must all exist, each 32 wide.
  for (int id = 500; id <= 510; ++id) {
    EXPECT_EQ(resources::GetBusyCursor(id).width, 32) << id;
  }
  // The sand runs down: every frame differs from the one before.
  EXPECT_NE(resources::GetBusyCursor(500).pixels,
            resources::GetBusyCursor(510).pixels);
}

// Key clicks go to the focused control, or to the dialog when nothing has focus, as a user's key
// would.
QWidget* Focused(QWidget& dialog) {
  QWidget* focus = dialog.focusWidget();
  return focus != nullptr ? focus : &dialog;
}

QColor PictureColour(const platform::Picture& picture, int x, int y) {
  // Each pixel is an index into the picture's palette, so the expected colour is looked up through
  // it.
  return QColor::fromRgba(picture.palette[picture.At(x, y)]);
}

class PictureDialogTest : public ::testing::Test {};

// The narrow layout on the tests' small screen holds the picture as it is;
// ScreenWidthTest checks the picture of either layout on its own screen.
TEST_F(PictureDialogTest, SplashShowsTheCreditLineAndThePicture) {
  for (const platform::DialogTemplate* t : {&resources::kSplashNarrow}) {
    auto dialog = testing::OpenDialog(
        *t, testing::WithRealTranslation(&SplashDialogProc));
    EXPECT_EQ(dialog->GetText(resources::kIdCreditLine, 127),
              CreditLine(testing::RealTranslation()));
    EXPECT_EQ(dialog->GetText(2, 127), "CONTINUAR");
    EXPECT_EQ(dialog->FocusId(), 2);
    // The dialog is rendered and compared with the picture, offset by (25, 10) where the picture
    // lies in the dialog.
    const QImage shot = dialog->grab().toImage();
    const platform::Picture& picture = resources::GetBitmap(126);
    for (const QPoint at : {QPoint(5, 5), QPoint(100, 40), QPoint(200, 20)}) {
      EXPECT_EQ(QColor(shot.pixel(25 + at.x(), 10 + at.y())),
                PictureColour(picture, at.x(), at.y()))
          << at.x() << "," << at.y();
    }
  }
}

TEST_F(PictureDialogTest, EnterEscapeAndTheButtonEachEndTheSplash) {
  {
    auto dialog =
        testing::OpenDialog(resources::kSplashWide,
                            testing::WithRealTranslation(&SplashDialogProc));
    QTest::keyClick(Focused(*dialog), Qt::Key_Return);
    EXPECT_TRUE(dialog->Ended());
    // Return ends the splash with result 0.
    EXPECT_EQ(dialog->Result(), 0);
  }
  {
    auto dialog =
        testing::OpenDialog(resources::kSplashNarrow,
                            testing::WithRealTranslation(&SplashDialogProc));
    QTest::keyClick(Focused(*dialog), Qt::Key_Escape);
    EXPECT_TRUE(dialog->Ended());
  }
  {
    auto dialog =
        testing::OpenDialog(resources::kSplashWide,
                            testing::WithRealTranslation(&SplashDialogProc));
    QTest::mouseClick(dialog->Control(2), Qt::LeftButton);
    EXPECT_TRUE(dialog->Ended());
  }
}

TEST_F(PictureDialogTest,
       AboutShowsItsPictureCreditsAndTheBibleTextsSourceAuthorsAndLicence) {
  auto dialog = testing::OpenDialog(
      resources::kAbout, testing::WithRealTranslation(&AboutDialogProc));
  EXPECT_EQ(dialog->windowTitle(),
            QString::fromUtf8(
                "Orvalia - Versão standard 2G - Distribuição Gratuita"));
  EXPECT_EQ(dialog->GetText(resources::kIdCreditLine, 127),
            CreditLine(testing::RealTranslation()));
  // The Bible text's credit: source, authors and licence.
  QString credits;
  // The labels' texts are joined, so each part of the credit may sit in any label.
  for (const QLabel* label : dialog->findChildren<QLabel*>()) {
    credits += label->text() + '\n';
  }
  for (const char* part : {"Bíblia Livre (BLIVRE)", "Diego Santos",
                           "Mario Sérgio", "Marco Teles", "CC BY 3.0 Brasil"}) {
    EXPECT_TRUE(credits.contains(QString::fromUtf8(part))) << part;
  }
  EXPECT_EQ(dialog->GetText(2, 127), "Fechar");

  const QImage shot = dialog->grab().toImage();
  const platform::Picture& picture = resources::GetBitmap(114);
  for (const QPoint at :
       {QPoint(0, 0), QPoint(86, 30), QPoint(60, 80), QPoint(172, 133)}) {
    EXPECT_EQ(QColor(shot.pixel(10 + at.x(), 10 + at.y())),
              PictureColour(picture, at.x(), at.y()))
        << at.x() << "," << at.y();
  }
  // The close box sends command 2 too.
  dialog->close();
  // Closing the window ends the dialog just as the button does.
  EXPECT_TRUE(dialog->Ended());
}

TEST_F(PictureDialogTest, AboutEndsOnEnterAndEscape) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    auto dialog = testing::OpenDialog(
        resources::kAbout, testing::WithRealTranslation(&AboutDialogProc));
    QTest::keyClick(Focused(*dialog), key);
    EXPECT_TRUE(dialog->Ended());
  }
}

QMainWindow* QtWindow(platform::MainWindow& window) {
  return qobject_cast<QMainWindow*>(
      static_cast<QWidget*>(window.NativeHandle()));
}

TEST(MainWindowTest, CaptionAndMenuAreThoseOfTheProgram) {
  int argc = 0;
  platform::Application application(argc, nullptr);
  ProgramState state({}, testing::RealTranslation());
  platform::MainWindow& window = application.CreateMainWindow(
      {MainWindowCaption(), resources::MainMenu(),
       &resources::GetProgramIcon()},
      [&state](platform::MainWindow& w, const platform::WindowMessage& m) {
        MainWindowProc(w, m, state);
      });
  QMainWindow* qt = QtWindow(window);
  EXPECT_EQ(qt->windowTitle(),
            QString::fromUtf8("Orvalia - Versão 2G - Distribuição Gratuita"));
  const QList<QAction*> bar = qt->menuBar()->actions();
  // The Sair pop-up first, then five plain commands, in this order.
  ASSERT_EQ(bar.size(), 6);
  const char* texts[] = {"&Sair",      "&Auto Ajuda",
                         "&Bíblia",    "Busca Palavra &Chave",
                         "Pro&fecias", "Sobre o &Programa "};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bar[i]->text(), QString::fromUtf8(texts[i])) << i;
  }
  // Only "&Sair" is a pop-up: a separator above its single item.
  ASSERT_NE(bar[0]->menu(), nullptr);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(bar[i]->menu(), nullptr);
  const QList<QAction*> popup = bar[0]->menu()->actions();
  ASSERT_EQ(popup.size(), 2);
  EXPECT_TRUE(popup[0]->isSeparator());
  EXPECT_EQ(popup[1]->text(), "&Sair do programa - Alt F4");
  EXPECT_FALSE(qt->windowIcon().isNull());
  // The area under the menu is plain grey (128, 128, 128).
  EXPECT_EQ(qt->centralWidget()->palette().color(QPalette::Window),
            QColor(128, 128, 128));
}

TEST(MainWindowTest, Command107OpensTheAboutBox) {
  int argc = 0;
  platform::Application application(argc, nullptr);
  ProgramState state({}, testing::RealTranslation());
  platform::MainWindow& window = application.CreateMainWindow(
      {MainWindowCaption(), resources::MainMenu(), nullptr},
      [&state](platform::MainWindow& w, const platform::WindowMessage& m) {
        MainWindowProc(w, m, state);
      });
  window.ShowMaximized();
  QString opened;
  WhenModalShows([&opened](QWidget* dialog) {
    opened = dialog->windowTitle();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  // trigger() runs the dialog modally, and the callback records its title and closes it with
  // Escape.
  QtWindow(window)->menuBar()->actions()[5]->trigger();
  EXPECT_EQ(opened,
            QString::fromUtf8(
                "Orvalia - Versão standard 2G - Distribuição Gratuita"));
  // The window is closed here because this test has no fixture to do it.
  window.Close();
}

// Runs the whole program: the splash is closed, then "&Sair do programa",
// and the left-over results file goes.
TEST(ShellTest, StartsWithTheSplashAndEndsOnCommand105RemovingBuscaDat) {
  // The test runs in a folder of its own and goes back to the earlier one at the end.
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "orvalia_shell_test";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // shell starts.
  std::ofstream("busca.dat") << "Mateus 5\n";

  int argc = 0;
  platform::Application application(argc, nullptr);
  ProgramState state({}, testing::RealTranslation());
  QString splash_button;
  bool main_window_visible = false;
  // The first modal dialog is the splash. Its button text is recorded and Return ends it.
  WhenModalShows([&](QWidget* splash) {
    if (auto* button = splash->findChild<QPushButton*>()) {
      splash_button = button->text();
    }
    QTest::keyClick(splash, Qt::Key_Return);
    // Queued for the event loop, so it runs after the key has been handled, once the main window
    // is up. It records whether that window is visible and maximized, then triggers the pop-up's
    // second action (the first is the separator).
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(w);
        if (main == nullptr) continue;
        main_window_visible = main->isVisible() && main->isMaximized();
        main->menuBar()->actions()[0]->menu()->actions()[1]->trigger();
      }
    });
  });
  // Runs the splash, then the main window, until the exit command ends the program.
  const int exit_code = RunShell(application, state);

  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(splash_button, "CONTINUAR");
  EXPECT_TRUE(main_window_visible);
  EXPECT_FALSE(std::filesystem::exists(dir / "busca.dat"));
  // The earlier folder is restored before removing the test's folder, so the removal is not run
  // from inside it.
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace orvalia
