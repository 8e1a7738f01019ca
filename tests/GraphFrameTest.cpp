// The graph cell on the recording canvas: 6 px per character and 13 px per text line, so every
// coordinate below is worked out by hand from the cell (10, 53) - (410, 353):
//   plotLeft = 10 + 30 ("8.888") + 10 = 50, plotTop = 53 + 13 + 10 = 76,
//   plotRight = 410 - 6·len(xCaption) - 10, plotBottom = 353 - 13 - 10 = 330.

#include <gtest/gtest.h>

#include <vector>

#include "plot/GraphFrame.h"
#include "plot/RecordingCanvas.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

using Kind = RecordingCanvas::Kind;
using Op = RecordingCanvas::Op;

constexpr int kLeft = 10, kTop = 53, kRight = 410, kBottom = 353;

class GraphFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(QLatin1Char('.')); }
  void TearDown() override { SetDecimalSeparator(QChar()); }

  PlotFrame Draw(float xMin, float yMin, float xMax, float yMax, float xStep, float yStep,
                 int flags = 0, const QString& xCaption = QStringLiteral("t"),
                 const QString& title = QStringLiteral("Title"), Margins margins = {}) {
    return DrawGraphFrame(canvas, xMin, yMin, xMax, yMax, kLeft, kTop, kRight, kBottom, xStep,
                          yStep, title, xCaption, QStringLiteral("U"), flags, margins);
  }

  // Dotted grid lines: x of the vertical ones, y of the horizontal ones.
  std::vector<int> VerticalGrid() const {
    std::vector<int> xs;
    for (const Op& op : canvas.Lines())
      if (op.style == PenStyle::Dot && op.x1 == op.x2) xs.push_back(op.x1);
    return xs;
  }
  std::vector<int> HorizontalGrid() const {
    std::vector<int> ys;
    for (const Op& op : canvas.Lines())
      if (op.style == PenStyle::Dot && op.y1 == op.y2) ys.push_back(op.y1);
    return ys;
  }
  // Solid black strokes: the axes and their arrow heads.
  std::vector<Op> AxisLines() const {
    std::vector<Op> out;
    for (const Op& op : canvas.Lines())
      if (op.pen == clBlack && op.style == PenStyle::Solid) out.push_back(op);
    return out;
  }
  // Tick labels: black texts below the title's line.
  std::vector<Op> TickLabels() const {
    std::vector<Op> out;
    for (const Op& op : canvas.Texts())
      if (op.font == clBlack && op.y1 > kTop + 5) out.push_back(op);
    return out;
  }

  RecordingCanvas canvas;
};

TEST_F(GraphFrameTest, PlacesPlotAreaTitleBorderAndLeavesCanvasState) {
  // Wide title: "Title" is 30 px, centred over the 334 px wide plot area.
  const PlotFrame f = Draw(0, -1, 4, 1, 1, 0.5f);
  EXPECT_EQ(f.plotLeft, 50);
  EXPECT_EQ(f.plotTop, 76);
  EXPECT_EQ(f.originX, 50);
  EXPECT_EQ(f.originY, 203);  // trunc(330 - 1 * 127)
  EXPECT_FLOAT_EQ(labState.scaleX, 344.0f / 4);
  EXPECT_FLOAT_EQ(labState.scaleY, 254.0f / 2);

  const Op* title = canvas.FindText(QStringLiteral("Title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, 50 + (344 - 30) / 2);
  EXPECT_EQ(title->y1, 58);
  EXPECT_EQ(title->font, clBlack);
  EXPECT_EQ(title->brush, clBtnFace);

  const auto fills = canvas.OfKind(Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].brush, clWhite);
  EXPECT_EQ(std::vector<int>({fills[0].x1, fills[0].y1, fills[0].x2, fills[0].y2}),
            std::vector<int>({50, 76, 394, 330}));

  // The border is the last thing drawn, solid silver, exactly on the cell.
  const auto lines = canvas.Lines();
  ASSERT_GE(lines.size(), 4u);
  const std::vector<std::vector<int>> border = {
      {10, 53, 410, 53}, {410, 53, 410, 353}, {410, 353, 10, 353}, {10, 353, 10, 53}};
  for (size_t i = 0; i < 4; ++i) {
    const Op& op = lines[lines.size() - 4 + i];
    EXPECT_EQ(std::vector<int>({op.x1, op.y1, op.x2, op.y2}), border[i]) << i;
    EXPECT_EQ(op.pen, clSilver);
    EXPECT_EQ(op.style, PenStyle::Solid);
  }

  EXPECT_EQ(canvas.PenColor(), clSilver);
  EXPECT_EQ(canvas.GetPenStyle(), PenStyle::Solid);
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.BrushColor(), clBtnFace);
  EXPECT_EQ(canvas.FontColor(), clRed);
}

