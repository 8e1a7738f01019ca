// Work 1: the Walsh coefficients, the three columns of cells and the synthesis scroll bar.

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "app/MainWindow.h"
#include "works/TimeGrid.h"
#include "works/walsh/WalshLab.h"
#include "works/walsh/WalshModel.h"
#include "plot/GraphFrame.h"
#include "signals/SignalValue.h"
#include "signals/Walsh.h"
#include "state/NumberFormat.h"
#include "tests/DrawingOps.h"
#include "tests/FakeUi.h"

namespace {

class WalshLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(QLatin1Char('.'));
    SetWork5Defaults(labState);
    ApplyLabEntry(labState, 1, 0);  // rectangular pulse, E = 1, tи = 1 ms
    labState.walshStep = 0;
    labState.panelShown = 0;
    UseWindow(1366, 768);
  }
  void TearDown() override { SetDecimalSeparator(QChar()); }

  void UseWindow(int w, int h) {
    ApplyLayout(labState, w, h);
    canvas.emplace(w, h);
  }
  void UseSignal(int code, float e = 1, float ti = 1, float phase = 0) {
    labState.signalCode = code;
    labState.amplitudeE = e;
    labState.pulseWidthTi = ti;
    labState.startPhase = phase;
  }

  // The level of each of the sixteen sixteenths of a staircase, in volts above the cell's zero
  // line (every synthesis cell has the scale the last frame left behind).
  static std::vector<double> Levels(const Polyline& stairs) {
    std::vector<double> volts;
    for (size_t m = 0; m < 16; ++m)
      volts.push_back((stairs.startY - stairs.lines[2 * m + 1].y2) / double(labState.scaleY));
    return volts;
  }
  // Half a pixel of truncation either way, plus the error of the trapezoid rule.
  static double LevelTolerance() { return 1.5 / labState.scaleY + 0.005; }

  static std::string Signs(const Polyline& stairs) {
    std::string s;
    for (double v : Levels(stairs)) s += v > 0 ? '+' : v < 0 ? '-' : '0';
    return s;
  }

  LabStateGuard guard;
  std::optional<RecordingCanvas> canvas;
};

TEST(TimeGridTest, ThousandAndOnePointsEndingJustBelowOne) {
  const TimeGrid t = ThousandthGrid();
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_EQ(t[1], 0.001f);
  EXPECT_LT(t[1000], 1.0f);
  EXPECT_GT(t[1000], 0.9999f);
  EXPECT_GT(t[1000] + 0.001f, 1.0f);  // the running sum ends the grid here
}

// The coefficients against their exact values: the pulse over the first eighth is carried by
// wal_0 … wal_7 alone, the ramp 2t - 1 only by the Rademacher functions (wal_1, 2, 4, 8, 16),
// and one sine period by wal_1 with 2/pi. NAN leaves an entry unchecked. The trapezoid rule is
// off by up to half a grid step at every sign change (none falls on a grid point) and at t = 0,
// where every wal_n with n >= 1 is 0.
struct CoeffCase {
  const char* name;
  int code;
  float e, ti;
  float expected[17];
};

class WalshCoefficientTest : public WalshLabTest,
                             public ::testing::WithParamInterface<CoeffCase> {};

TEST_P(WalshCoefficientTest, TrapezoidRuleGivesTheExpansion) {
  const CoeffCase& c = GetParam();
  UseSignal(c.code, c.e, c.ti);
  for (float& k : labState.walshCoeffs) k = 99;
  DrawWalshLab(*canvas);
  const TimeGrid t = ThousandthGrid();
  for (int k = 0; k <= 16; ++k) {
    if (!std::isnan(c.expected[k])) {
      EXPECT_NEAR(labState.walshCoeffs[k], c.expected[k], 6e-3) << "C" << k;
    }
    // Bit for bit the trapezoid sum over wal_k(t)·s(t) the basis gives point by point.
    float acc = 0, tPrev = 0, fPrev = 0;
    for (float tj : t) {
      const float f = static_cast<float>(WalshFunction(k, tj) * SignalValue(tj));
      acc = static_cast<float>(acc + (double(tj) - tPrev) * 0.5 * (double(fPrev) + f));
      tPrev = tj;
      fPrev = f;
    }
    EXPECT_EQ(labState.walshCoeffs[k], acc) << "C" << k;
  }
}

