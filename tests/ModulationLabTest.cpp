// Works 3 and 4: the modulated signal and its line spectrum, read back from what is drawn.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/RecordingCanvas.h"
#include "state/CellLayout.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "works/modulation/ModulationLab.h"
#include "works/modulation/ModulationModel.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct PlotArea {
  int left, top, right, bottom;
};

// What one call of DrawModulationLab put on the canvas, in the units of the axes.
struct ModulationPicture {
  std::vector<PlotArea> plots;  // the white plot areas: signal cell, spectrum cell
  // Signal curve, one point per sample: t in radians and the value in volts.
  std::vector<double> curveT, curveV;
  double curveTolerance = 0;  // two pixels of value and one of time, at a slope of at most 1
  // Spectrum: its value range and each line's frequency (kHz) and drawn height.
  double yMin = 0, yMax = 0;
  std::vector<double> lineF, lineHeight;
  double pixel = 0;  // one pixel of the spectrum cell, in volts
  std::vector<RecordingCanvas::Op> texts;

  // Tick labels of a cell, left to right and bottom to top, in one line: those under the plot
  // area, and those ending 5 px left of it (6 px per character on the recording canvas).
  std::string XLabels(size_t cell) const {
    const PlotArea& a = plots.at(cell);
    QStringList labels;
    for (const auto& op : texts)
      if (op.y1 == a.bottom + 5 && op.x1 < a.right) labels << op.text;
    return labels.join(QStringLiteral(" | ")).toStdString();
  }
  std::string YLabels(size_t cell) const {
    const PlotArea& a = plots.at(cell);
    QStringList labels;
    for (const auto& op : texts)
      if (op.x1 + 6 * op.text.size() == a.left - 5 && op.y1 >= a.top - 13 && op.y1 <= a.bottom)
        labels << op.text;
    return labels.join(QStringLiteral(" | ")).toStdString();
  }
};

class ModulationLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    SetWork5Defaults(labState);
    ApplyLabEntry(labState, 3, 0);
    labState.signalType = 0;  // radio signal, amplitude modulation, sine: the panel's first items
    labState.modulation = 1;
    labState.waveShape = 0;
    labState.panelShown = 0;
    // The layout of a 1024 x 768 client area for the 1 x 2 grid.
    labState.cellWidth = 1004;
    labState.cellHeight = 347;
    SetDecimalSeparator(QLatin1Char('.'));  // tick labels compared below as texts
  }
  void TearDown() override {
    SetDecimalSeparator(QChar());
    labState = saved_;
  }

  // The curve's range is U0 -/+ (A1 + A2) as set before the call.
  ModulationPicture Draw() {
    const double signalMin = labState.hfOffset - labState.lfAmplitude - labState.hfAmplitude;
    const double signalMax = labState.hfOffset + labState.lfAmplitude + labState.hfAmplitude;
    RecordingCanvas canvas(1024, 768);
    DrawModulationLab(canvas);

    ModulationPicture p;
    p.texts = canvas.Texts();
    for (const auto& op : canvas.OfKind(RecordingCanvas::Kind::FillRect))
      if (op.brush == clWhite) p.plots.push_back({op.x1, op.y1, op.x2, op.y2});
    EXPECT_EQ(p.plots.size(), 2u);
    if (p.plots.size() != 2) return p;

    const PlotArea& sig = p.plots[0];
    const double sigScaleX = (sig.right - sig.left) / (4 * kPi);
    const double sigScaleY = (sig.bottom - sig.top) / (signalMax - signalMin);
    const double sigZero = sig.bottom + signalMin * sigScaleY;
    p.curveTolerance = 2 / sigScaleY + 1 / sigScaleX;
    int spectrumZeroY = 0, spectrumZeroX = -1;
    for (const auto& op : canvas.Ops()) {
      if (op.pen == clRed &&
          (op.kind == RecordingCanvas::Kind::MoveTo || op.kind == RecordingCanvas::Kind::LineTo)) {
        const int x = op.kind == RecordingCanvas::Kind::MoveTo ? op.x1 : op.x2;
        const int y = op.kind == RecordingCanvas::Kind::MoveTo ? op.y1 : op.y2;
        p.curveT.push_back((x - sig.left) / sigScaleX);
        p.curveV.push_back((sigZero - y) / sigScaleY);
      }
      if (op.pen == clBlue && op.kind == RecordingCanvas::Kind::MoveTo) {
        spectrumZeroY = op.y1;
        if (spectrumZeroX < 0) spectrumZeroX = op.x1;
      }
      if (op.pen == clBlue && op.penWidth == 5 && op.kind == RecordingCanvas::Kind::LineTo) {
        p.lineF.push_back((op.x2 - spectrumZeroX) / double(labState.scaleX));
        p.lineHeight.push_back((spectrumZeroY - op.y2) / double(labState.scaleY));
      }
    }
    const PlotArea& spectrumCell = p.plots[1];
    p.pixel = 1 / double(labState.scaleY);
    p.yMin = (spectrumZeroY - spectrumCell.bottom) * p.pixel;
    p.yMax = (spectrumZeroY - spectrumCell.top) * p.pixel;
    return p;
  }

 private:
  LabState saved_;
};

