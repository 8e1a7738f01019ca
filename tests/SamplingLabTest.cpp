// Work 2: the marked samples, the series of sin(x)/x terms, cell 3's range and the error figure.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <optional>

#include "app/MainWindow.h"
#include "works/sampling/SamplingLab.h"
#include "works/sampling/SamplingModel.h"
#include "plot/GraphFrame.h"
#include "signals/SignalValue.h"
#include "state/NumberFormat.h"
#include "tests/DrawingOps.h"
#include "tests/FakeUi.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Cell geometry as the frame lays it out with the recording canvas's metrics
// (13 px text lines, "8.888" and "t, мс" 30 px wide).
struct Cell {
  int top, bottom, plotLeft, plotRight, plotTop, plotBottom;
};

Cell CellOfRow(int row) {
  const float W = labState.cellWidth, H = labState.cellHeight;
  Cell c;
  c.top = row == 0 ? 53 : row == 1 ? Trunc(53 + H + 10) : Trunc((H + 10) * 2 + 53);
  c.bottom = Trunc(c.top + H);
  c.plotLeft = 10 + 30 + 10;
  c.plotRight = Trunc(10 + W) - 30 - 10;
  c.plotTop = c.top + 13 + 10;
  c.plotBottom = c.bottom - 13 - 10;
  return c;
}

class SamplingLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(QLatin1Char('.'));
    SetWork5Defaults(labState);
    ApplyLabEntry(labState, 2, 0);  // rectangular pulse, E = 1, tи = 0.25, N = 25, fпп = 8
    labState.panelShown = 0;
    UseWindow(1366, 768);
  }
  void TearDown() override { SetDecimalSeparator(QChar()); }

  void UseWindow(int w, int h) {
    ApplyLayout(labState, w, h);
    canvas.emplace(w, h);
  }

  // Red polyline that starts inside the given cell.
  Polyline RedIn(const Cell& cell) {
    for (const Polyline& p : PolylinesOf(*canvas, clRed))
      if (p.startY >= cell.top && p.startY <= cell.bottom && p.lines.size() == 1000) return p;
    ADD_FAILURE() << "no red polyline in the cell";
    return {};
  }

  // The row of the cell's x axis: the black arrow that starts at the plot area's left edge.
  int ZeroRow(const Cell& cell) {
    for (const Polyline& p : PolylinesOf(*canvas, clBlack))
      if (p.startX == cell.plotLeft && p.startY > cell.top && p.startY < cell.bottom &&
          !p.lines.empty() && p.lines[0].y2 == p.startY && p.lines[0].x2 == cell.plotRight)
        return p.startY;
    ADD_FAILURE() << "no x axis in the cell";
    return 0;
  }

  // Spike tips of cell 2: the x of every line that leaves the zero row.
  std::vector<int> SpikeTips(const Polyline& spikes, int zeroRow) {
    std::vector<int> xs;
    for (const auto& op : spikes.lines)
      if (op.y2 != zeroRow) xs.push_back(op.x2);
    return xs;
  }

  // A copy: the canvas hands out its texts in a fresh list each time.
  std::optional<RecordingCanvas::Op> ErrorFigure() {
    for (const auto& op : canvas->Texts())
      if (op.fontSize == 25) return op;
    return std::nullopt;
  }

  LabStateGuard guard;
  std::optional<RecordingCanvas> canvas;
};