constexpr float X = NAN;
INSTANTIATE_TEST_SUITE_P(
    Signals, WalshCoefficientTest,
    ::testing::Values(
        CoeffCase{
            "PulseOneMs",
            11,
            1,
            1,
            {.125f, .125f, .125f, .125f, .125f, .125f, .125f, .125f, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        CoeffCase{"PulseFillsWindow",
                  11,
                  1.5f,
                  8,
                  {1.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        CoeffCase{"Sawtooth",
                  13,
                  1,
                  1,
                  {0, -.5f, -.25f, 0, -.125f, 0, 0, 0, -.0625f, 0, 0, 0, 0, 0, 0, 0, -.03125f}},
        CoeffCase{"Sine", 12, 1, 1, {0, 0.63662f, 0, 0, X, X, X, X, X, X, X, X, X, X, X, X, X}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalshLabTest, FirstEntryShowsPulseInItsRangeAndStepsOneToThree) {
  DrawWalshLab(*canvas);

  // Cell 1 spans -0.5 … 1.5 V: the zero line a quarter of the plot height above its bottom,
  // the 1 V pulse half of it above that.
  const int plotTop = 53 + 13 + 10;
  const int plotBottom = Trunc(53 + labState.cellHeight) - 13 - 10;
  const float perVolt = (plotBottom - plotTop) / 2.0f;
  const int zeroRow = Trunc(plotBottom + -0.5f * perVolt);
  const int pulseRow = Trunc(zeroRow - 1.0 * perVolt);

  std::vector<Polyline> wide;
  for (const Polyline& p : PolylinesOf(*canvas, clRed))
    if (p.penWidth == 2) wide.push_back(p);
  ASSERT_EQ(wide.size(), 1u);
  const Polyline& trace = wide[0];
  EXPECT_EQ(trace.startY, pulseRow);
  ASSERT_EQ(trace.lines.size(), 1000u);
  int dropX = -1;
  for (const auto& op : trace.lines) {
    EXPECT_TRUE(op.y2 == pulseRow || op.y2 == zeroRow) << op.y2;
    if (op.y1 == pulseRow && op.y2 == zeroRow) dropX = op.x2;
  }
  // The pulse ends at 1 ms of the 8 ms axis.
  const int plotLeft = 10 + 30 + 10;
  const int plotRight = Trunc(10 + labState.cellWidth) - 30 - 10;
  EXPECT_NEAR(dropX, plotLeft + (plotRight - plotLeft) / 8.0, 2.0);

  // Grid step 0.25: labels no other cell of the work has.
  EXPECT_NE(canvas->FindText("-0.25"), nullptr);
  EXPECT_NE(canvas->FindText("1.25"), nullptr);
  EXPECT_EQ(canvas->FindText("1.75"), nullptr);

  for (int step = 1; step <= 3; ++step)
    EXPECT_NE(canvas->FindText(QStringLiteral("Синтез сигнала, шаг номер № %1").arg(step)), nullptr)
        << step;
  EXPECT_EQ(canvas->FindText(QStringLiteral("Синтез сигнала, шаг номер № 4")), nullptr);
}

TEST_F(WalshLabTest, StepOneTermAndSumCoincideAtTheMean) {
  DrawWalshLab(*canvas);
  const auto blue = PolylinesOf(*canvas, clBlue);
  const auto green = PolylinesOf(*canvas, clGreen);
  ASSERT_EQ(blue.size(), 3u);
  ASSERT_EQ(green.size(), 3u);
  ASSERT_EQ(blue[0].lines.size(), 32u);
  ASSERT_EQ(green[0].lines.size(), 32u);

  const float c0 = labState.walshCoeffs[0];
  const int level = Trunc(blue[0].startY - double(c0) * labState.scaleY);
  for (size_t n = 0; n < 32; ++n) {
    EXPECT_EQ(blue[0].lines[n].x2, green[0].lines[n].x2) << n;
    EXPECT_EQ(blue[0].lines[n].y2, level) << n;
    EXPECT_EQ(green[0].lines[n].y2, level) << n;
  }
  // From the origin straight up to C0, then across the whole 8 ms.
  EXPECT_EQ(blue[0].lines[0].x1, blue[0].startX);
  EXPECT_EQ(blue[0].lines[0].y1, blue[0].startY);
  EXPECT_EQ(blue[0].lines[0].x2, blue[0].startX);
  EXPECT_NEAR(blue[0].lines[31].x2, blue[0].startX + 8 * labState.scaleX, 1.0);
}

TEST_F(WalshLabTest, TermsFollowPaleyOrder) {
  labState.walshStep = 2;  // steps 3, 4, 5: wal_2, wal_3, wal_4, each with C = 0.125
  DrawWalshLab(*canvas);
  const auto blue = PolylinesOf(*canvas, clBlue);
  ASSERT_EQ(blue.size(), 3u);
  EXPECT_EQ(Signs(blue[0]), "++++----++++----");  // three sign changes before …
  EXPECT_EQ(Signs(blue[1]), "++++--------++++");  // … two
  EXPECT_EQ(Signs(blue[2]), "++--++--++--++--");
  // Step 4 has summed wal_0 … wal_3: the pulse smeared over the first quarter, 0.5 V.
  const auto green = PolylinesOf(*canvas, clGreen);
  const auto sum = Levels(green[1]);
  for (int m = 0; m < 16; ++m) EXPECT_NEAR(sum[m], m < 4 ? 0.5 : 0.0, LevelTolerance()) << m;
}

TEST_F(WalshLabTest, LastStepsSumSixteenTermsWithoutC16) {
  UseWindow(1366, 1600);  // tall cells: C16 would shift a level by several pixels
  UseSignal(13);          // ramp from -1 to 1, C16 = -1/32
  labState.walshStep = 13;
  DrawWalshLab(*canvas);

  for (int step = 14; step <= 16; ++step)
    EXPECT_NE(canvas->FindText(QStringLiteral("Синтез сигнала, шаг номер № %1").arg(step)),
              nullptr);
  EXPECT_EQ(canvas->FindText(QStringLiteral("Синтез сигнала, шаг номер № 17")), nullptr);
  QStringList coefficients;
  for (const auto& op : canvas->Texts())
    if (op.text.contains(" = ")) coefficients << op.text.section(' ', 0, 0);
  EXPECT_EQ(coefficients, QStringList({"C13", "C14", "C15"}));
  EXPECT_NEAR(labState.walshCoeffs[16], -1.0 / 32, 6e-3);

  // Sixteen terms rebuild the ramp's mean over every sixteenth, and C16 is not in it.
  const auto green = PolylinesOf(*canvas, clGreen);
  ASSERT_EQ(green.size(), 3u);
  const auto sum = Levels(green[2]);
  ASSERT_LT(LevelTolerance(), 1.0 / 32);
  for (int m = 0; m < 16; ++m) EXPECT_NEAR(sum[m], 2 * (m + 0.5) / 16 - 1, LevelTolerance()) << m;
}

TEST_F(WalshLabTest, SineStepTwoIsSquareWaveOfTwoOverPi) {
  UseSignal(12);
  DrawWalshLab(*canvas);
  EXPECT_NEAR(labState.walshCoeffs[0], 0, 1e-3);
  const auto green = PolylinesOf(*canvas, clGreen);
  ASSERT_EQ(green.size(), 3u);
  const auto sum = Levels(green[1]);  // step 2: C0 + C1·wal_1
  for (int m = 0; m < 16; ++m) EXPECT_NEAR(sum[m], m < 8 ? 0.64 : -0.64, LevelTolerance()) << m;
}

TEST_F(WalshLabTest, CoefficientTextsBelowEachSynthesisCell) {
  SetDecimalSeparator(QLatin1Char(','));
  DrawWalshLab(*canvas);
  canvas->Clear();
  // A negative coefficient keeps its sign; one that is 0 at three decimals shows none.
  labState.walshCoeffs[1] = -0.5f;
  labState.walshCoeffs[2] = -0.0004f;
  labState.walshCoeffs[3] = 0;
  DrawWalshSynthesis(*canvas, 1);

  const float W = labState.cellWidth, H = labState.cellHeight;
  const int plotLeft = Trunc(10 + W + 10) + 30 + 10;
  const struct {
    const char* text;
    int row;
  } rows[] = {{"C1 = -0,5", 0}, {"C2 = 0", 1}, {"C3 = 0", 2}};
  for (const auto& r : rows) {
    std::optional<RecordingCanvas::Op> found;  // a copy: the text list is a temporary
    for (const auto& op : canvas->Texts())
      if (op.text == QString::fromUtf8(r.text) &&
          op.y1 == Trunc((H + 10) * r.row + 53 + H - 5 - 13))
        found = op;
    ASSERT_TRUE(found.has_value()) << r.text;
    EXPECT_EQ(found->x1, plotLeft);
    EXPECT_EQ(found->font, clRed);
  }
}

TEST_F(WalshLabTest, PanelShowsSixteenFunctionsLabelledEvenRedOddBlue) {
  DrawWalshLab(*canvas);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(canvas->FindText(QStringLiteral("Wal%1").arg(i)) != nullptr, i % 2 == 0) << i;

  std::vector<RecordingCanvas::Op> red, blue;
  for (const auto& op : canvas->OfKind(RecordingCanvas::Kind::FillRect)) {
    if (op.brush == clRed) red.push_back(op);
    if (op.brush == clBlue) blue.push_back(op);
  }
  ASSERT_EQ(red.size(), 128u);
  ASSERT_EQ(blue.size(), 128u);

  // wal_15, the last blue function, block by block around its own axis.
  std::string signs;
  // Every block stands on the axis: the one row all sixteen share.
  auto onAll = [&](int row) {
    return std::all_of(blue.begin() + 112, blue.end(),
                       [row](const auto& op) { return op.y1 == row || op.y2 == row; });
  };
  const int base = onAll(blue[112].y1) ? blue[112].y1 : blue[112].y2;
  ASSERT_TRUE(onAll(base));
  for (size_t m = 112; m < 128; ++m) signs += blue[m].y2 == base ? '+' : '-';
  EXPECT_EQ(signs, "+--+-++--++-+--+");

  // Time labels 0, 1/16 … 15/16, 1 on one line under the panel, left to right.
  QStringList expected{"0"};
  for (int i = 1; i <= 15; ++i) expected << QStringLiteral("%1/16").arg(i);
  expected << "1";
  const auto* half = canvas->FindText("8/16");
  ASSERT_NE(half, nullptr);
  QStringList labels;
  int lastX = -1000;
  for (const auto& op : canvas->Texts()) {
    if (op.y1 != half->y1 || op.x1 > Trunc(10 + labState.cellWidth)) continue;
    labels << op.text;
    EXPECT_GT(op.x1, lastX) << op.text.toStdString();
    lastX = op.x1;
  }
  EXPECT_EQ(labels, expected);
}

// The synthesis scroll bar stands over the right end of the right column: the column's plots and
// "t, мс" captions end left of it, while the left column keeps its place. The time labels under
// the function panel never run into each other: where they would, every second one is left out.
TEST_F(WalshLabTest, CaptionsClearOfTheScrollBarAndTimeLabelsApart) {
  struct Case {
    int width, height, panelShown;
    int stride;  // of the sixteenths labelled
  };
  const Case cases[] = {{1366, 768, 0, 1}, {1366, 768, 1, 2},  {1024, 768, 0, 2},
                        {1024, 768, 1, 2}, {1920, 1080, 0, 1}, {1921, 1080, 1, 1},
                        {800, 600, 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " panel " << c.panelShown);
    UseWindow(c.width, c.height);
    labState.panelShown = c.panelShown;
    labState.plotWidth = c.width - 20 - 221 * c.panelShown;
    labState.cellWidth = static_cast<float>((labState.plotWidth - 10) / 2);
    DrawWalshLab(*canvas);

    const int W = Trunc(labState.cellWidth);
    const int scrollBarLeft = c.width - 221 * c.panelShown - 27;
    int right = 0, left = 0;
    for (const auto& op : canvas->Texts()) {
      if (op.text != "t, мс") continue;
      const int end = op.x1 + canvas->TextWidth(op.text);
      if (op.x1 > W) {
        ++right;
        EXPECT_LT(end, scrollBarLeft);
      } else {
        ++left;
        EXPECT_EQ(end, 10 + W - 5);
      }
    }
    EXPECT_EQ(right, 3);
    EXPECT_EQ(left, 1);
    for (const auto& op : canvas->OfKind(RecordingCanvas::Kind::FillRect))
      if (op.brush == clWhite && op.x1 > W) {
        EXPECT_LT(op.x2, scrollBarLeft);
      }

    const auto* half = canvas->FindText("8/16");  // labelled at every stride
    ASSERT_NE(half, nullptr);
    QStringList labels, expected{"0"};
    for (int i = c.stride; i <= 15; i += c.stride) expected << QStringLiteral("%1/16").arg(i);
    expected << "1";
    int lastEnd = -1000;
    for (const auto& op : canvas->Texts()) {
      if (op.y1 != half->y1 || op.x1 > W) continue;
      labels << op.text;
      EXPECT_GT(op.x1, lastEnd) << op.text.toStdString();
      lastEnd = op.x1 + canvas->TextWidth(op.text);
    }
    EXPECT_EQ(labels.join(' ').toStdString(), expected.join(' ').toStdString());
  }
}

TEST_F(WalshLabTest, SynthesisDrawsOnlyTheRightColumnFromStoredCoefficients) {
  DrawWalshLab(*canvas);
  float stored[17];
  std::copy(std::begin(labState.walshCoeffs), std::end(labState.walshCoeffs), stored);
  canvas->Clear();

  DrawWalshSynthesis(*canvas, 4);
  const int columnLeft = Trunc(10 + labState.cellWidth + 1);
  const auto& ops = canvas->Ops();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].kind, RecordingCanvas::Kind::FillRect);
  EXPECT_EQ(ops[0].brush, clBtnFace);
  EXPECT_EQ(ops[0].x1, columnLeft);
  EXPECT_EQ(ops[0].x2, canvas->ClientWidth());
  EXPECT_EQ(ops[0].y2, canvas->ClientHeight());
  for (const auto& op : ops) {
    EXPECT_GE(op.x1, columnLeft);
    if (op.kind == RecordingCanvas::Kind::LineTo) {
      EXPECT_GE(op.x2, columnLeft);
    }
  }
  EXPECT_TRUE(std::equal(std::begin(stored), std::end(stored), labState.walshCoeffs));
  EXPECT_NE(canvas->FindText(QStringLiteral("Синтез сигнала, шаг номер № 5")), nullptr);
}

TEST_F(WalshLabTest, SynthesisStepOutsideScrollRangeStaysWithinCoefficients) {
  DrawWalshLab(*canvas);
  for (int step : {-1, 14, 100}) {
    canvas->Clear();
    DrawWalshSynthesis(*canvas, step);
    const int first = step < 0 ? 1 : 14;
    EXPECT_NE(canvas->FindText(QStringLiteral("Синтез сигнала, шаг номер № %1").arg(first)),
              nullptr)
        << step;
    EXPECT_NE(canvas->FindText(QStringLiteral("Синтез сигнала, шаг номер № %1").arg(first + 2)),
              nullptr)
        << step;
  }
}

// The model alone, with no canvas: a state of its own, the global one left as it was.
class WalshModelTest : public ::testing::Test {
 protected:
  static LabState Work1(int code) {
    LabState s{};
    SetWork5Defaults(s);
    ApplyLabEntry(s, 1, 0);
    s.signalCode = code;
    s.amplitudeE = 1;
    s.pulseWidthTi = 1;
    s.startPhase = 0;
    return s;
  }
  static CellLayout Cells() { return LayOutCells(1366, 768, 0, 2, 3); }

  LabStateGuard guard;
};

// The ramp 2t - 1 over the window: only the Rademacher functions carry it, and sixteen terms
// rebuild its mean over every sixteenth; the signal cell spans -1.5 … 1.5 with eight divisions.
TEST_F(WalshModelTest, RampExpansionAndLastStepsFromItsOwnState) {
  LabState s = Work1(13);
  s.walshStep = 13;
  labState = Work1(11);  // another signal and step in the global state
  labState.walshStep = 2;
  const LabState before = labState;

  const WalshData d = ComputeWalsh(s, Cells());
  EXPECT_EQ(std::memcmp(&before, &labState, sizeof(LabState)), 0) << "the global state changed";

  const float expected[17] = {0, -.5f, -.25f, 0, -.125f, 0, 0, 0,       -.0625f,
                              0, 0,    0,     0, 0,      0, 0, -.03125f};
  for (int k = 0; k <= 16; ++k) EXPECT_NEAR(d.coefficients[k], expected[k], 6e-3) << "C" << k;
  EXPECT_FLOAT_EQ(d.signalLow, -1.5f);
  EXPECT_NEAR(d.signalHigh, 1.5, 0.003);  // the ramp's last grid point lies just below 1
  EXPECT_FLOAT_EQ(d.signalGridStep, (d.signalHigh - d.signalLow) * 0.125f);
  ASSERT_EQ(d.signal.x.size(), 1001u);
  EXPECT_EQ(d.signal.x[500], 8 * d.grid[500]);
  EXPECT_NEAR(d.signal.y[500], 0, 1e-4);
  EXPECT_EQ(d.cells.cellWidth, Cells().cellWidth);

  EXPECT_EQ(d.step, 13);
  ASSERT_EQ(d.synthesis.size(), 3u);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(d.synthesis[r].number, 14 + r);
    EXPECT_EQ(d.synthesis[r].coefficient, d.coefficients[13 + r]);
  }
  // Step 16: C_0 … C_15, without C_16 (1/32 off). Each coefficient carries the trapezoid rule's
  // error at the sign changes, up to about 0.5e-3, and sixteen of them add up.
  const DataSeries& sum = d.synthesis[2].sum;
  ASSERT_EQ(sum.y.size(), 32u);
  for (int m = 0; m < 16; ++m) {
    EXPECT_EQ(sum.x[2 * m], 0.5f * m);
    EXPECT_EQ(sum.x[2 * m + 1], 0.5f * (m + 1));
    EXPECT_EQ(sum.y[2 * m], sum.y[2 * m + 1]);
    EXPECT_NEAR(sum.y[2 * m], 2 * (m + 0.5) / 16 - 1, 0.01) << m;
  }

  // The curve the synthesis cells trace, sampled on the second core.
  const TraceSamples trace = SampleTrace(s);
  EXPECT_EQ(d.trace.t, trace.t);
  EXPECT_EQ(d.trace.v, trace.v);
}

// Sixteen functions, each +1 or -1 on every sixteenth, orthogonal to each other.
TEST_F(WalshModelTest, FunctionsOnTheSixteenthsAreOrthogonal) {
  const SixteenthValues wal = ComputeWalsh(Work1(11), Cells()).functions;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) {
      int dot = 0;
      for (int m = 0; m < 16; ++m) dot += wal[i][m] * wal[j][m];
      EXPECT_EQ(dot, i == j ? 16 : 0) << i << " " << j;
    }
  std::string signs;
  for (int m = 0; m < 16; ++m) signs += wal[15][m] > 0 ? '+' : '-';
  EXPECT_EQ(signs, "+--+-++--++-+--+");
}

// The scroll step: the synthesis alone, from the coefficients the state holds, at a step kept
// within the scroll range.
TEST_F(WalshModelTest, SynthesisAloneSumsTheStoredCoefficients) {
  LabState s = Work1(12);
  for (int n = 0; n <= 16; ++n) s.walshCoeffs[n] = (n % 3 - 1) * 0.1f * (n + 1);
  for (const auto& [step, first] : {std::pair{4, 4}, std::pair{-3, 0}, std::pair{20, 13}}) {
    SCOPED_TRACE(step);
    const WalshData d = ComputeWalshSynthesis(s, Cells(), step);
    EXPECT_EQ(d.step, first);
    EXPECT_TRUE(d.signal.x.empty());
    ASSERT_EQ(d.synthesis.size(), 3u);
    for (int r = 0; r < 3; ++r) {
      const int i = first + r;
      const WalshData::SynthesisStep& st = d.synthesis[r];
      EXPECT_EQ(st.coefficient, s.walshCoeffs[i]);
      for (int m = 0; m < 16; ++m) {
        const float mid = (m + 0.5f) / 16;
        EXPECT_EQ(st.term.y[2 * m], WalshFunction(i, mid) * s.walshCoeffs[i]) << i << " " << m;
        double exact = 0;
        for (int n = 0; n <= i; ++n) exact += WalshFunction(n, mid) * double(s.walshCoeffs[n]);
        EXPECT_NEAR(st.sum.y[2 * m], exact, 1e-5) << i << " " << m;
      }
    }
    EXPECT_EQ(d.trace.v, SampleTrace(s).v);
  }
}

// The real window: entering the work draws it; the scroll bar repaints the right column only.
TEST(WalshWindowTest, ScrollBarRedrawsOnlyTheSynthesisColumn) {
  LabStateGuard guard;
  FakeUi ui;
  TfrmMain window(TfrmMain::Options{.showSplash = false});
  window.resize(1366, 768);
  window.show();
  window.pm_Lab1Click();

  const QImage before = window.Surface().copy();
  ASSERT_EQ(before.size(), QSize(1366, 768));
  auto count = [](const QImage& img, QRgb colour, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = x0; x < x1; ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  };
  const int columnLeft = Trunc(10 + labState.cellWidth + 1);
  EXPECT_GT(count(before, qRgb(255, 0, 0), 0, columnLeft), 500);     // signal and spectrum
  EXPECT_GT(count(before, qRgb(0, 0, 255), 0, columnLeft), 500);     // odd Walsh functions
  EXPECT_GT(count(before, qRgb(0, 128, 0), columnLeft, 1366), 100);  // partial sums
  EXPECT_GT(count(before, qRgb(255, 255, 255), 0, 1366), 100000);    // plot areas

  const QString caption = window.windowTitle();
  window.sb_Sintez->setValue(5);
  EXPECT_EQ(labState.walshStep, 5);
  const QImage after = window.Surface();
  EXPECT_EQ(before.copy(0, 0, columnLeft, 768), after.copy(0, 0, columnLeft, 768));
  EXPECT_NE(before.copy(columnLeft, 0, 1366 - columnLeft, 768),
            after.copy(columnLeft, 0, 1366 - columnLeft, 768));
  EXPECT_EQ(window.windowTitle(), caption);
  EXPECT_TRUE(ui.errors.isEmpty());
}

}  // namespace
