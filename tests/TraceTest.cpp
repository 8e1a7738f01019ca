#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "app/WindowFont.h"
#include "plot/raster/QtCanvas.h"
#include "plot/RecordingCanvas.h"
#include "plot/Trace.h"
#include "state/LabState.h"

namespace {

using Kind = RecordingCanvas::Kind;
using Op = RecordingCanvas::Op;

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = labState; }
  void TearDown() override { labState = saved_; }

  void Work1(int code, float e, float ti) {
    labState.signalCode = code;
    labState.amplitudeE = e;
    labState.pulseWidthTi = ti;
    labState.startPhase = 0;
  }

  RecordingCanvas canvas;

 private:
  LabState saved_;
};

TEST_F(TraceTest, PulseRunsAtItsHeightThenDropsToTheAxisAtTheMiddle) {
  Work1(11, 1, 4);  // 4 ms of the 8 ms window
  canvas.SetPenWidth(3);
  canvas.SetPenStyle(PenStyle::Dot);
  TraceSignal(canvas, 100, 200, 800, 100);

  const auto& ops = canvas.Ops();
  ASSERT_EQ(ops.size(), 10000u);
  EXPECT_EQ(ops[0].kind, Kind::MoveTo);
  EXPECT_EQ(ops[0].x1, 100);
  EXPECT_EQ(ops[0].y1, 100);
  for (const Op& op : ops) {
    ASSERT_EQ(op.pen, clRed);
    ASSERT_EQ(op.penWidth, 1);
    ASSERT_EQ(op.style, PenStyle::Solid);
  }

  // High up to pixel 500 (t = 0.5), on the axis after it.
  int lastHigh = -1, firstLow = -1;
  for (size_t i = 1; i < ops.size(); ++i) {
    ASSERT_EQ(ops[i].kind, Kind::LineTo);
    if (ops[i].y2 == 100) lastHigh = ops[i].x2;
    if (ops[i].y2 == 200 && firstLow < 0) firstLow = ops[i].x2;
    ASSERT_TRUE(ops[i].y2 == 100 || ops[i].y2 == 200);
  }
  EXPECT_EQ(firstLow, 500);
  EXPECT_GE(lastHigh, 499);
  EXPECT_LE(lastHigh, 500);
  // The last sample, t = 0.99995…, falls short of the right end at 900.
  EXPECT_EQ(ops.back().x2, 899);
  EXPECT_EQ(canvas.CurrentX(), 899);
  EXPECT_EQ(canvas.PenColor(), clRed);
}

TEST_F(TraceTest, CoordinatesAreTruncatedTowardZero) {
  // The ramp from -1 to +1 with 10.7 px per volt around the row 0: the first point lies at
  // +10.7 and the last at -10.699…, both cut toward zero; the last x, 999.95…, is cut too.
  Work1(13, 1, 0);
  TraceSignal(canvas, 0, 0, 1000, 10.7f);
  const auto& ops = canvas.Ops();
  EXPECT_EQ(ops.front().y1, 10);
  EXPECT_EQ(ops.back().y2, -10);
  EXPECT_EQ(ops.back().x2, 999);
}

TEST_F(TraceTest, ZeroSignalRunsAlongTheAxis) {
  labState.signalCode = 21;
  labState.amplitudeE = 1;
  labState.delayTz = 0;
  labState.pulseWidthTi = 0;
  TraceSignal(canvas, 40, 150, 300, 50);
  const auto lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 9999u);
  EXPECT_EQ(lines.front().x1, 40);
  for (const Op& op : lines) ASSERT_EQ(op.y2, 150);
}

TEST(SpectralLineTest, StrokeThenWideDotInTheCallersColour) {
  RecordingCanvas canvas;
  canvas.SetPenColor(clBlue);
  canvas.SetPenStyle(PenStyle::Dot);
  canvas.SetPenWidth(3);
  DrawSpectralLine(canvas, 70, 300, 120);

  const auto lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(std::vector<int>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
            std::vector<int>({70, 300, 70, 120}));
  EXPECT_EQ(lines[0].penWidth, 1);
  EXPECT_EQ(std::vector<int>({lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
            std::vector<int>({70, 120, 70, 120}));
  EXPECT_EQ(lines[1].penWidth, 5);
  for (const Op& op : lines) {
    EXPECT_EQ(op.pen, clBlue);
    EXPECT_EQ(op.style, PenStyle::Dot);
  }
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.PenColor(), clBlue);
}

// Which pixels of a 5 x 5 square around (cx, cy) are blue, row by row.
std::vector<QString> Around(const QImage& image, int cx, int cy) {
  std::vector<QString> rows;
  for (int y = cy - 3; y <= cy + 3; ++y) {
    QString row;
    for (int x = cx - 3; x <= cx + 3; ++x)
      row += image.pixel(x, y) == qRgb(0, 0, 255) ? QLatin1Char('#') : QLatin1Char('.');
    rows.push_back(row);
  }
  return rows;
}

TEST(SpectralLineImageTest, DiscFivePixelsAcrossAtTheEnd) {
  QImage image(60, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QtCanvas canvas(image, WindowFont());
    canvas.SetPenColor(clBlue);
    DrawSpectralLine(canvas, 20, 50, 10);  // a line up to row 10
    DrawSpectralLine(canvas, 40, 50, 50);  // a value of 0: the dot alone
  }
  // Round, not a square: the corners of the 5 x 5 box stay empty. The stroke comes in from
  // below at the line's end.
  const std::vector<QString> lineEnd = {".......", "..###..", ".#####.", ".#####.",
                                        ".#####.", "..###..", "...#..."};
  const std::vector<QString> dotOnAxis = {".......", "..###..", ".#####.", ".#####.",
                                          ".#####.", "..###..", "......."};
  EXPECT_EQ(Around(image, 20, 10), lineEnd);
  EXPECT_EQ(Around(image, 40, 50), dotOnAxis);
  // The stroke itself is one pixel wide all the way down.
  for (int y = 13; y <= 50; ++y) {
    EXPECT_EQ(image.pixel(20, y), qRgb(0, 0, 255)) << y;
    EXPECT_EQ(image.pixel(19, y), qRgb(255, 255, 255)) << y;
    EXPECT_EQ(image.pixel(21, y), qRgb(255, 255, 255)) << y;
  }
  // Nothing above the dot of the zero value.
  for (int y = 0; y < 47; ++y) EXPECT_EQ(image.pixel(40, y), qRgb(255, 255, 255)) << y;
}

}  // namespace