TEST_F(SamplingLabTest, DefaultsMarkFiveSpikesAndDrawSixTermsButSumAll) {
  DrawSamplingLab(*canvas);
  const Cell c2 = CellOfRow(1), c3 = CellOfRow(2);
  const int zero2 = ZeroRow(c2);
  const Polyline spikes = RedIn(c2);

  // The sample at t = 0 is 0 (the pulse starts strictly after 0) and the one at 0.25 is read
  // just after the pulse's end: only k = 1 … 5 rise, to E.
  const std::vector<int> tips = SpikeTips(spikes, zero2);
  ASSERT_EQ(tips.size(), 5u);
  const double perT = c2.plotRight - c2.plotLeft;
  for (int k = 1; k <= 5; ++k) EXPECT_NEAR(tips[k - 1], c2.plotLeft + k / 24.0 * perT, 1.5) << k;
  const double perVolt2 = (c2.plotBottom - c2.plotTop) / 3.0;
  for (const auto& op : spikes.lines)
    if (op.y2 != zero2) {
      EXPECT_NEAR(op.y2, zero2 - perVolt2, 1.0);
    }

  // c = 5: the terms of samples 0 … 5 are drawn, the first flat on the axis.
  const auto blue = PolylinesOf(*canvas, clBlue);
  ASSERT_EQ(blue.size(), 6u);
  const int zero3 = ZeroRow(c3);
  for (const auto& op : blue[0].lines) EXPECT_EQ(op.y2, zero3);
  for (const auto& p : blue) EXPECT_EQ(p.lines.size(), 1001u);

  // The green sum holds the sixth sample's term: compare at t = 0.25 with the series
  // sum over k = 1 … 6 of sin(x)/x, x = 2·pi·8·(t - k/24), and with the same sum without k = 6.
  const auto green = PolylinesOf(*canvas, clGreen);
  ASSERT_EQ(green.size(), 1u);
  EXPECT_EQ(green[0].penWidth, 2);
  ASSERT_EQ(green[0].lines.size(), 1001u);
  auto series = [](double t, int last) {
    double s = 0;
    for (int k = 1; k <= last; ++k) {
      const double x = 2 * kPi * 8 * (t - k / 24.0);
      s += x == 0 ? 1 : std::sin(x) / x;
    }
    return s;
  };
  const double scale3 = labState.scaleY;
  const double drawn = (zero3 - green[0].lines[250].y2) / scale3;
  EXPECT_NEAR(drawn, series(0.25, 6), 1.5 / scale3);
  EXPECT_GT(std::fabs(drawn - series(0.25, 5)), 0.5);
}

TEST_F(SamplingLabTest, TwoSamplesMarkOnlyTheFirstAndSumBothEnds) {
  labState.sampleCountN = 2;
  labState.signalCode = 24;  // cos over the millisecond: 1 at both ends
  labState.startPhase = 90;
  DrawSamplingLab(*canvas);
  const Cell c2 = CellOfRow(1), c3 = CellOfRow(2);
  const int zero2 = ZeroRow(c2);
  const Polyline spikes = RedIn(c2);
  EXPECT_NEAR(spikes.startY, zero2 - (c2.plotBottom - c2.plotTop) / 3.0, 1.0);
  EXPECT_TRUE(SpikeTips(spikes, zero2).empty());

  // c = 1: both terms drawn, one peaking at t = 0, the other at the right end.
  const auto blue = PolylinesOf(*canvas, clBlue);
  ASSERT_EQ(blue.size(), 2u);
  const int zero3 = ZeroRow(c3);
  const double one = labState.scaleY;
  EXPECT_NEAR(blue[0].startY, zero3 - one, 1.0);
  EXPECT_NEAR(blue[1].lines.back().y2, zero3 - one, 1.0);
  EXPECT_NEAR(blue[1].startY, zero3, 0.2 * one);  // a far side lobe of the t = 1 term
}