TEST_F(GraphFrameTest, SymmetricRangeCentresYAxisAndLabelsEveryQuarter) {
  const PlotFrame f = Draw(-0.5f, -1, 0.5f, 1, 0.25f, 0);
  EXPECT_EQ(f.originX, 222);  // 50 + 0.5 * 344
  EXPECT_EQ(VerticalGrid(), std::vector<int>({50, 136, 222, 308, 394}));

  // Each label centred under its line, in black on the button face, 5 px below the plot.
  const auto labels = TickLabels();
  const std::vector<QString> texts = {"-0.5", "-0.25", "0", "0.25", "0.5"};
  const std::vector<int> xs = {50 - 12, 136 - 15, 222 - 3, 308 - 12, 394 - 9};
  ASSERT_EQ(labels.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(labels[i].text, texts[i]);
    EXPECT_EQ(labels[i].x1, xs[i]) << texts[i].toStdString();
    EXPECT_EQ(labels[i].y1, 335);
    EXPECT_EQ(labels[i].brush, clBtnFace);
  }

  // The y axis stands in the middle with its arrow at the top; the caption stays at the
  // plot's left edge on the title's line.
  const auto axes = AxisLines();
  const std::vector<std::vector<int>> yArrow = {
      {222, 330, 222, 76}, {222, 76, 219, 86}, {222, 76, 225, 86}};
  int found = 0;
  for (const Op& op : axes)
    for (const auto& want : yArrow)
      if (std::vector<int>({op.x1, op.y1, op.x2, op.y2}) == want) ++found;
  EXPECT_EQ(found, 3);
  const Op* yCaption = canvas.FindText(QStringLiteral("U"));
  ASSERT_NE(yCaption, nullptr);
  EXPECT_EQ(yCaption->x1, 50);
  EXPECT_EQ(yCaption->y1, 58);
  EXPECT_EQ(yCaption->font, clRed);
}

TEST_F(GraphFrameTest, AxesAtZeroEdgesAndCaptionPlacement) {
  const PlotFrame f = Draw(0, 0, 2, 4, 0, 0);
  EXPECT_EQ(f.originX, 50);
  EXPECT_EQ(f.originY, 330);

  const auto axes = AxisLines();
  std::vector<std::vector<int>> got;
  for (const Op& op : axes) got.push_back({op.x1, op.y1, op.x2, op.y2, op.penWidth});
  const std::vector<std::vector<int>> want = {
      // x axis along the bottom edge, head 10 px back and 3 px to each side
      {50, 330, 394, 330, 1},
      {394, 330, 384, 327, 1},
      {394, 330, 384, 333, 1},
      // y axis along the left edge
      {50, 330, 50, 76, 1},
      {50, 76, 47, 86, 1},
      {50, 76, 53, 86, 1}};
  EXPECT_EQ(got, want);

  const Op* xCaption = canvas.FindText(QStringLiteral("t"));
  ASSERT_NE(xCaption, nullptr);
  EXPECT_EQ(xCaption->x1, 399);
  EXPECT_EQ(xCaption->y1, 317);
  EXPECT_EQ(xCaption->font, clRed);
  EXPECT_EQ(xCaption->brush, clBtnFace);
}

TEST_F(GraphFrameTest, RangesWithoutZeroDrawNeitherAxisNorCaption) {
  // y 0.5 … 2: 0 lies below the plot area.
  PlotFrame f = Draw(-1, 0.5f, 1, 2, 0, 0);
  EXPECT_EQ(f.originY, 330 + 84);  // trunc(330 + 0.5 * 254 / 1.5)
  EXPECT_GT(f.originY, 330);
  EXPECT_EQ(canvas.FindText(QStringLiteral("t")), nullptr);
  for (const Op& op : AxisLines()) EXPECT_NE(op.y1, op.y2) << "no horizontal axis line";

  // x 1 … 3: 0 lies left of the plot area.
  canvas.Clear();
  f = Draw(1, -1, 3, 1, 0, 0);
  EXPECT_EQ(f.originX, 50 - 172);
  EXPECT_EQ(canvas.FindText(QStringLiteral("U")), nullptr);
  for (const Op& op : AxisLines()) EXPECT_NE(op.x1, op.x2) << "no vertical axis line";
  EXPECT_NE(canvas.FindText(QStringLiteral("t")), nullptr);
}

