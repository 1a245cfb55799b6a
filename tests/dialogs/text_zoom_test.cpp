// Larger and smaller text in the text views: the keys and the wheel with
// Ctrl change every open view at once, and the size survives a new start
// through the settings file, which is read back whatever it holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QWheelEvent>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_dialog.h"
#include "platform/qt_text_zoom.h"
#include "platform/view_settings_file.h"
#include "prophecies/dialog/profecias_template.h"
#include "prophecies/dialog/prophecies_dialog.h"
#include "reader/dialog/biblia_template.h"
#include "reader/dialog/reader_dialog.h"
#include "tests/support/real_translation.h"
#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

namespace fs = std::filesystem;
using platform::QtDialog;

// Points the settings at a folder of the test's own while it lives.
class ScopedConfigHome {
 public:
  // Saves the path the settings currently go to before pointing them at folder/orvalia/vista.conf;
  // the destructor puts the saved path back, so a test's zoom file never reaches the user's own
  // settings.
  explicit ScopedConfigHome(const fs::path& folder)
      : old_(platform::ViewSettingsFile()) {
    platform::KeepViewSettingsIn(folder / "orvalia" / "vista.conf");
  }
  ~ScopedConfigHome() { platform::KeepViewSettingsIn(old_); }

 private:
  fs::path old_;
};

// ReadZoomStep takes only an exact "zoom=<number>" line, with LF or CRLF, from among other keys,
// and clamps out-of-range numbers to the limits (999 gives kMaxZoomStep). An empty value, trailing
// letters, spaces around '=', an empty file, any other content and a missing file all give step 0.
TEST(ViewSettingsFileTest, ReadsTheStepOrNothing) {
  testing::TempDir folder;
  const struct {
    const char* contents;
    int step;
  } cases[] = {
      {"zoom=3\n", 3},
      {"zoom=-2\r\n", -2},
      {"tema=escuro\nzoom=5", 5},
      {"zoom=999\n", platform::kMaxZoomStep},
      {"zoom=-999\n", platform::kMinZoomStep},
      {"zoom=\n", 0},
      {"zoom=2x\n", 0},
      {"zoom = 2\n", 0},
      {"", 0},
      {"\xFF\xFE binary", 0},
  };
  // Each case overwrites the same vista.conf. The streamed contents name the failing case in the
  // output.
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ReadZoomStep(folder.Write("vista.conf", c.contents)),
              c.step)
        << c.contents;
  }
  EXPECT_EQ(platform::ReadZoomStep(folder.path() / "missing.conf"), 0);
}

// WriteZoomStep makes missing parent folders, replaces an earlier value and writes exactly one
// "zoom=<step>" line.
TEST(ViewSettingsFileTest, WritesWholeInItsOwnFolder) {
  testing::TempDir folder;
  const fs::path file = folder.path() / "new" / "orvalia" / "vista.conf";
  ASSERT_TRUE(platform::WriteZoomStep(file, 4));
  EXPECT_EQ(platform::ReadZoomStep(file), 4);
  ASSERT_TRUE(platform::WriteZoomStep(file, -1));
  EXPECT_EQ(testing::TempDir::ReadFile(file), "zoom=-1\n");
  std::vector<fs::path> left;
  // Lists the folder after two writes so a leftover temporary file beside vista.conf would show.
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    left.push_back(entry.path().filename());
  }
  EXPECT_EQ(left, std::vector<fs::path>{"vista.conf"}) << "no temporary left";
  // A folder where a file stands cannot be made: refused, nothing thrown.
  folder.Write("blocked", "");
  // Writing fails because "blocked" is a file and cannot be a parent folder; the result is false
  // rather than an exception.
  EXPECT_FALSE(
      platform::WriteZoomStep(folder.path() / "blocked" / "v.conf", 1));
  EXPECT_FALSE(platform::WriteZoomStep({}, 1));
}

// Builds a UserEnvironment from only a home folder and a configuration folder, both possibly
// empty.
UserEnvironment Env(std::string home, std::string config) {
  UserEnvironment env;
  env.home = std::move(home);
  env.xdg_config_home = std::move(config);
  return env;
}

