// Work 5: products, coefficient boxes, ranges and the two spectra, read back from what is drawn.

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <string>
#include <vector>

#include "plot/RecordingCanvas.h"
#include "state/CellLayout.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "works/fourier/FourierModel.h"
#include "works/fourier/FourierSeriesLab.h"

namespace {

constexpr double kPi = 3.141592653589793;
using Kind = RecordingCanvas::Kind;

// Texts in one readable line for the failure messages.
std::string Joined(const QStringList& texts) {
  return texts.join(QStringLiteral(" | ")).toStdString();
}

struct PlotArea {
  int left, top, right, bottom;
};

// A line of one of the two spectra: its column, the axis row and the row of its dot.
struct Bar {
  int x, originY, tipY;
};

struct SpectrumPicture {
  std::vector<RecordingCanvas::Op> ops;
  std::vector<PlotArea> plots;  // signal, cosine products, sine products, amplitude, phase
  std::vector<Bar> bars;        // 16 amplitude bars, then 16 phase bars

  // Tick labels of the y axis of a cell, bottom to top: the texts that end 5 px left of its
  // plot area (6 px per character on the recording canvas).
  QStringList YLabels(size_t cell) const {
    QStringList labels;
    const PlotArea& p = plots.at(cell);
    for (const auto& op : ops)
      if (op.kind == Kind::TextOut && op.x1 + 6 * op.text.size() == p.left - 5 &&
          op.y1 >= p.top - 13 && op.y1 <= p.bottom)
        labels << op.text;
    return labels;
  }

  // One pixel of a cell in the units of its y range, which spans the given width.
  double Pixel(size_t cell, double rangeWidth) const {
    const PlotArea& p = plots.at(cell);
    return rangeWidth / (p.bottom - p.top);
  }
  double Value(const Bar& bar, size_t cell, double rangeWidth) const {
    return (bar.originY - bar.tipY) * Pixel(cell, rangeWidth);
  }
};

class SpectrumLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    Reset();
    SetDecimalSeparator(QChar('.'));
  }
  void TearDown() override {
    labState = saved_;
    SetDecimalSeparator(QChar());
  }

  static void Reset() {
    SetWork5Defaults(labState);
    ApplyLabEntry(labState, 5, 0);  // the meander
    labState.panelShown = 0;
    // The layout of a 1024 x 768 client area for the 1 x 4 grid.
    labState.cellWidth = 1004;
    labState.cellHeight = 168;
  }

  static SpectrumPicture Draw() {
    RecordingCanvas canvas(1024, 768);
    DrawSpectrumLab(canvas);
    SpectrumPicture p;
    p.ops = canvas.Ops();
    int axisY = 0;
    for (const auto& op : p.ops) {
      if (op.kind == Kind::FillRect && op.brush == clWhite)
        p.plots.push_back({op.x1, op.y1, op.x2, op.y2});
      if (op.kind == Kind::MoveTo && op.pen == clBlue) axisY = op.y1;
      if (op.kind == Kind::LineTo && op.pen == clBlue && op.penWidth == 5)
        p.bars.push_back({op.x2, axisY, op.y2});
    }
    EXPECT_EQ(p.plots.size(), 5u);
    EXPECT_EQ(p.bars.size(), 32u);
    return p;
  }

 private:
  LabState saved_;
};

TEST(PhaseAngleTest, QuadrantsAndSmallParts) {
  const float pi = 3.1415927f, halfPi = 1.5707964f;
  struct Case {
    float a, b, phase;
  };
  const Case cases[] = {
      {-1, 0, -pi},  // never +pi
      {0, 2, halfPi},
      {0, -2, -halfPi},
      {0.0005f, -0.0009f, 0},  // both below the noise floor
      {1, 1, pi / 4},
      {-1, -1, -3 * pi / 4},
      {-1, 1, 3 * pi / 4},
      {1, -1, -pi / 4},
      {0.001f, 0, 0},  // 0.001 itself is not small
      {-0.001f, 0, -pi},
      {0, 0.001f, halfPi},
      {0.0009f, -0.001f, -halfPi},
      {-2, 0.0009f, -pi},  // a small sine part counts as none
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PhaseAngle(c.a, c.b), c.phase, 1e-6) << "a " << c.a << " b " << c.b;
}

