// The numbers behind each display, filled while it draws: they equal what the display shows,
// and a null canvas gives the same numbers as a real one.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <set>

#include "app/WindowFont.h"
#include "works/LabData.h"
#include "works/LabDisplay.h"
#include "works/sampling/SamplingModel.h"
#include "works/walsh/WalshModel.h"
#include "export/LabRecord.h"
#include "plot/NullCanvas.h"
#include "plot/raster/QtCanvas.h"
#include "plot/RecordingCanvas.h"
#include "state/CellLayout.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "tests/DrawingOps.h"

namespace {

constexpr double kPi = 3.141592653589793;

class LabDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(QLatin1Char('.'));
    SetWork5Defaults(labState);
  }
  void TearDown() override { SetDecimalSeparator(QChar()); }

  static void Enter(int work) {
    ApplyLabEntry(labState, work, 0);
    labState.signalType = 0;  // works 3 and 4: the panel's first items
    labState.modulation = 1;
    labState.waveShape = 0;
    labState.panelShown = 0;
    ApplyLayout(labState, 1366, 768);
  }

  // Draws onto a recording canvas and returns the data.
  LabData Draw() {
    LabData data;
    DrawLab(canvas, &data);
    return data;
  }

  LabStateGuard guard;
  RecordingCanvas canvas{1366, 768};
};

TEST_F(LabDataTest, WalshCoefficientsAndSynthesisAsShown) {
  Enter(1);
  labState.walshStep = 13;  // the last three steps
  const LabData d = Draw();
  EXPECT_EQ(d.work, 1);
  for (int k = 0; k <= 16; ++k) EXPECT_EQ(d.As<WalshData>().coefficients[k], labState.walshCoeffs[k]);
  EXPECT_EQ(d.As<WalshData>().signal.x.size(), 1001u);
  EXPECT_NEAR(d.As<WalshData>().signal.x.back(), 8, 0.01);
  ASSERT_EQ(d.As<WalshData>().synthesis.size(), 3u);
  for (int r = 0; r < 3; ++r) {
    const WalshData::SynthesisStep& s = d.As<WalshData>().synthesis[r];
    EXPECT_EQ(s.number, 14 + r);
    const QString shown =
        QStringLiteral("C%1 = ").arg(13 + r) + Format0Hash3(labState.walshCoeffs[13 + r]);
    EXPECT_NE(canvas.FindText(shown), nullptr) << shown.toStdString();
    EXPECT_EQ(s.coefficient, labState.walshCoeffs[13 + r]);
    ASSERT_EQ(s.sum.x.size(), 32u);  // two ends of each of the sixteen steps
    EXPECT_EQ(s.sum.x[31], 8.0f);
  }
  // The pulse of 1 V over the first ms of 8: all sixteen terms rebuild it, two sixteenths high.
  const std::vector<float>& sum = d.As<WalshData>().synthesis[2].sum.y;
  EXPECT_NEAR(sum[0], 1.0, 0.01);
  EXPECT_NEAR(sum[3], 1.0, 0.01);
  EXPECT_NEAR(sum[4], 0.0, 0.01);
}

TEST_F(LabDataTest, SamplingSamplesReconstructionAndErrorFigure) {
  Enter(2);
  const LabData d = Draw();
  EXPECT_EQ(d.work, 2);
  ASSERT_EQ(d.As<SamplingData>().samples.size(), 25u);
  for (int k = 0; k < 25; ++k) {
    EXPECT_EQ(d.As<SamplingData>().samples[k].index, k);
    EXPECT_NEAR(d.As<SamplingData>().samples[k].tMs, k / 24.0, 1e-6);
  }
  EXPECT_EQ(d.As<SamplingData>().samples[0].value, 0.0f);   // the pulse starts strictly after 0
  EXPECT_EQ(d.As<SamplingData>().samples[1].value, 1.0f);   // inside the 0.25 ms pulse
  EXPECT_EQ(d.As<SamplingData>().samples[12].value, 0.0f);  // after it
  EXPECT_EQ(d.As<SamplingData>().reconstruction.x.size(), 1001u);
  EXPECT_EQ(d.As<SamplingData>().signal.x.size(), 10000u);
  // The error figure as the display writes it, to the figure's precision.
  bool found = false;
  for (const auto& op : canvas.Texts())
    if (op.fontSize == 25) {
      found = true;
      EXPECT_NEAR(op.text.toDouble(), d.As<SamplingData>().errorPercent, 1e-5 * d.As<SamplingData>().errorPercent);
    }
  EXPECT_TRUE(found);
}

