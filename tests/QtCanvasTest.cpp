// The Qt surface: a solid 2 px line is the 2 x 2 dot swept along the 1 px line.

#include <gtest/gtest.h>

#include <QImage>

#include "app/WindowFont.h"
#include "plot/QtCanvas.h"

namespace {

// QImage::pixel() reports alpha 0xFF for Format_RGB32, so untouched background compares equal to
// this opaque white.
constexpr QRgb kWhite = 0xFFFFFFFF;

QImage Blank() {
  QImage img(80, 60, QImage::Format_RGB32);
  img.fill(kWhite);
  return img;
}

// The path mixes horizontal, vertical, shallow, steep and one-pixel segments. It stays clear of
// the image edges, so a dot reaching one pixel left and up still fits.
void DrawZigzag(QImage& img, int width) {
  QtCanvas canvas(img, WindowFont());
  canvas.SetPenColor(clGreen);
  canvas.SetPenWidth(width);
  canvas.MoveTo(5, 40);
  const int points[][2] = {{20, 40}, {20, 10}, {23, 12}, {50, 50}, {51, 50}, {70, 20}};
  for (const auto& p : points) canvas.LineTo(p[0], p[1]);
}

TEST(QtCanvasTest, TwoPixelPenSweepsItsDotAlongTheOnePixelLine) {
  QImage thin = Blank(), wide = Blank();
  DrawZigzag(thin, 1);
  DrawZigzag(wide, 2);

  // Each pixel of the thin line stamps a 2 x 2 block ending at itself: (20, 10) fills x 19..20 and
  // y 9..10. Overlapping stamps just repeat the same green.
  QImage expected = Blank();
  for (int y = 0; y < thin.height(); ++y)
    for (int x = 0; x < thin.width(); ++x)
      if (thin.pixel(x, y) != kWhite)
        for (int dy = -1; dy <= 0; ++dy)
          for (int dx = -1; dx <= 0; ++dx) expected.setPixel(x + dx, y + dy, qRgb(0, 128, 0));
  EXPECT_EQ(wide, expected);
}

TEST(QtCanvasTest, TwoPixelDotAndLineShareTheirPixels) {
  QImage dot = Blank(), line = Blank();
  {
    QtCanvas canvas(dot, WindowFont());
    canvas.SetPenWidth(2);
    canvas.MoveTo(30, 30);
    canvas.LineTo(30, 30);
  }
  {
    QtCanvas canvas(line, WindowFont());
    canvas.SetPenWidth(2);
    canvas.MoveTo(30, 30);
    canvas.LineTo(40, 30);
  }
  int dotPixels = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) {
      // A zero-length line must still leave its dot, one pixel left of and above the given point.
      const bool inDot = x >= 29 && x <= 30 && y >= 29 && y <= 30;
      // The end point is painted too: x runs from 29 to 40, not 39.
      const bool inLine = x >= 29 && x <= 40 && y >= 29 && y <= 30;
      EXPECT_EQ(dot.pixel(x, y) != kWhite, inDot) << x << "," << y;
      EXPECT_EQ(line.pixel(x, y) != kWhite, inLine) << x << "," << y;
      dotPixels += dot.pixel(x, y) != kWhite;
    }
  EXPECT_EQ(dotPixels, 4);
}

}  // namespace