TEST_F(GraphFrameTest, GridValuesAreARunningSingleSum) {
  struct Case {
    const char* name;
    float step;
    size_t lines;
  };
  // 0.1 summed ten times in floats overshoots 1; quarters and sixteenths are exact.
  for (const Case& c :
       {Case{"tenths", 0.1f, 10}, Case{"quarters", 0.25f, 5}, Case{"sixteenths", 0.0625f, 17}}) {
    canvas.Clear();
    Draw(0, 0, 1, 1, c.step, c.step);
    const auto xs = VerticalGrid();
    const auto ys = HorizontalGrid();
    EXPECT_EQ(xs.size(), c.lines) << c.name;
    EXPECT_EQ(ys.size(), c.lines) << c.name;
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(xs.front(), 50) << c.name;
    EXPECT_EQ(xs.back() == 394, c.lines != 10) << c.name;
  }
  // The tenths: the ninth line at 0.90000004 * 344 and no line at the right edge.
  canvas.Clear();
  Draw(0, 0, 1, 1, 0.1f, 0);
  EXPECT_EQ(VerticalGrid().back(), 50 + 309);
  EXPECT_NE(canvas.FindText(QStringLiteral("0.9")), nullptr);
  EXPECT_EQ(canvas.FindText(QStringLiteral("1")), nullptr);
}

TEST_F(GraphFrameTest, FourPiRangeLabelsAtHalfPiSteps) {
  Draw(0, -2, 12.566371f, 2, 1.5707964f, 0.5f, 0, QStringLiteral("wt, рад"));
  std::vector<QString> xLabels;
  for (const Op& op : TickLabels())
    if (op.y1 == 335) xLabels.push_back(op.text);
  const std::vector<QString> want = {"0",     "1.57",  "3.14",  "4.71", "6.285",
                                     "7.855", "9.425", "10.99", "12.56"};
  EXPECT_EQ(xLabels, want);
  EXPECT_EQ(VerticalGrid().size(), 9u);
}

TEST_F(GraphFrameTest, YLabelsEndLeftOfPlotAndNegativesLoseTheirLastDigit) {
  // y -0.375 … 0.125 in eighths: the 254 px plot has 508 px per volt.
  Draw(0, -0.375f, 1, 0.125f, 0, 0.125f);
  const auto labels = TickLabels();
  std::vector<QString> texts;
  for (const Op& op : labels) texts.push_back(op.text);
  EXPECT_EQ(texts, std::vector<QString>({"-0.37", "-0.25", "-0.12", "0", "0.125"}));
  for (const Op& op : labels) {
    EXPECT_EQ(op.x1 + 6 * op.text.size(), 45) << op.text.toStdString();
  }
  // originY = trunc(330 - 0.375 * 508) = trunc(139.5) = 139, and the lines at -0.375, -0.125
  // and 0.125 fall on half pixels too (329.5, 202.5, 75.5): truncation, not rounding, puts
  // them on the row above. A label sits 6 px above its line.
  EXPECT_EQ(HorizontalGrid(), std::vector<int>({329, 266, 202, 139, 75}));
  EXPECT_EQ(labels[3].y1, 139 - 6);
  EXPECT_EQ(labels[0].y1, 323);
}

