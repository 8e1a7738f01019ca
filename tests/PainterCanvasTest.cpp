// The canvas over any paint device: a picture at a device pixel ratio, and vector output that
// keeps lines and texts as vectors.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include "app/WindowFont.h"
#include "works/fourier/FourierSeriesLab.h"
#include "plot/PainterCanvas.h"
#include "plot/raster/QtCanvas.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

// Exact match, so a blended edge pixel counts as not blue; x and y are device pixels, since
// QImage::pixel ignores the device pixel ratio.
bool IsBlue(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 255); }

// The same one-pixel line and rectangle outline, each logical pixel two device pixels wide.
TEST(PainterCanvasTest, DevicePixelRatioScalesLogicalPixels) {
  QImage image(80, 60, QImage::Format_RGB32);
  image.setDevicePixelRatio(2.0);
  image.fill(Qt::white);
  {
    QtCanvas canvas(image, WindowFont());
    EXPECT_EQ(canvas.ClientWidth(), 40);
    EXPECT_EQ(canvas.ClientHeight(), 30);
    canvas.SetPenColor(clBlue);
    canvas.MoveTo(5, 4);
    canvas.LineTo(20, 4);  // covers logical pixels 5 … 20 of row 4
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(5, 10, 15, 20);  // outline over columns 5 … 14, rows 10 … 19
  }
  // Logical columns 5 … 20 become device columns 2·5 = 10 … 2·20 + 1 = 41, and row 4 becomes rows
  // 8 and 9; rows 7 and 10 must stay clear, or the pen is too thick.
  for (int x = 10; x <= 41; ++x) {
    EXPECT_TRUE(IsBlue(image, x, 8)) << x;
    EXPECT_TRUE(IsBlue(image, x, 9)) << x;
    EXPECT_FALSE(IsBlue(image, x, 7)) << x;
    EXPECT_FALSE(IsBlue(image, x, 10)) << x;
  }
  EXPECT_FALSE(IsBlue(image, 9, 8));
  EXPECT_FALSE(IsBlue(image, 42, 8));
  for (int x = 10; x <= 29; ++x)
    for (int y : {20, 21, 38, 39}) EXPECT_TRUE(IsBlue(image, x, y)) << x << "," << y;
  // Starts below the top edge (rows 20, 21) and stops above the bottom one (38, 39), so only the
  // sides are blue here: column 5 gives 10 and 11, column 14 gives 28 and 29.
  for (int y = 22; y <= 37; ++y) {
    EXPECT_TRUE(IsBlue(image, 10, y)) << y;
    EXPECT_TRUE(IsBlue(image, 11, y)) << y;
    EXPECT_TRUE(IsBlue(image, 28, y)) << y;
    EXPECT_TRUE(IsBlue(image, 29, y)) << y;
    EXPECT_FALSE(IsBlue(image, 12, y)) << y;
    EXPECT_FALSE(IsBlue(image, 30, y)) << y;
  }
  EXPECT_FALSE(IsBlue(image, 20, 40));
}

TEST(PainterCanvasTest, SvgKeepsLinesAndTextsAsVectors) {
  // labState is shared by the whole program, so it is put back once drawing is done.
  const LabState saved = labState;
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, 5, 0);  // the meander
  labState.panelShown = 0;
  labState.cellWidth = 1004;
  labState.cellHeight = 168;
  SetDecimalSeparator(QChar('.'));

  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(1024, 768));
  svg.setViewBox(QRect(0, 0, 1024, 768));
  {
    // The canvas must be gone before the buffer is read: QSvgGenerator writes its document out
    // when painting ends.
    PainterCanvas canvas(svg, 1024, 768, WindowFont());
    DrawSpectrumLab(canvas);
  }
  labState = saved;
  SetDecimalSeparator(QChar());

  const QString text = QString::fromUtf8(buffer.data());
  // A substring match: more digits after 0.636 would pass, a value rounded to 0.637 would not.
  EXPECT_TRUE(text.contains(QStringLiteral("a1 = 0.636"))) << "the coefficient box as text";
  EXPECT_TRUE(text.contains(QStringLiteral("<polyline"))) << "curves as polylines";
  EXPECT_FALSE(text.contains(QStringLiteral("<image"))) << "nothing rasterised";
}

}  // namespace