TEST_F(LabDataTest, RadioAmLinesAtCarrierAndSidebands) {
  Enter(3);
  const LabData d = Draw();
  EXPECT_EQ(d.work, 3);
  ASSERT_EQ(d.As<ModulationData>().lines.size(), 96u);
  std::set<float> shown;
  for (const ModulationData::Line& line : d.As<ModulationData>().lines) {
    EXPECT_FLOAT_EQ(line.fKHz, line.n * 5.0f);
    if (std::fabs(line.height) > 0.01f) shown.insert(line.fKHz);  // a0 is a small dot
  }
  EXPECT_EQ(shown, (std::set<float>{95, 100, 105}));
  EXPECT_NEAR(d.As<ModulationData>().lines[20].height, 1.0, 0.01);  // the carrier at twice its part
  EXPECT_NEAR(d.As<ModulationData>().lines[19].height, 0.5, 0.01);
  EXPECT_NEAR(d.As<ModulationData>().a0, 0, 0.001);
  EXPECT_NEAR(d.As<ModulationData>().signal.x.back(), 4 * kPi, 0.01);
}

TEST_F(LabDataTest, MeanderCoefficientsUpToTheStep) {
  Enter(5);
  labState.spectrumStep = 3;
  const LabData d = Draw();
  EXPECT_EQ(d.work, 5);
  EXPECT_EQ(d.As<SpectrumData>().step, 3);
  EXPECT_NEAR(d.As<SpectrumData>().a[1], 2 / kPi, 0.002);
  EXPECT_NEAR(d.As<SpectrumData>().amplitude[1], 2 / kPi, 0.002);
  EXPECT_NEAR(d.As<SpectrumData>().a[3], -2 / (3 * kPi), 0.002);
  EXPECT_NEAR(d.As<SpectrumData>().phase[3], -kPi, 0.01);
  EXPECT_EQ(d.As<SpectrumData>().a[2], 0.0f);
  EXPECT_EQ(d.As<SpectrumData>().a[5], 0.0f);  // beyond the step: not computed yet
  EXPECT_NE(canvas.FindText(QStringLiteral("a3 = ") + FloatToStrGeneral(d.As<SpectrumData>().a[3]).left(6)),
            nullptr);
  EXPECT_NEAR(d.As<SpectrumData>().signal.x.front(), -0.5, 1e-6);
  EXPECT_NEAR(d.As<SpectrumData>().c0, 0, 0.01);
}

// The null canvas measures text as the window does, so the cells and with them the sampled
// columns are the same as on a real picture.
TEST_F(LabDataTest, NullCanvasGivesTheNumbersOfARealDrawing) {
  for (int work : {1, 2, 3, 5}) {
    Enter(work);
    QImage image(1366, 768, QImage::Format_RGB32);
    LabData painted, counted;
    {
      QtCanvas real(image, WindowFont());
      DrawLab(real, &painted);
    }
    NullCanvas null(1366, 768, WindowFont());
    DrawLab(null, &counted);
    EXPECT_EQ(painted.As<WalshData>().signal.y, counted.As<WalshData>().signal.y) << work;
    EXPECT_EQ(painted.As<SamplingData>().errorPercent, counted.As<SamplingData>().errorPercent) << work;
    EXPECT_EQ(painted.As<ModulationData>().signal.x, counted.As<ModulationData>().signal.x) << work;
    EXPECT_EQ(painted.As<SpectrumData>().signal.x, counted.As<SpectrumData>().signal.x) << work;
    EXPECT_EQ(painted.As<SpectrumData>().a, counted.As<SpectrumData>().a) << work;
  }
}

// Works 3 to 5 computed without drawing, with texts measured in the window's font, give the
// numbers of a real drawing.
TEST_F(LabDataTest, ComputedAsDrawn) {
  for (int work : {3, 4, 5}) {
    Enter(work);
    labState.spectrumStep = 7;
    QImage image(1366, 768, QImage::Format_RGB32);
    LabData painted;
    {
      QtCanvas real(image, WindowFont());
      DrawLab(real, &painted);
    }
    NullCanvas measure(1366, 768, WindowFont());
    const LabData computed = ComputeLab(labState, CellLayoutOf(labState), TextWidthOn(measure));
    EXPECT_EQ(computed.work, work);
    EXPECT_EQ(computed.As<ModulationData>().signal.x, painted.As<ModulationData>().signal.x) << work;
    EXPECT_EQ(computed.As<ModulationData>().signal.y, painted.As<ModulationData>().signal.y) << work;
    EXPECT_EQ(computed.As<ModulationData>().a0, painted.As<ModulationData>().a0) << work;
    EXPECT_EQ(computed.As<ModulationData>().cosineParts, painted.As<ModulationData>().cosineParts) << work;
    EXPECT_EQ(computed.As<ModulationData>().lines.size(), painted.As<ModulationData>().lines.size()) << work;
    EXPECT_EQ(computed.As<SpectrumData>().signal.y, painted.As<SpectrumData>().signal.y) << work;
    EXPECT_EQ(computed.As<SpectrumData>().c0, painted.As<SpectrumData>().c0) << work;
    EXPECT_EQ(computed.As<SpectrumData>().a, painted.As<SpectrumData>().a) << work;
    EXPECT_EQ(computed.As<SpectrumData>().computedUpTo, work == 5 ? 7 : 0) << work;
  }
}