TEST_F(ModulationLabTest, DefaultsShowCarrierAndTwoSideLinesAtFullAmplitude) {
  const ModulationPicture p = Draw();
  ASSERT_EQ(p.lineHeight.size(), 96u);
  for (int r = 0; r < 96; ++r) {
    EXPECT_NEAR(p.lineF[r], 5.0 * r, 0.5) << "line " << r;
    // Radio AM is drawn at twice the half-amplitudes: 0.5, 1, 0.5 at 95, 100, 105 kHz.
    const double expected = r == 20 ? 1.0 : (r == 19 || r == 21) ? 0.5 : 0.0;
    EXPECT_NEAR(p.lineHeight[r], expected, 2 * p.pixel + 0.002) << "line " << r;
  }
  EXPECT_NEAR(p.yMin, 0, p.pixel);
  EXPECT_NEAR(p.yMax, 1, 0.01);
  // The grid step comes from the undoubled range: eight intervals of about 0.125.
  EXPECT_EQ(p.YLabels(1).substr(0, 24), "0 | 0.125 | 0.25 | 0.375");
  EXPECT_EQ(p.XLabels(1), "0 | 60 | 120 | 180 | 240 | 300 | 360 | 420 | 480");
  EXPECT_EQ(p.XLabels(0), "0 | 1.57 | 3.14 | 4.71 | 6.285 | 7.855 | 9.425 | 10.99 | 12.56");
  EXPECT_EQ(p.YLabels(0), "-2 | -1.5 | -1 | -0.5 | 0 | 0.5 | 1 | 1.5 | 2");

  // A carrier under the envelope 1 + sin t, sampled once per pixel column over 0 … 4 pi.
  const PlotArea& sig = p.plots[0];
  EXPECT_NEAR(double(p.curveT.size()), sig.right - sig.left, 2);
  double top = 0;
  for (size_t i = 0; i < p.curveV.size(); ++i) {
    EXPECT_LE(std::fabs(p.curveV[i]), 1 + std::sin(p.curveT[i]) + p.curveTolerance)
        << "t " << p.curveT[i];
    top = std::max(top, p.curveV[i]);
  }
  EXPECT_NEAR(top, 2, p.curveTolerance);
}

TEST_F(ModulationLabTest, VideoAmSineIsTheLfSineWithOneLineAtF1) {
  labState.signalType = 1;
  const ModulationPicture p = Draw();
  ASSERT_EQ(p.lineHeight.size(), 96u);
  for (int r = 0; r < 96; ++r)
    EXPECT_NEAR(p.lineHeight[r], r == 1 ? 0.5 : 0.0, 1.5 * p.pixel) << "line " << r;
  EXPECT_NEAR(p.lineHeight[0], 0, p.pixel) << "a0 of sin t over two periods";
  EXPECT_NEAR(p.yMax, 0.5, p.pixel);
  // The curve is A2 + sin t + U0 lowered by 1, that is sin t.
  for (size_t i = 0; i < p.curveV.size(); ++i)
    EXPECT_NEAR(p.curveV[i], std::sin(p.curveT[i]), p.curveTolerance) << "t " << p.curveT[i];
}

TEST_F(ModulationLabTest, VideoAmRectangleHasOddHarmonicsOnly) {
  labState.signalType = 1;
  labState.waveShape = 1;  // tau * f1 = 0.5: a square wave
  const ModulationPicture p = Draw();
  ASSERT_EQ(p.lineHeight.size(), 96u);
  EXPECT_NEAR(p.lineHeight[0], 0, 1.5 * p.pixel);
  for (int r = 1; r <= 11; ++r) {
    const double expected = r % 2 ? 2 / (kPi * r) : 0.0;
    EXPECT_NEAR(p.lineHeight[r], expected, 2 * p.pixel + 0.003) << "harmonic " << r;
  }
  for (size_t i = 0; i < p.curveV.size(); ++i)
    EXPECT_NEAR(std::fabs(p.curveV[i]), 1, p.curveTolerance) << "t " << p.curveT[i];
}

