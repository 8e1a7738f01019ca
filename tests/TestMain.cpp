// Test entry: a headless application for the widget tests, then every test.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/LabApplication.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  ::testing::InitGoogleTest(&argc, argv);
  LabApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