TEST_F(SamplingLabTest, DelayedPulseCountsOnlyNonzeroSpikesButDrawsTermsFromZero) {
  labState.delayTz = 0.3f;  // samples k = 8 … 13 lie in the pulse
  DrawSamplingLab(*canvas);
  const Cell c2 = CellOfRow(1), c3 = CellOfRow(2);
  const Polyline spikes = RedIn(c2);
  const std::vector<int> tips = SpikeTips(spikes, ZeroRow(c2));
  ASSERT_EQ(tips.size(), 6u);
  EXPECT_NEAR(tips[0], c2.plotLeft + 8 / 24.0 * (c2.plotRight - c2.plotLeft), 1.5);

  // Curves of samples 0 … 6, all zero; the terms that carry the pulse are only in the sum.
  const auto blue = PolylinesOf(*canvas, clBlue);
  ASSERT_EQ(blue.size(), 7u);
  const int zero3 = ZeroRow(c3);
  for (const auto& p : blue)
    for (const auto& op : p.lines) ASSERT_EQ(op.y2, zero3);
  const auto green = PolylinesOf(*canvas, clGreen);
  ASSERT_EQ(green.size(), 1u);
  const double peak = (zero3 - green[0].lines[420].y2) / double(labState.scaleY);
  EXPECT_GT(peak, 0.8);
}

struct RangeCase {
  const char* name;
  int code;
  float e, ti, phase;
  double minLow, maxLow;  // where yLow must lie
};

class SamplingRangeTest : public SamplingLabTest,
                          public ::testing::WithParamInterface<RangeCase> {};