// The meander's coefficients come from single-precision sample times: the samples nearest the
// jumps at -0.25 and 0.25 fall on different sides, which leaves sine parts of about 0.002.
TEST_F(SpectrumLabTest, MeanderValueBoxes) {
  struct Case {
    int k;
    const char* a;
    const char* b;
    double amplitude;  // of harmonic k
  };
  const Case cases[] = {
      {1, "a1 = 0.636", "b1 = 0.001", 2 / kPi},
      {2, "a2 = 0", "b2 = 0", 0},
      {3, "a3 = -0.212", "b3 = -0.001", 2 / (3 * kPi)},
  };
  for (const Case& c : cases) {
    labState.spectrumStep = c.k;
    const SpectrumPicture p = Draw();
    ASSERT_EQ(p.bars.size(), 32u);
    QStringList boxes;
    for (const auto& op : p.ops)
      if (op.kind == Kind::TextOut && op.font == clBlue) boxes << op.text;
    EXPECT_EQ(Joined(boxes), Joined({c.a, c.b})) << "k " << c.k;
    // Harmonics above k are not computed yet: no bar and phase 0.
    for (int j = 1; j <= 15; ++j) {
      const double expected = j == c.k ? c.amplitude : j < c.k && j % 2 ? 2 / (kPi * j) : 0;
      EXPECT_NEAR(p.Value(p.bars[j], 3, 1), expected, 1.5 * p.Pixel(3, 1))
          << "k " << c.k << " j " << j;
      if (j > c.k) {
        EXPECT_EQ(p.bars[16 + j].tipY, p.bars[16 + j].originY) << "phase " << j;
      }
    }
  }
}

TEST_F(SpectrumLabTest, ValueBoxSitsAboveTheRightEndOfItsCell) {
  const SpectrumPicture p = Draw();
  ASSERT_EQ(p.plots.size(), 5u);
  std::vector<RecordingCanvas::Op> boxes, texts;
  for (const auto& op : p.ops) {
    if (op.kind == Kind::Rectangle) boxes.push_back(op);
    if (op.kind == Kind::TextOut && op.font == clBlue) texts.push_back(op);
  }
  ASSERT_EQ(boxes.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);
  const Rgb boxColour = MakeRgb(248, 245, 247);
  for (size_t i = 0; i < 2; ++i) {
    const int x0 = 10 + 1004 - 70;
    const int plotTop = p.plots[1 + i].top;
    const int width = 6 * texts[i].text.size();
    EXPECT_EQ(texts[i].x1, x0);
    EXPECT_EQ(texts[i].y1, plotTop - 18);
    EXPECT_EQ(texts[i].brush, boxColour);
    EXPECT_EQ(boxes[i].x1, x0 - 4);
    EXPECT_EQ(boxes[i].y1, plotTop - 20);
    EXPECT_EQ(boxes[i].x2, x0 + width + 6);
    EXPECT_EQ(boxes[i].y2, plotTop - 16 + 13);
    EXPECT_EQ(boxes[i].pen, clRed);
    EXPECT_EQ(boxes[i].brush, boxColour);
  }
}

// The y ranges of the signal cell and of the two product cells, seen in their tick labels.
TEST_F(SpectrumLabTest, RangesByKind) {
  struct Case {
    const char* name;
    int code;
    void (*set)(LabState&);
    QStringList signal, products;
  };
  const Case cases[] = {
      {"meander defaults widened to -1 … 1",
       41,
       [](LabState&) {},
       {"-1", "-0.5", "0", "0.5", "1"},
       {"-1", "-0.5", "0", "0.5", "1"}},
      {"positive offset mirrors the top",
       41,
       [](LabState& s) { s.U041 = 1; },
       {"-1", "-0.37", "0.25", "0.875", "1.5"},
       {"-1.5", "-0.75", "0", "0.75", "1.5"}},
      {"sinc defaults",
       45,
       [](LabState&) {},
       {"-1", "-0.5", "0", "0.5", "1"},
       {"-1", "-0.5", "0", "0.5", "1"}},
      {"sinc reaching higher than below",
       45,
       [](LabState& s) { s.E45 = 2; },
       {"-1", "-0.25", "0.5", "1.25", "2"},
       {"-2", "-1", "0", "1", "2"}},
      {"sinc reaching lower than above",
       45,
       [](LabState& s) { s.U045 = -1.5f; },
       {"-1.75", "-1.06", "-0.37", "0.315", "1"},
       {"-1.75", "-0.87", "0", "0.875", "1.75"}},
      {"AM depth 0.5",
       46,
       [](LabState&) {},
       {"-1.5", "-0.75", "0", "0.75", "1.5"},
       {"-1.5", "-0.75", "0", "0.75", "1.5"}},
  };
  for (const Case& c : cases) {
    Reset();
    labState.signalCode = c.code;
    c.set(labState);
    const SpectrumPicture p = Draw();
    ASSERT_EQ(p.plots.size(), 5u);
    EXPECT_EQ(Joined(p.YLabels(0)), Joined(c.signal)) << c.name;
    EXPECT_EQ(Joined(p.YLabels(1)), Joined(c.products)) << c.name;
    EXPECT_EQ(Joined(p.YLabels(2)), Joined(c.products)) << c.name;
  }
}

