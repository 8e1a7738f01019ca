// Test entry: a headless application for the widget tests, then every test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/LabApplication.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  ::testing::InitGoogleTest(&argc, argv);
  LabApplication app(argc, argv);
  // Remembered preferences go to a folder of this run, never to the user's own.
  QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
  // The program run as a child process (its help, its errors) reads the same folder.
  qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
  return RUN_ALL_TESTS();
}
