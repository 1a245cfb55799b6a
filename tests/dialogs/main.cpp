// The dialog tests run real Qt widgets, on the offscreen platform unless
// another one is asked for, with a configuration folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>

#include "platform/qt_text_zoom.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Settings the views write (the text size) go to a folder of the tests'
  // own, never into the configuration of the user who runs them.
  const QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication application(argc, argv);
  orvalia::platform::KeepViewSettingsIn(
      std::filesystem::path(config.path().toStdString()) / "orvalia" /
      "vista.conf");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