TEST_F(ModulationLabTest, NoModulationGivesDotsOnTheAxisAndTheFixedRange) {
  labState.modulation = 0;
  for (int type : {0, 1}) {
    labState.signalType = type;
    const ModulationPicture p = Draw();
    ASSERT_EQ(p.lineHeight.size(), 96u);
    for (int r = 0; r < 96; ++r) EXPECT_EQ(p.lineHeight[r], 0) << "type " << type << " line " << r;
    EXPECT_NEAR(p.yMin, 0, p.pixel);
    EXPECT_NEAR(p.yMax, 0.5, p.pixel);
    for (double v : p.curveV) EXPECT_NEAR(v, 0, 0.01);
  }
}

TEST_F(ModulationLabTest, NegativeMeanWidensTheRangeAndPointsDown) {
  labState.signalType = 1;
  labState.hfOffset = -2;  // video AM: 1 + sin t - 2, lowered by 1 on the curve
  const ModulationPicture p = Draw();
  ASSERT_EQ(p.lineHeight.size(), 96u);
  EXPECT_NEAR(p.lineHeight[0], -2, 2 * p.pixel);
  EXPECT_NEAR(p.yMin, -2, 2 * p.pixel);
  EXPECT_NEAR(p.yMax, 0.5, 2 * p.pixel);
  EXPECT_NEAR(p.lineHeight[1], 0.5, 2 * p.pixel);
}

// Angle modulation by a sine spreads the carrier into lines f2 + n f1 of height |J_n(beta)| / 2,
// symmetric about f2.
struct BesselCase {
  const char* name;
  int modulation;
  double beta;
  float deviation = 25;  // kHz; with f1 = 5 kHz the frequency modulation index is deviation / 5
};

class ModulationBesselTest : public ModulationLabTest,
                             public ::testing::WithParamInterface<BesselCase> {};

