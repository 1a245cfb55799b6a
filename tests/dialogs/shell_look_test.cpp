// What the shell looks like to a user: the "Sair" pop-up with its
// separator, a menu-bar command that leaves its item unhighlighted while its
// dialog is open, and Qt's own texts in Portuguese.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "app/program_state.h"
#include "app/shell.h"
#include "app/shell_resources.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "tests/support/real_translation.h"
#include "tests/support/when_modal_shows.h"

namespace orvalia {
namespace {

using testing::WhenModalShows;

// Each test gets the real main window with the real menu, its messages sent to MainWindowProc with
// state_, shown maximized and active.
class ShellLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = &application_.CreateMainWindow(
        {MainWindowCaption(), resources::MainMenu(), nullptr},
        [this](platform::MainWindow& w, const platform::WindowMessage& m) {
          MainWindowProc(w, m, state_);
        });
    window_->ShowMaximized();
    // The window must be active before any test sends keys such as Alt+P to it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main()));
  }
  void TearDown() override { window_->Close(); }

  QMainWindow* Main() {
    // NativeHandle gives an untyped pointer. It is cast to QWidget first, so that qobject_cast can
    // check that it really is a QMainWindow.
    return qobject_cast<QMainWindow*>(
        static_cast<QWidget*>(window_->NativeHandle()));
  }

  // Declared before application_, because members are built in declaration order and application_
  // is constructed from argc_.
  int argc_ = 0;
  platform::Application application_{argc_, nullptr};
  ProgramState state_{{}, testing::RealTranslation()};
  platform::MainWindow* window_ = nullptr;
};