// Cell 3 spans at least 0 … 1.5, widened by every term and partial sum.
TEST_P(SamplingRangeTest, CellThreeHoldsZeroToOneAndAHalf) {
  const RangeCase& rc = GetParam();
  labState.signalCode = rc.code;
  labState.amplitudeE = rc.e;
  labState.pulseWidthTi = rc.ti;
  labState.startPhase = rc.phase;
  DrawSamplingLab(*canvas);
  const Cell c3 = CellOfRow(2);
  const double scale = labState.scaleY;
  const int zero3 = ZeroRow(c3);
  const double yHigh = (zero3 - c3.plotTop) / scale;
  const double yLow = -(c3.plotBottom - zero3) / scale;
  EXPECT_GE(yHigh, 1.5 - 1 / scale);
  EXPECT_GE(yLow, rc.minLow - 1 / scale);
  EXPECT_LE(yLow, rc.maxLow + 1 / scale);
  if (rc.minLow == 0 && rc.maxLow == 0) {
    EXPECT_FLOAT_EQ(labState.scaleY, (c3.plotBottom - c3.plotTop) / 1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, SamplingRangeTest,
                         ::testing::Values(RangeCase{"ZeroWidthPulse", 21, 1, 0, 0, 0, 0},
                                           RangeCase{"SmallPulse", 21, 0.1f, 0.25f, 0, -0.1,
                                                     -0.001},
                                           RangeCase{"Defaults", 21, 1, 0.25f, 0, -1, -0.1},
                                           RangeCase{"Sine", 24, 1, 0.25f, 0, -2, -0.9}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FigureCase {
  const char* name;
  int width, height;
  int code;
  float phase;
  bool moved;  // to the top of the fourth row
};

class ErrorFigureTest : public SamplingLabTest, public ::testing::WithParamInterface<FigureCase> {};

// 180 px below cell 3's zero line where that is below the cell and inside the window;
// otherwise at the top of the fourth row, where it can always be read.
TEST_P(ErrorFigureTest, StaysReadableBelowCellThree) {
  const FigureCase& fc = GetParam();
  UseWindow(fc.width, fc.height);
  labState.signalCode = fc.code;
  labState.startPhase = fc.phase;
  DrawSamplingLab(*canvas);

  const Cell c3 = CellOfRow(2);
  const auto op = ErrorFigure();
  ASSERT_TRUE(op.has_value());
  EXPECT_EQ(op->font, clBlack);
  EXPECT_EQ(op->x1, c3.plotLeft + 50);
  const int rowFourTop = Trunc((labState.cellHeight + 10) * 3 + 53);
  EXPECT_EQ(op->y1, fc.moved ? rowFourTop : ZeroRow(c3) + 180);
  EXPECT_GT(op->y1, c3.bottom);
  EXPECT_LE(op->y1 + RecordingCanvas::LineHeight(25), fc.height);
  EXPECT_EQ(canvas->FontSize(), kDefaultFontSize);
  bool isNumber = false;
  EXPECT_GT(op->text.toDouble(&isNumber), 0);
  EXPECT_TRUE(isNumber) << op->text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ErrorFigureTest,
    ::testing::Values(FigureCase{"FitsBelowCellThree", 1366, 768, 21, 0, false},
                      FigureCase{"WouldFallOffShortWindow", 1366, 400, 21, 0, true},
                      FigureCase{"WouldOverlapTallCellThree", 1366, 1900, 24, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SamplingLabTest, ErrorFigureIsZeroForAZeroSignalInGeneralForm) {
  labState.pulseWidthTi = 0;
  DrawSamplingLab(*canvas);
  ASSERT_TRUE(ErrorFigure().has_value());
  EXPECT_EQ(ErrorFigure()->text, "0");

  SetDecimalSeparator(QLatin1Char(','));
  labState.pulseWidthTi = 0.25f;
  canvas->Clear();
  DrawSamplingLab(*canvas);
  ASSERT_TRUE(ErrorFigure().has_value());
  EXPECT_TRUE(ErrorFigure()->text.contains(QLatin1Char(','))) << ErrorFigure()->text.toStdString();
}

// The model alone, with no canvas, on a state of its own.
struct ModelCase {
  const char* name;
  int code;
  int n, fpp;
  float tz, phase;
  int markedNonzero;  // c, the nonzero spikes of the marked samples
  int firstSpike;     // the sample of the first nonzero spike
};

class SamplingModelTest : public ::testing::TestWithParam<ModelCase> {
 protected:
  LabStateGuard guard;
};

TEST_P(SamplingModelTest, SamplesSpikesSeriesAndError) {
  const ModelCase& mc = GetParam();
  LabState s{};
  SetWork5Defaults(s);
  ApplyLabEntry(s, 2, 0);  // E = 1, tи = 0.25
  s.signalCode = mc.code;
  s.sampleCountN = mc.n;
  s.bandFpp = mc.fpp;
  s.delayTz = mc.tz;
  s.startPhase = mc.phase;
  labState = LabState{};  // the model reads only its argument
  const LabState before = labState;

  const SamplingData d = ComputeSampling(s, LayOutCells(1366, 768, 0, 1, 4));
  EXPECT_EQ(std::memcmp(&before, &labState, sizeof(LabState)), 0) << "the global state changed";

  // N samples at k / (N - 1), the last at 1 ms; each term is s_k times the kernel.
  ASSERT_EQ(d.samples.size(), size_t(mc.n));
  ASSERT_EQ(d.terms.size(), size_t(mc.n));
  EXPECT_EQ(d.samples.back().tMs, 1.0f);
  for (int k = 0; k < mc.n; ++k) {
    EXPECT_NEAR(d.samples[k].tMs, double(k) / (mc.n - 1), 1e-6) << k;
    EXPECT_EQ(d.samples[k].value, SignalValue(s, d.samples[k].tMs)) << k;
  }

  // Cell 2 marks samples 0 … N - 2 at the grid points of their thousandths.
  int nonzero = 0, first = -1;
  for (int j = 0; j < kGridPoints; ++j) {
    if (d.spikes[j] == 0) continue;
    const int k = int(std::lround(d.grid[j] * (mc.n - 1)));
    EXPECT_EQ(int(1000.0 * d.grid[j]), int(1000.0 * k / (mc.n - 1))) << j;
    EXPECT_LT(k, mc.n - 1);
    EXPECT_EQ(d.spikes[j], SignalValue(s, d.grid[j])) << j;
    if (first < 0) first = k;
    ++nonzero;
  }
  EXPECT_EQ(nonzero, mc.markedNonzero);
  EXPECT_EQ(d.markedNonzero, mc.markedNonzero);
  EXPECT_EQ(first, mc.firstSpike);

  // The rebuilt signal is the sum of the sin(x)/x terms; cell 3's range holds 0 … 1.5 and all
  // of them.
  ASSERT_EQ(d.reconstruction.y.size(), size_t(kGridPoints));
  EXPECT_LE(d.reconstructionLow, 0);
  EXPECT_GE(d.reconstructionHigh, 1.5f);
  for (int j = 0; j < kGridPoints; j += 50) {
    double sum = 0;
    for (int k = 0; k < mc.n; ++k) {
      const double x = 2 * kPi * mc.fpp * (d.grid[j] - double(d.samples[k].tMs));
      const double term = d.samples[k].value * (x == 0 ? 1 : std::sin(x) / x);
      EXPECT_NEAR(d.terms[k][j], term, 1e-5) << j << " " << k;
      EXPECT_GE(d.terms[k][j], d.reconstructionLow);
      EXPECT_LE(d.terms[k][j], d.reconstructionHigh);
      sum += term;
    }
    EXPECT_NEAR(d.reconstruction.y[j], sum, 1e-4) << j;
    EXPECT_EQ(d.reconstruction.x[j], d.grid[j]);
  }

  // The error figure: the area between the rebuilt and the true signal, times 100.
  double area = 0;
  for (int j = 0; j < kGridPoints; ++j)
    area += std::fabs(d.reconstruction.y[j] - SignalValue(s, d.grid[j])) * 0.001;
  EXPECT_NEAR(d.errorArea, area, 1e-5 + 1e-4 * area);
  EXPECT_EQ(d.errorPercent, float(double(d.errorArea) * 100));
  EXPECT_EQ(d.signal.x.size(), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Signals, SamplingModelTest,
                         ::testing::Values(ModelCase{"Defaults", 21, 25, 8, 0, 0, 5, 1},
                                           ModelCase{"TwoSamplesOfACosine", 24, 2, 8, 0, 90, 1, 0},
                                           ModelCase{"DelayedPulse", 21, 25, 8, 0.3f, 0, 6, 8},
                                           ModelCase{"PulseAfterTheWindow", 21, 25, 8, 1, 0, 0,
                                                     -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With N - 1 = 2·fпп the kernel of every other sample is 0 at a sample's instant: the series
// gives the samples back there.
TEST(SamplingModelMathTest, SeriesGivesTheSamplesBackAtTheirInstants) {
  LabState s{};
  ApplyLabEntry(s, 2, 0);
  s.signalCode = 24;
  s.startPhase = 30;
  s.sampleCountN = 21;
  s.bandFpp = 10;
  const SamplingData d = ComputeSampling(s, LayOutCells(1366, 768, 0, 1, 4));
  for (int k = 0; k < 20; ++k)  // t_k = k / 20, the grid point 50·k
    EXPECT_NEAR(d.reconstruction.y[50 * k], d.samples[k].value, 2e-3) << k;
}

TEST(SamplingWindowTest, EnteringTheWorkDrawsItsThreeCells) {
  LabStateGuard guard;
  FakeUi ui;
  TfrmMain window(TfrmMain::Options{.showSplash = false});
  window.resize(1366, 768);
  window.show();
  window.pm_Lab2Click();

  const QImage img = window.Surface();
  ASSERT_EQ(img.size(), QSize(1366, 768));
  auto count = [&img](QRgb colour, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < img.width(); ++x)
        n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  };
  const int H = static_cast<int>(labState.cellHeight);
  const int top3 = (H + 10) * 2 + 53;
  EXPECT_GT(count(qRgb(255, 0, 0), 53, 53 + H), 300);        // the signal
  EXPECT_GT(count(qRgb(255, 0, 0), 53 + H + 10, top3), 50);  // the spikes
  EXPECT_GT(count(qRgb(0, 0, 255), top3, top3 + H), 300);    // the terms
  EXPECT_GT(count(qRgb(0, 128, 0), top3, top3 + H), 300);    // the rebuilt signal
  EXPECT_GT(count(qRgb(0, 0, 0), top3 + H, 768), 50);        // the error figure
  EXPECT_TRUE(ui.errors.isEmpty());
}

}  // namespace