// ViewSettingsPath uses an absolute configuration folder, falls back to home/.config for a
// relative one, and returns an empty path without a home.
TEST(ViewSettingsFileTest, FollowsTheConfigurationFolder) {
  const struct {
    UserEnvironment env;
    fs::path file;
  } cases[] = {
      {Env("/casa", "/c"), "/c/orvalia/vista.conf"},
      // A relative folder is no configuration folder: the home's is used.
      {Env("/casa", "relativa"), "/casa/.config/orvalia/vista.conf"},
      // Without a home, none: nothing is written where the program started.
      {Env("", "relativa"), ""},
      {Env("", ""), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(platform::ViewSettingsPath(c.env), c.file);
  }
  // Runs in an empty working folder, so a file written through the relative path would appear
  // there; is_empty proves the write made nothing.
  testing::TempDir here;
  testing::ScopedWorkingDirectory in(here.path());
  EXPECT_FALSE(platform::WriteZoomStep("orvalia/vista.conf", 2));
  EXPECT_TRUE(fs::is_empty(here.path()));
}

// Opens reader and prophecy dialogs on the real translation, with the zoom settings kept in a
// temporary folder. Dialogs live in unique_ptrs, so references returned by OpenReader and
// OpenProphecies stay valid as the vector grows.
class TextZoomTest : public ::testing::Test {
 protected:
  QtDialog& OpenReader() {
    dialogs_.push_back(std::make_unique<QtDialog>(
        nullptr, biblia::kTemplate,
        [this](platform::Dialog& d, const platform::Message& m) {
          return ReaderDialogProc(d, m, reader_);
        }));
    return Shown(*dialogs_.back());
  }
  QtDialog& OpenProphecies() {
    dialogs_.push_back(std::make_unique<QtDialog>(
        nullptr, profecias::kTemplate,
        [this](platform::Dialog& d, const platform::Message& m) {
          return ProphecyDialogProc(d, m, prophecies_);
        }));
    return Shown(*dialogs_.back());
  }
  // Uses EXPECT, not ASSERT, so the dialog is returned even when it never becomes active and the
  // test goes on failing.
  static QtDialog& Shown(QtDialog& dialog) {
    dialog.Open();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    return dialog;
  }
  // Returns null when the control is not a QTextEdit; Points dereferences the result without
  // checking.
  static QTextEdit* View(QtDialog& dialog, int id) {
    return qobject_cast<QTextEdit*>(dialog.Control(id));
  }
  static double Points(QtDialog& dialog, int id) {
    return View(dialog, id)->font().pointSizeF();
  }
  // The size a view has before any zoom: the dialog's own font.
  static double Base(QtDialog& dialog) { return dialog.font().pointSizeF(); }
  // Reads the same file that config_home_ points the settings at. An unwritten or unreadable file
  // reads as step 0.
  int SavedStep() const {
    return platform::ReadZoomStep(config_.path() / "orvalia" / "vista.conf");
  }

  // Members are built in declaration order and destroyed in reverse. The temporary folder exists
  // before config_home_ redirects into it, and outlives it. dialogs_ goes first, before the states
  // its procedures use.
  testing::TempDir config_;
  ScopedConfigHome config_home_{config_.path()};
  TestamentFiles files_;
  ChapterTextBuffer chapter_text_{};
  ChapterTextBuffer fulfilment_text_{};
  // A copy of the cached real translation whose folder is the build's data folder.
  const LoadedTranslation translation_ =
      testing::RealTranslationIn(fs::path(ORVALIA_DATA_DIR));
  ReaderState reader_{translation_, files_, chapter_text_};
  ProphecyState prophecies_{translation_, files_, chapter_text_,
                            fulfilment_text_};
  std::vector<std::unique_ptr<QtDialog>> dialogs_;
};

// Each press is followed by checks of the saved step and of the sizes of three views across two
// dialogs. Each is base + step, one point per step: Ctrl+Shift+Plus, Ctrl+= and keypad Ctrl+Plus
// each add one, Ctrl+Minus takes one off, plain Plus changes nothing, and Ctrl+0 returns to 0.
TEST_F(TextZoomTest, KeysSizeEveryViewAndTheNextStartKeepsIt) {
  QtDialog& reader = OpenReader();
  QtDialog& prophecies = OpenProphecies();
  const double base = Base(reader);
  // Exact comparison: before any zoom the view's size is the dialog's own.
  ASSERT_EQ(Points(reader, biblia::kChapterText), base);

  QTextEdit* text = View(prophecies, profecias::kProphecyText);
  // The keys go to a focused view, as when a user types in it.
  text->setFocus();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int step;
  } presses[] = {
      {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1},
      {Qt::Key_Equal, Qt::ControlModifier, 2},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 3},
      {Qt::Key_Minus, Qt::ControlModifier, 2},
      {Qt::Key_Plus, Qt::NoModifier, 2},  // no Ctrl: not a zoom
      {Qt::Key_0, Qt::ControlModifier, 0},
      {Qt::Key_Equal, Qt::ControlModifier, 1},
      {Qt::Key_Equal, Qt::ControlModifier, 2},
  };
  for (const auto& press : presses) {
    QTest::keyClick(text, press.key, press.modifiers);
    SCOPED_TRACE(press.step);
    EXPECT_EQ(SavedStep(), press.step);
    // This view, the other view of its dialog and another dialog's view.
    EXPECT_EQ(Points(prophecies, profecias::kProphecyText), base + press.step);
    EXPECT_EQ(Points(prophecies, profecias::kFulfilmentText),
              base + press.step);
    EXPECT_EQ(Points(reader, biblia::kChapterText), base + press.step);
  }
  // Only the text views change size; the dialog's own font stays at base.
  EXPECT_EQ(reader.font().pointSizeF(), base) << "the rest of the dialog";

  // A new start: the dialogs made again read the size back.
  dialogs_.clear();
  // Once all dialogs are destroyed, only the file holds the step. The new reader opens at base +
  // 2, the last step saved.
  QtDialog& again = OpenReader();
  EXPECT_EQ(Points(again, biblia::kChapterText), base + 2);
}