TEST_F(SpectrumLabTest, NegativeMeanIsDrawnDownwards) {
  labState.U041 = -0.5f;  // the meander between -1 and 0
  const SpectrumPicture p = Draw();
  ASSERT_EQ(p.bars.size(), 32u);
  // Amplitude range -0.5 … 1.
  EXPECT_EQ(p.YLabels(3).first(), QStringLiteral("-0.5"));
  EXPECT_GT(p.bars[0].tipY, p.bars[0].originY);
  EXPECT_NEAR(p.Value(p.bars[0], 3, 1.5), -0.5, 1.5 * p.Pixel(3, 1.5));
  EXPECT_NEAR(p.Value(p.bars[1], 3, 1.5), 2 / kPi, 1.5 * p.Pixel(3, 1.5));
  // The phase of the mean is always 0.
  EXPECT_EQ(p.bars[16].tipY, p.bars[16].originY);
}

TEST_F(SpectrumLabTest, AllFifteenHarmonicsOfTheMeander) {
  labState.spectrumStep = 15;
  const SpectrumPicture p = Draw();
  ASSERT_EQ(p.bars.size(), 32u);
  const PlotArea& amplitudeCell = p.plots[3];
  const double column = (amplitudeCell.right - amplitudeCell.left) / 16.0;
  const double amplitudeTolerance = 1.5 * p.Pixel(3, 1);
  const double phaseTolerance = 1.5 * p.Pixel(4, 2 * kPi) + 0.01;
  for (int j = 0; j <= 15; ++j) {
    EXPECT_NEAR(p.bars[j].x - p.bars[0].x, j * column, 1) << "bar " << j;
    const double amplitude = j % 2 ? 2 / (kPi * j) : 0;
    EXPECT_NEAR(p.Value(p.bars[j], 3, 1), amplitude, amplitudeTolerance) << "amplitude " << j;
    // Phase 0 where the cosine part is positive, about -pi or pi where it is negative.
    const double phase = p.Value(p.bars[16 + j], 4, 2 * kPi);
    if (j % 4 == 3) {
      EXPECT_NEAR(std::fabs(phase), kPi, phaseTolerance) << "phase " << j;
    } else {
      EXPECT_NEAR(phase, 0, phaseTolerance) << "phase " << j;
    }
  }
  EXPECT_NEAR(p.Value(p.bars[16 + 3], 4, 2 * kPi), -kPi, phaseTolerance);
}

// The model alone: no canvas, texts 6 px per character, and a state of its own while the lab
// state holds nothing open.
class SpectrumModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    SetWork5Defaults(state);
    ApplyLabEntry(state, 5, 0);  // the meander
  }
  void TearDown() override { labState = saved_; }

  SpectrumData Compute() const {
    return ComputeSpectrum(state, LayOutCells(1024, 768, 0, 1, 4),
                           [](const QString& text) { return 6 * int(text.size()); });
  }

  LabState state;

 private:
  LabState saved_;
};