TEST_P(ModulationBesselTest, LinesFollowBesselFunctions) {
  labState.modulation = GetParam().modulation;
  labState.freqDeviation = GetParam().deviation;
  const ModulationPicture p = Draw();
  ASSERT_EQ(p.lineHeight.size(), 96u);
  const double tolerance = 2 * p.pixel + 0.003;
  for (int n = 0; n <= 12; ++n) {
    const double expected = std::fabs(std::cyl_bessel_j(double(n), GetParam().beta)) / 2;
    EXPECT_NEAR(p.lineHeight[20 + n], expected, tolerance) << "f2 + " << n << " f1";
    EXPECT_NEAR(p.lineHeight[20 - n], expected, tolerance) << "f2 - " << n << " f1";
  }
  for (int r = 0; r < 5; ++r) EXPECT_NEAR(p.lineHeight[r], 0, p.pixel) << "line " << r;
  if (std::fabs(std::cyl_bessel_j(0.0, GetParam().beta)) < 0.002) {
    EXPECT_EQ(p.lineHeight[20], 0) << "the carrier is below the floor and drawn as a dot";
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, ModulationBesselTest,
                         ::testing::Values(
                             // The phase swing is pi whatever phaseDeviation shifts.
                             BesselCase{"PhaseSine", 2, kPi},
                             // Index = deviation / f1 = 25 / 5.
                             BesselCase{"FrequencySine", 3, 5.0},
                             // The first zero of J_0: the carrier line vanishes.
                             BesselCase{"FrequencySineNoCarrier", 3, 2.405, 12.025f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frequency modulation by every shape: a wave of constant amplitude A2 whose instantaneous
// frequency, in harmonics of f1, is f2/f1 + beta * m with m the shape less its mean over the LF
// period (so m sweeps low … high). Its drawn lines carry the wave's power, a0^2 + 2 * sum of
// D_r^2 = A2^2 / 2 (U0 = 0), and a line d harmonics away from the swept band stays below
// A2 * S / (2 pi d (d + S)), S = beta * (high - low): the bound on the integral of
// exp(i (phase - r t)) got by integrating by parts over the two monotone runs of the frequency
// in each period.
struct FmCase {
  const char* name;
  int shape;
  float deviation;   // kHz; f1 = 5 kHz, so the modulation index is deviation / 5
  float duration;    // ms; 0.1 ms is half the LF period
  double low, high;  // the range of m
};

class ModulationFmTest : public ModulationLabTest, public ::testing::WithParamInterface<FmCase> {};

TEST_P(ModulationFmTest, ConstantPowerAndNoLinesAwayFromTheSweptBand) {
  const FmCase& c = GetParam();
  labState.modulation = 3;
  labState.waveShape = c.shape;
  labState.freqDeviation = c.deviation;
  labState.lfDuration = c.duration;
  const double a2 = 0.8;
  labState.hfAmplitude = static_cast<float>(a2);
  labState.cellHeight = 3400;  // a tall cell: one pixel is a small part of a line
  const ModulationPicture p = Draw();
  ASSERT_EQ(p.lineHeight.size(), 96u);

  double power = p.lineHeight[0] * p.lineHeight[0];
  for (int r = 1; r < 96; ++r) power += 2 * p.lineHeight[r] * p.lineHeight[r];
  // Lines below 0.001 drawn as dots and whole pixels lose a little of it.
  EXPECT_NEAR(power, a2 * a2 / 2, 0.001) << "power of the drawn lines";

  const double beta = c.deviation / 5.0, swing = beta * (c.high - c.low);
  const auto bound = [&](double d) { return a2 * swing / (2 * kPi * d * (d + swing)); };
  const double bandLow = 20 + beta * c.low, bandHigh = 20 + beta * c.high;
  for (int r = 0; r < 96; ++r) {
    const double d = r < bandLow ? bandLow - r : r - bandHigh;
    if (d < 1) continue;
    // The mirror at -f2 adds its own far tail.
    const double limit = bound(d) + bound(r + bandLow) + 2 * p.pixel + 0.001;
    EXPECT_LE(std::fabs(p.lineHeight[r]), limit) << "line " << r << " at " << 5 * r << " kHz";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ModulationFmTest,
    ::testing::Values(FmCase{"SineIndex1", 0, 5, 0.1f, -1, 1},
                      FmCase{"SineIndex5", 0, 25, 0.1f, -1, 1},
                      FmCase{"RectangleIndex1", 1, 5, 0.1f, -1, 1},
                      FmCase{"RectangleIndex5", 1, 25, 0.1f, -1, 1},
                      // A pulse over a fifth of the period: the mean is -0.6.
                      FmCase{"RectangleShortPulseIndex5", 1, 25, 0.04f, -0.4, 1.6},
                      FmCase{"TriangleIndex1", 2, 5, 0.1f, -0.5, 1.5},
                      FmCase{"TriangleIndex5", 2, 25, 0.1f, -0.5, 1.5},
                      FmCase{"TriangleShortPulseIndex2", 2, 10, 0.04f, -0.2, 1.8},
                      FmCase{"SawtoothIndex1", 3, 5, 0.1f, -0.5, 1.5},
                      FmCase{"SawtoothIndex5", 3, 25, 0.1f, -0.5, 1.5},
                      // The ramp fills the whole period: the mean is 0.
                      FmCase{"SawtoothFullPeriodIndex2", 3, 10, 0.2f, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The model alone: no canvas, texts 6 px per character, and a state of its own while the lab
// state holds nothing open.
class ModulationModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    SetWork5Defaults(state);
    ApplyLabEntry(state, 3, 0);
    state.signalType = 0;  // radio signal, amplitude modulation, sine
    state.modulation = 1;
    state.waveShape = 0;
  }
  void TearDown() override { labState = saved_; }

  ModulationData Compute() const {
    return ComputeModulation(state, LayOutCells(1024, 768, 0, 1, 2),
                             [](const QString& text) { return 6 * int(text.size()); });
  }

  LabState state;

 private:
  LabState saved_;
};

TEST_F(ModulationModelTest, RadioAmDefaults) {
  const ModulationData d = Compute();
  EXPECT_TRUE(d.radioAm);
  EXPECT_FALSE(d.videoAm);
  // The signal cell 10 … 1014 less "8.888" and "wt, рад" with 10 px each: 912 columns over 4 pi.
  EXPECT_EQ(d.signalCell.right, 1014);
  EXPECT_EQ(d.signalCell.bottom, 53 + 347);
  EXPECT_NEAR(double(d.signal.x.size()), 913, 1);
  EXPECT_EQ(d.signal.x.front(), 0.0f);
  EXPECT_LE(d.signal.x.back(), 4 * kPi);
  EXPECT_NEAR(d.a0, 0, 0.001);
  // The carrier at harmonic f2 / f1 = 20 and the side lines, half amplitudes 0.5 and 0.25 drawn
  // doubled; everything else is below the floor.
  ASSERT_EQ(d.lines.size(), 96u);
  for (int r = 1; r <= 95; ++r) {
    const double part = r == 20 ? 0.5 : (r == 19 || r == 21) ? 0.25 : 0.0;
    EXPECT_NEAR(std::hypot(d.cosineParts[r], d.sineParts[r]), part, 0.002) << r;
    EXPECT_FLOAT_EQ(d.lines[r].height, 2 * std::hypot(d.cosineParts[r], d.sineParts[r])) << r;
    EXPECT_EQ(d.lines[r].n, r);
    EXPECT_EQ(d.lines[r].fKHz, 5.0f * r);
  }
  // The range holds 0 … 0.5, a0 (not cut when small) and the undoubled parts; radio AM draws it
  // to twice its top.
  EXPECT_EQ(d.spectrumCell.yMin, std::min(0.0f, d.a0));
  EXPECT_NEAR(d.spectrumCell.yMax, 1, 0.004);
  EXPECT_NEAR(d.spectrumCell.yStep, 0.125, 0.001);
  EXPECT_EQ(d.spectrumCell.xMax, 480);
  EXPECT_EQ(d.spectrumCell.top, 53 + 347 + 10);
}

// Video AM by a rectangle with tau·f1 = 0.5: a square wave between -1 and 1, lines 2 / (pi r)
// at the odd harmonics; the parts come from the signal before it is lowered by 1 V.
TEST_F(ModulationModelTest, VideoAmRectangle) {
  state.signalType = 1;
  state.waveShape = 1;
  const ModulationData d = Compute();
  EXPECT_TRUE(d.videoAm);
  for (size_t i = 0; i < d.signal.y.size(); ++i)
    ASSERT_NEAR(std::fabs(d.signal.y[i]), 1, 1e-6) << d.signal.x[i];
  for (int r = 1; r <= 15; ++r)
    EXPECT_NEAR(d.lines[r].height, r % 2 ? 2 / (kPi * r) : 0.0, 0.003) << r;
  EXPECT_EQ(d.lines[0].height, d.a0);
  EXPECT_NEAR(d.a0, 0, 0.003);
}

// The model reads its state argument, not the lab state, and gives the same numbers as the
// display computes from the lab state.
TEST_F(ModulationModelTest, ReadsOnlyItsArguments) {
  state.modulation = 3;  // frequency modulation by a triangle
  state.waveShape = 2;
  const ModulationData alone = Compute();
  labState = state;
  const ModulationData withLabState = Compute();
  EXPECT_EQ(alone.signal.y, withLabState.signal.y);
  EXPECT_EQ(alone.cosineParts, withLabState.cosineParts);
  EXPECT_EQ(alone.sineParts, withLabState.sineParts);
  EXPECT_GT(*std::max_element(alone.sineParts.begin(), alone.sineParts.end()), 0.01f);
}

// Longer texts in every cell of the display, as a translation could make them.
class LongerTexts : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String("ModulationView")) return QString();
    return QString::fromUtf8(source) + QStringLiteral(" (перевод)");
  }
  bool isEmpty() const override { return false; }
};

// The frames show the translated texts, and the curve's columns follow the plot area that the
// longer x caption leaves.
TEST_F(ModulationLabTest, TranslatedTextsKeepTheCurveInItsCell) {
  LongerTexts translator;
  QCoreApplication::installTranslator(&translator);
  const ModulationPicture p = Draw();
  QCoreApplication::removeTranslator(&translator);
  ASSERT_EQ(p.plots.size(), 2u);
  QStringList titles;
  for (const auto& op : p.texts)
    if (op.text.endsWith(QStringLiteral(" (перевод)"))) titles << op.text;
  EXPECT_EQ(titles.size(), 6) << titles.join(QStringLiteral(" | ")).toStdString();
  const PlotArea& sig = p.plots[0];
  EXPECT_NEAR(double(p.curveT.size()), sig.right - sig.left, 2);
  EXPECT_NEAR(p.curveT.back(), 4 * kPi, 0.02);
}

// A cell narrower than its labels has no positive x scale: the pixel walk must still end.
TEST_F(ModulationLabTest, NarrowCellStillFinishes) {
  labState.cellWidth = 40;
  RecordingCanvas canvas(1024, 768);
  DrawModulationLab(canvas);
  EXPECT_LT(labState.scaleX, 0);
  EXPECT_EQ(canvas.OfKind(RecordingCanvas::Kind::FillRect).size(), 3u);  // clear and two plots
}

}  // namespace