// Computing without a canvas gives exactly the numbers the display hands back after drawing,
// and leaves the state as it found it (the display alone stores the Walsh coefficients).
TEST_F(LabDataTest, ComputedWithoutDrawingAsDrawn) {
  for (int work : {1, 2}) {
    SCOPED_TRACE(work);
    Enter(work);
    labState.walshStep = 6;
    const LabData drawn = Draw();
    const LabState before = labState;
    NullCanvas measure(1366, 768, WindowFont());
    const LabData computed = ComputeLab(labState, CellLayoutOf(labState), TextWidthOn(measure));
    EXPECT_EQ(std::memcmp(&before, &labState, sizeof(LabState)), 0);
    EXPECT_EQ(computed.work, work);

    const WalshData &w1 = drawn.As<WalshData>(), &w2 = computed.As<WalshData>();
    EXPECT_EQ(w1.signal.y, w2.signal.y);
    EXPECT_EQ(w1.coefficients, w2.coefficients);
    EXPECT_EQ(w1.step, w2.step);
    ASSERT_EQ(w1.synthesis.size(), w2.synthesis.size());
    for (size_t r = 0; r < w1.synthesis.size(); ++r) {
      EXPECT_EQ(w1.synthesis[r].term.y, w2.synthesis[r].term.y);
      EXPECT_EQ(w1.synthesis[r].sum.y, w2.synthesis[r].sum.y);
    }
    EXPECT_EQ(w1.trace.v, w2.trace.v);

    const SamplingData &s1 = drawn.As<SamplingData>(), &s2 = computed.As<SamplingData>();
    EXPECT_EQ(s1.signal.y, s2.signal.y);
    ASSERT_EQ(s1.samples.size(), s2.samples.size());
    for (size_t k = 0; k < s1.samples.size(); ++k)
      EXPECT_EQ(s1.samples[k].value, s2.samples[k].value);
    EXPECT_EQ(s1.terms, s2.terms);
    EXPECT_EQ(s1.reconstruction.y, s2.reconstruction.y);
    EXPECT_EQ(s1.errorPercent, s2.errorPercent);
  }
  labState.signalCode = 0;
  NullCanvas measure(1366, 768, WindowFont());
  EXPECT_EQ(ComputeLab(labState, CellLayoutOf(labState), TextWidthOn(measure)).work, 0);
}

// The quantities carry the names the files use.
TEST_F(LabDataTest, QuantityKeysAreTheExportedNames) {
  const auto valueNames = [](const LabRecord& r) {
    QStringList names;
    for (const LabRecord::Number& n : r.values) names << n.name;
    return names;
  };
  const auto seriesNames = [](const LabRecord& r) {
    QStringList names;
    for (const LabRecord::Series& s : r.series) names << s.name;
    return names;
  };

  Enter(1);
  NullCanvas measure(1366, 768, WindowFont());
  const LabRecord walsh =
      MakeLabRecord(ComputeLab(labState, CellLayoutOf(labState), TextWidthOn(measure)), labState);
  ASSERT_FALSE(walsh.tables.empty());
  EXPECT_EQ(walsh.tables[0].columns, QStringList({kWalshIndex.key, kWalshCoefficient.key}));
  EXPECT_TRUE(valueNames(walsh).contains(kWalshStep.key));
  const QStringList walshSeries = seriesNames(walsh);
  EXPECT_TRUE(walshSeries.contains(kWalshSignal.key));
  EXPECT_TRUE(walshSeries.contains(QLatin1String(kSynthesisTerm.key) + QLatin1String("1")));
  EXPECT_TRUE(walshSeries.contains(QLatin1String(kSynthesisSum.key) + QLatin1String("3")));

  Enter(2);
  const LabRecord sampling = MakeLabRecord(ComputeLab(labState, CellLayoutOf(labState), TextWidthOn(measure)), labState);
  ASSERT_FALSE(sampling.tables.empty());
  EXPECT_EQ(sampling.tables[0].columns,
            QStringList({kSampleIndex.key, kSampleTime.key, kSampleValue.key}));
  EXPECT_TRUE(valueNames(sampling).contains(kErrorFigure.key));
  EXPECT_TRUE(valueNames(sampling).contains(kSampleCount.key));
  EXPECT_TRUE(seriesNames(sampling).contains(kSamplingSignal.key));
  EXPECT_TRUE(seriesNames(sampling).contains(kReconstruction.key));
  // The same quantities give the columns their headers for people, with their units.
  QStringList headers;
  for (const Quantity& q : sampling.tables[0].quantities) headers << HeaderOf(q);
  EXPECT_EQ(headers, QStringList({"k", "t, мс", "U, В"}));
}

}  // namespace
