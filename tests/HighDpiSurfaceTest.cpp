// A display drawn onto a surface of two device pixels per logical pixel, as the main window's
// surface is on a 2x screen: its texts and curves have detail finer than a logical pixel, which
// a 1x drawing enlarged pixel by pixel cannot have, and its lines keep their logical weight.

#include <gtest/gtest.h>

#include <QImage>

#include "app/WindowFont.h"
#include "works/LabDisplay.h"
#include "plot/raster/QtCanvas.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"

namespace {

constexpr int kWidth = 1000, kHeight = 700;

QImage DrawWork5(qreal ratio) {
  QImage image(QSize(kWidth, kHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QtCanvas canvas(image, WindowFont());
  DrawLab(canvas);
  return image;
}

bool IsDark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }
bool IsRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110; }

struct Counts {
  int darkPixels = 0, redPixels = 0;
  int fineDarkBlocks = 0, fineRedBlocks = 0;  // 2 x 2 blocks of more than one colour
};

Counts Count(const QImage& image) {
  Counts n;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      n.darkPixels += IsDark(image.pixel(x, y));
      n.redPixels += IsRed(image.pixel(x, y));
    }
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb block[4] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                             image.pixel(x + 1, y + 1)};
      bool uniform = true, dark = false, red = false;
      for (const QRgb c : block) {
        uniform = uniform && c == block[0];
        dark = dark || IsDark(c);
        red = red || IsRed(c);
      }
      if (uniform) continue;
      n.fineDarkBlocks += dark;
      n.fineRedBlocks += red;
    }
  return n;
}

TEST(HighDpiSurface, Work5AtTwiceThePixelsIsNoEnlargedCopy) {
  LabStateGuard guard;
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, 5, 0);
  labState.panelShown = 0;
  ApplyLayout(labState, kWidth, kHeight);

  const QImage normal = DrawWork5(1);
  const QImage sharp = DrawWork5(2);
  ASSERT_EQ(sharp.size(), QSize(2 * kWidth, 2 * kHeight));

  const Counts one = Count(normal);
  const Counts two = Count(sharp);
  // The check finds nothing in a 1x drawing doubled pixel by pixel …
  const QImage doubled = normal.scaled(normal.size() * 2);  // nearest neighbour
  const Counts copy = Count(doubled);
  EXPECT_EQ(copy.fineDarkBlocks, 0);
  EXPECT_EQ(copy.fineRedBlocks, 0);
  // … and many blocks of finer detail in the black texts and the red curves at 2x.
  EXPECT_GT(two.fineDarkBlocks, 500);
  EXPECT_GT(two.fineRedBlocks, 500);
  // Each logical pixel of a line or glyph becomes about four device pixels: the lines keep their
  // weight instead of becoming hairlines or doubling in width.
  ASSERT_GT(one.redPixels, 1000);
  ASSERT_GT(one.darkPixels, 1000);
  EXPECT_NEAR(double(two.redPixels) / one.redPixels, 4.0, 1.2);
  EXPECT_NEAR(double(two.darkPixels) / one.darkPixels, 4.0, 1.5);
}

}  // namespace