TEST_F(GraphFrameTest, OptionFlagsSuppressAxesAndLabelsButNotCaptionsOrGrid) {
  struct Case {
    int flags;
    bool xAxis, yAxis, xLabels, yLabels;
  };
  for (const Case& c : {Case{0, true, true, true, true}, Case{1, true, false, true, true},
                        Case{2, false, true, true, true}, Case{4, true, true, true, false},
                        Case{8, true, true, false, true}, Case{15, false, false, false, false}}) {
    canvas.Clear();
    Draw(-1, -1, 1, 1, 0.5f, 0.5f, c.flags);
    bool xAxis = false, yAxis = false, xLabels = false, yLabels = false;
    for (const Op& op : AxisLines()) {
      if (op.y1 == op.y2) xAxis = true;
      if (op.x1 == op.x2) yAxis = true;
    }
    for (const Op& op : TickLabels()) {
      if (op.y1 == 335)
        xLabels = true;
      else
        yLabels = true;
    }
    EXPECT_EQ(xAxis, c.xAxis) << c.flags;
    EXPECT_EQ(yAxis, c.yAxis) << c.flags;
    EXPECT_EQ(xLabels, c.xLabels) << c.flags;
    EXPECT_EQ(yLabels, c.yLabels) << c.flags;
    EXPECT_EQ(VerticalGrid().size(), 5u) << c.flags;
    EXPECT_EQ(HorizontalGrid().size(), 5u) << c.flags;
    EXPECT_NE(canvas.FindText(QStringLiteral("t")), nullptr) << c.flags;
    EXPECT_NE(canvas.FindText(QStringLiteral("U")), nullptr) << c.flags;
  }
}

TEST_F(GraphFrameTest, ZeroStepsDrawNoGridNoLabelsButAxes) {
  Draw(-1, -1, 1, 1, 0, 0);
  EXPECT_TRUE(VerticalGrid().empty());
  EXPECT_TRUE(HorizontalGrid().empty());
  EXPECT_TRUE(TickLabels().empty());
  EXPECT_EQ(AxisLines().size(), 6u);
}

TEST_F(GraphFrameTest, EmptyXCaptionWidensPlotToTheCellEdge) {
  const PlotFrame f = Draw(0, 0, 1, 1, 0, 0, 0, QString());
  EXPECT_FLOAT_EQ(labState.scaleX, 350.0f);  // plotRight = 410 - 10
  const auto fills = canvas.OfKind(Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].x2, 400);
  EXPECT_EQ(f.plotLeft, 50);
}

TEST_F(GraphFrameTest, MarginsAndAWideTitle) {
  // 70 characters of title (420 px) over a 304 px plot start left of plotLeft.
  const QString title(70, QLatin1Char('x'));
  const PlotFrame f = Draw(0, 0, 1, 1, 0, 0, 0, QStringLiteral("t"), title, {20, 7, 20, 4});
  EXPECT_EQ(f.plotLeft, 70);
  EXPECT_EQ(f.plotTop, 83);
  const auto fills = canvas.OfKind(Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(std::vector<int>({fills[0].x1, fills[0].y1, fills[0].x2, fills[0].y2}),
            std::vector<int>({70, 83, 374, 326}));
  const Op* t = canvas.FindText(title);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x1, 70 + (304 - 420) / 2);
  EXPECT_LT(t->x1, f.plotLeft);
}

TEST_F(GraphFrameTest, StepsThatCannotAdvanceEndTheGrid) {
  // A negative step, or one too small to change the running sum, draws the first line only
  // instead of looping for ever.
  Draw(0, 0, 1, 1, -0.25f, 0);
  EXPECT_EQ(VerticalGrid().size(), 1u);
  canvas.Clear();
  Draw(0, 1000, 1, 1001, 0, 1e-6f);
  EXPECT_EQ(HorizontalGrid().size(), 1u);
}

TEST(FormatTickValueTest, NearestFiveThousandth) {
  SetDecimalSeparator(QLatin1Char('.'));
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.123f, "0.125"},      {0.004f, "0.005"},     {0.001f, "0"},
      {2.0f / 3, "0.665"},    {99.999f, "100"},      {-0.123f, "-0.125"},
      {-1.375f, "-1.375"},    {-0.009f, "-0.01"},    {0, "0"},
      {-0.0004f, "0"},        {0.5f, "0.5"},         {0.0625f, "0.065"},
      {1.5707964f, "1.57"},   {6.2831855f, "6.285"}, {10.995575f, "10.995"},
      {12.566371f, "12.565"}, {0.3f, "0.3"},         {480, "480"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTickValue(c.value), QString(c.text)) << c.value;

  SetDecimalSeparator(QLatin1Char(','));
  EXPECT_EQ(FormatTickValue(0.123f), QStringLiteral("0,125"));
  EXPECT_EQ(FormatTickValue(-1.375f), QStringLiteral("-1,375"));
  SetDecimalSeparator(QChar());
}

}  // namespace