TEST_F(ShellLookTest, TheSairPopupShowsItsSeparatorAboveItsItem) {
  QMenu* popup = Main()->menuBar()->actions()[0]->menu();
  ASSERT_NE(popup, nullptr);
  // The pop-up is actually shown, so that actionGeometry reports the laid-out rows rather than
  // empty ones.
  popup->popup(Main()->mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  const QList<QAction*> items = popup->actions();
  ASSERT_EQ(items.size(), 2);
  ASSERT_TRUE(items[0]->isSeparator());
  const QRect separator = popup->actionGeometry(items[0]);
  EXPECT_GE(separator.height(), 5) << "the separator has a row of its own";
  // The item starts no higher than the separator's bottom edge, so the two do not overlap.
  EXPECT_GE(popup->actionGeometry(items[1]).top(), separator.bottom());
  popup->hide();
}

TEST_F(ShellLookTest, ACommandChosenByItsKeyOrTheMouseLeavesNoHighlight) {
  QMenuBar* bar = Main()->menuBar();
  QAction* about = bar->actions()[5];  // "Sobre o &Programa "
  for (const bool by_key : {true, false}) {
    SCOPED_TRACE(by_key ? "Alt+P" : "mouse");
    bool opened = false;
    // Starts at the action itself, so a dialog that never opens also fails the nullptr check
    // below.
    QAction* highlighted = about;
    // Runs when the modal dialog appears. It records which menu-bar item is highlighted at that
    // moment, then closes the dialog with Escape.
    WhenModalShows([&](QWidget* dialog) {
      opened = true;
      highlighted = bar->activeAction();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    if (by_key) {
      // Alt+P is the shortcut given by the "&P" in the item's text.
      QTest::keyClick(Main(), Qt::Key_P, Qt::AltModifier);
    } else {
      QTest::mouseClick(bar, Qt::LeftButton, {},
                        bar->actionGeometry(about).center());
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(highlighted, nullptr);
  }
}

TEST_F(ShellLookTest, QtsOwnTextsAreInPortuguese) {
  QTextEdit view;
  view.setPlainText(QStringLiteral("texto"));
  // Qt builds this menu itself, so its texts show whether Qt's own translations are loaded.
  std::unique_ptr<QMenu> menu(view.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  const QString all = texts.join(u'|');
  EXPECT_TRUE(all.contains(QString::fromUtf8("&Copiar"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QString::fromUtf8("Selecionar")))
      << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("Copy"))) << all.toStdString();

  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("t"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(),
            QStringLiteral("Cancelar"));
}

// The arrow that opens the menu items a narrow window cannot show is drawn
// in the theme's text colour: dark on a light theme, light on a dark one.
TEST_F(ShellLookTest, TheMenuOverflowArrowShowsOnLightAndDarkThemes) {
  // The application palette is global, so it is saved here and restored after both themes.
  const QPalette saved = QApplication::palette();
  for (const bool dark : {false, true}) {
    QPalette palette = saved;
    palette.setColor(QPalette::Button, dark ? QColor(30, 30, 30) : Qt::white);
    palette.setColor(QPalette::ButtonText, dark ? Qt::white : Qt::black);
    QApplication::setPalette(palette);
    // The arrow is drawn by the style from the current palette and rendered at 16x16 for the
    // check.
    const QImage arrow =
        QApplication::style()
            ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
            .pixmap(16, 16)
            .toImage();
    int drawn = 0;
    int against_theme = 0;
    for (int y = 0; y < arrow.height(); ++y) {
      for (int x = 0; x < arrow.width(); ++x) {
        const QColor pixel = arrow.pixelColor(x, y);
        // Pixels less than half opaque count as background and are skipped.
        if (pixel.alpha() < 128) continue;
        ++drawn;
        // On the dark theme every drawn pixel must be light (lightness above 128), and on the
        // light theme dark. Any pixel the other way is counted.
        if ((pixel.lightness() > 128) != dark) ++against_theme;
      }
    }
    EXPECT_GT(drawn, 0) << (dark ? "dark" : "light");
    EXPECT_EQ(against_theme, 0) << (dark ? "dark" : "light");
  }
  QApplication::setPalette(saved);
}

// How far apart two colours are to the eye: 1 (the same) to 21 (black on
// white); text wants 4.5 at least.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) {
      // Turns a 0-1 channel into linear light: a straight division up to 0.03928, a power curve
      // above it.
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Green weighs most and blue least in how bright the colour looks.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
           0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // Black on white: luminances 0 and 1, so (1 + 0.05) / (0 + 0.05) = 21. The same colour twice
  // gives 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Under a dark theme every dialog the menu opens keeps its text readable:
// each control's text colour against its own background, as Qt draws it.
TEST_F(ShellLookTest, EveryDialogsTextStaysReadableOnADarkTheme) {
  const QPalette saved = QApplication::palette();
  // A full dark palette: window, fields, buttons and highlight, each a light colour on a dark one.
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(32, 32, 32));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(20, 20, 20));
  dark.setColor(QPalette::Text, QColor(235, 235, 235));
  dark.setColor(QPalette::Button, QColor(48, 48, 48));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(42, 98, 170));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(dark);

  QMenuBar* bar = Main()->menuBar();
  // Actions 1 to 5 of the menu bar each open a modal dialog; action 0 is the "Sair" pop-up.
  for (int item = 1; item <= 5; ++item) {  // Auto Ajuda ... Sobre o Programa
    const QString name = bar->actions()[item]->text();
    SCOPED_TRACE(name.toStdString());
    int checked = 0;
    WhenModalShows([&](QWidget* dialog) {
      // Each visible control is judged by the roles Qt draws it with. Buttons use ButtonText on
      // Button, labels their own foreground and background roles, and text fields and boxes Text
      // on Base. Other controls are skipped.
      for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        const QPalette& p = control->palette();
        QColor text;
        QColor ground;
        if (qobject_cast<QAbstractButton*>(control) != nullptr) {
          text = p.color(QPalette::ButtonText);
          ground = p.color(QPalette::Button);
        } else if (qobject_cast<QLabel*>(control) != nullptr) {
          // A label with no text has nothing to read.
          if (qobject_cast<QLabel*>(control)->text().isEmpty()) continue;
          text = p.color(control->foregroundRole());
          ground = p.color(control->backgroundRole());
        } else if (qobject_cast<QAbstractScrollArea*>(control) != nullptr ||
                   qobject_cast<QLineEdit*>(control) != nullptr ||
                   qobject_cast<QComboBox*>(control) != nullptr) {
          text = p.color(QPalette::Text);
          ground = p.color(QPalette::Base);
        } else {
          continue;
        }
        ++checked;
        EXPECT_GE(Contrast(text, ground), 4.5)
            << control->metaObject()->className() << " "
            << control->objectName().toStdString() << ": "
            << text.name().toStdString() << " on "
            << ground.name().toStdString();
      }
      // Ending the dialog from inside the callback lets trigger() return, so the loop can go on to
      // the next item.
      dynamic_cast<platform::Dialog*>(dialog)->End(0);
    });
    bar->actions()[item]->trigger();
    // At least one control must have been checked, so a dialog whose controls all fell through the
    // skips fails.
    EXPECT_GT(checked, 0);
  }
  QApplication::setPalette(saved);
}

}  // namespace
}  // namespace orvalia