// One notch (angle delta 120) with Ctrl adds a step, and a notch without Ctrl only scrolls. Forty
// notches each way are more than the range, so the step stops at kMaxZoomStep and at kMinZoomStep.
TEST_F(TextZoomTest, WheelWithCtrlZoomsWithinLimits) {
  QtDialog& reader = OpenReader();
  const double base = Base(reader);
  QTextEdit* text = View(reader, biblia::kChapterText);
  auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
    // The event is aimed at the viewport's centre, in viewport coordinates with its global
    // counterpart. It has no pixel delta, only a vertical angle delta.
    const QPoint at = text->viewport()->rect().center();
    QWheelEvent wheel(at, text->viewport()->mapToGlobal(at), QPoint(),
                      QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // Sent to the viewport, where a QTextEdit receives its wheel events.
    QApplication::sendEvent(text->viewport(), &wheel);
  };
  turn(120, Qt::ControlModifier);
  EXPECT_EQ(Points(reader, biblia::kChapterText), base + 1);
  turn(-120, Qt::NoModifier);  // a scroll, not a zoom
  EXPECT_EQ(Points(reader, biblia::kChapterText), base + 1);
  for (int i = 0; i < 40; ++i) turn(120, Qt::ControlModifier);
  EXPECT_EQ(SavedStep(), platform::kMaxZoomStep);
  EXPECT_EQ(Points(reader, biblia::kChapterText),
            base + platform::kMaxZoomStep);
  for (int i = 0; i < 40; ++i) turn(-120, Qt::ControlModifier);
  EXPECT_EQ(SavedStep(), platform::kMinZoomStep);
  // Whatever the base size, the smallest step leaves the text at 4 points or more.
  EXPECT_GE(Points(reader, biblia::kChapterText), 4.0);
}

// Larger or smaller, the text keeps the line the reader was at on top.
TEST_F(TextZoomTest, TheLineAtTheTopStaysAtTheTop) {
  QtDialog& reader = OpenReader();
  // Setting the selection, then sending the kSelChange notification that a user's choice sends,
  // loads chapter 596 into the view.
  reader.SetSelection(biblia::kOldChapterList, 596);  // Salmos 119
  reader.Notify(biblia::kOldChapterList, platform::Notification::kSelChange);
  QTextEdit* text = View(reader, biblia::kChapterText);
  // The chapter must be long enough to scroll, or keeping the top line would prove nothing.
  ASSERT_GT(text->verticalScrollBar()->maximum(), 0);
  // Halfway down, so the top line is neither the text's start nor its end.
  text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() / 2);
  // Finds the position where the line at the viewport's top-left corner starts.
  auto top_line = [text] {
    QTextCursor cursor = text->cursorForPosition(QPoint(0, 0));
    cursor.movePosition(QTextCursor::StartOfLine);
    return cursor.position();
  };
  const int before = top_line();
  ASSERT_GT(before, 0);
  text->setFocus();
  for (Qt::Key key : {Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Minus}) {
    QTest::keyClick(text, key, Qt::ControlModifier);
    // Lines wrap differently at another size: the top line is the one that
    // holds what was at the top.
    const int after = top_line();
    // The new top line must start at or before the old one and end at or after it. With before =
    // 1000, a new top line spanning 980 to 1040 passes.
    EXPECT_LE(after, before);
    QTextCursor line_end(text->document());
    line_end.setPosition(after);
    line_end.movePosition(QTextCursor::EndOfLine);
    EXPECT_GE(line_end.position(), before);
  }
}

// A file named "orvalia" blocks the settings folder, so the step cannot be saved. Two presses
// still bring the view to base + 2.
TEST_F(TextZoomTest, AnUnwritableSettingsFolderStillZooms) {
  config_.Write("orvalia", "a file where the folder would be");
  QtDialog& reader = OpenReader();
  const double base = Base(reader);
  QTextEdit* text = View(reader, biblia::kChapterText);
  text->setFocus();
  QTest::keyClick(text, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(text, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(Points(reader, biblia::kChapterText), base + 2);
}

}  // namespace
}  // namespace orvalia
