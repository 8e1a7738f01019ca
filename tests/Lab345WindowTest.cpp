// Works 3, 4 and 5 in the real main window: entering a work draws it on the window's surface.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "app/MainWindow.h"
#include "plot/Canvas.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"

namespace {

// Drives one real main window through works 3, 4 and 5 and judges each drawing by its surface
// image. Exact-colour pixel counts must exceed loose minimums, so small layout shifts pass but a
// missing curve fails. The fixture puts the global labState back afterwards.
int CountPixels(const QImage& image, Rgb colour) {
  // qRgb sets alpha to 255, so the comparison masks off the top byte and matches colour alone.
  const QRgb wanted = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++n;
  return n;
}

class Lab345WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = labState; }
  // Runs after the test body's local window is destroyed.
  void TearDown() override { labState = saved_; }

 private:
  LabState saved_;
};

TEST_F(Lab345WindowTest, WorksThreeFourAndFiveDrawOnEntry) {
  FakeUi ui;
  ui.defaultAnswer = true;  // yes to leaving a work
  TfrmMain window(TfrmMain::Options{.showSplash = false});
  window.resize(1366, 768);
  window.show();
  QCoreApplication::processEvents();

  window.pm_Lab3Click();
  QCoreApplication::processEvents();
  // A deep copy keeps work 3's pixels for the comparison after work 4 redraws.
  const QImage work3 = window.Surface().copy();
  ASSERT_EQ(work3.size(), QSize(1366, 768));
  EXPECT_GT(CountPixels(work3, clRed), 1000) << "signal curve";
  // More than 480 pixels, five for each of 96 lines.
  EXPECT_GT(CountPixels(work3, clBlue), 96 * 5) << "spectral lines";

  // Work 4 shares the display: the same settings give the same picture.
  window.tBtn_BackClick();
  window.pm_Lab3_1Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(labState.labNumber, 4);
  EXPECT_TRUE(window.Surface() == work3);

  window.tBtn_BackClick();
  // Enters work 5, whose signalCode group digit is 4.
  window.Lab4Click();
  QCoreApplication::processEvents();
  const QImage work5 = window.Surface();
  EXPECT_EQ(GroupDigit(labState.signalCode), 4);
  EXPECT_GT(CountPixels(work5, clGreen), 500) << "reference cosine and cosine products";
  EXPECT_GT(CountPixels(work5, clRed), 1000) << "signal";
  EXPECT_GT(CountPixels(work5, MakeRgb(248, 245, 247)), 100) << "value boxes";
  EXPECT_TRUE(ui.errors.isEmpty());
}

}  // namespace