// The meander's coefficients up to k = 3, with the sine parts the single-precision sample times
// leave (between 0.001 and 0.002 in magnitude, so not cut to 0).
TEST_F(SpectrumModelTest, MeanderUpToTheStep) {
  state.spectrumStep = 3;
  const SpectrumData d = Compute();
  EXPECT_EQ(d.step, 3);
  EXPECT_EQ(d.computedUpTo, 3);
  EXPECT_NEAR(d.a[1], 2 / kPi, 0.001);
  EXPECT_EQ(d.a[2], 0.0f);
  EXPECT_NEAR(d.a[3], -2 / (3 * kPi), 0.001);
  EXPECT_GE(d.b[1], 0.001f);
  EXPECT_LT(d.b[1], 0.002f);
  EXPECT_EQ(d.b[2], 0.0f);
  EXPECT_LE(d.b[3], -0.001f);
  EXPECT_GT(d.b[3], -0.002f);
  EXPECT_EQ(d.shownA, d.a[3]);
  EXPECT_EQ(d.shownB, d.b[3]);
  for (int j = 4; j <= 15; ++j) {
    EXPECT_EQ(d.a[j], 0.0f) << j;
    EXPECT_EQ(d.amplitude[j], 0.0f) << j;
    EXPECT_EQ(d.phase[j], 0.0f) << j;
  }
  EXPECT_FLOAT_EQ(d.amplitude[1], std::hypot(d.a[1], d.b[1]));
  EXPECT_EQ(d.phase[1], PhaseAngle(d.a[1], d.b[1]));
  EXPECT_NEAR(d.phase[3], -kPi, 0.01);
  // The columns: 10 … 1014 less "8.888" and "t, мс" with 10 px each, 924 px over one period.
  EXPECT_NEAR(double(d.signal.x.size()), 925, 1);
  EXPECT_EQ(d.signal.x.front(), -0.5f);
  EXPECT_EQ(d.unitSine.size(), d.signal.x.size());
  EXPECT_EQ(d.cosineProducts.size(), d.signal.x.size());
  EXPECT_NEAR(d.c0, 0, 0.005);
  EXPECT_EQ(d.amplitude[0], d.c0);
  EXPECT_EQ(d.boxLeft, 10 + 1004 - 70);
}

// The step bar keeps k within 1 … 15; a k outside computes what it can and shows 0 in the boxes.
TEST_F(SpectrumModelTest, StepsOutsideTheBar) {
  struct Case {
    int k, computedUpTo;
  };
  for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1, 1}, Case{15, 15}, Case{16, 15}}) {
    state.spectrumStep = c.k;
    const SpectrumData d = Compute();
    EXPECT_EQ(d.computedUpTo, c.computedUpTo) << c.k;
    const bool shown = c.k >= 1 && c.k <= 15;
    EXPECT_EQ(d.shownA, shown ? d.a[c.k] : 0.0f) << c.k;
    EXPECT_EQ(d.a[1] != 0, c.computedUpTo >= 1) << c.k;
  }
}

// A negative offset: the mean keeps its sign, A_0 points down and the amplitude range reaches it.
TEST_F(SpectrumModelTest, NegativeMean) {
  state.U041 = -0.5f;
  const SpectrumData d = Compute();
  EXPECT_NEAR(d.c0, -0.5, 0.005);
  EXPECT_EQ(d.amplitudeCell.yMin, d.c0);
  EXPECT_EQ(d.amplitudeCell.yMax, 1);
  EXPECT_EQ(d.phase[0], 0);
  // The meander between -1 and 0: the signal cell's range is -1 … 1 already, the product cells'
  // range mirrors its bottom.
  EXPECT_EQ(d.signalCell.yMin, -1);
  EXPECT_EQ(d.cosineCell.yMax, 1);
}

// The model reads its state argument, not the lab state, and gives the same numbers as the
// display computes from the lab state.
TEST_F(SpectrumModelTest, ReadsOnlyItsArguments) {
  state.signalCode = 45;
  state.spectrumStep = 15;
  const SpectrumData alone = Compute();
  labState = state;
  const SpectrumData withLabState = Compute();
  EXPECT_EQ(alone.signal.y, withLabState.signal.y);
  EXPECT_EQ(alone.a, withLabState.a);
  EXPECT_EQ(alone.b, withLabState.b);
  EXPECT_GT(alone.amplitude[1], 0.01f);
}

// A cell narrower than its labels has no positive x scale: the pixel walks must still end.
TEST_F(SpectrumLabTest, NarrowCellStillFinishes) {
  labState.cellWidth = 40;
  labState.spectrumStep = 15;
  const SpectrumPicture p = Draw();
  EXPECT_EQ(p.plots.size(), 5u);
  EXPECT_LT(labState.scaleX, 0);
}

}  // namespace
