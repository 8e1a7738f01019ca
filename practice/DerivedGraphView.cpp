/*
 * Fits round axis ends to the largest coordinates of all series, has the shared graph frame drawn
 * for them, and turns each point into a pixel with the frame's origin and the scales the frame
 * leaves in the global labState. Each series then gets its line, its marks and its legend entry in
 * one colour. The returned pixels are the very ones drawn at, and the global scales are put back
 * on leaving.
 */
#include "practice/DerivedGraphView.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "plot/Canvas.h"
#include "plot/GraphFrame.h"
#include "state/LabState.h"

namespace {

// A round upper end of the axis above the largest value: 1, 2 or 5 times a power of ten.
float RoundUp(double value) {
  // The negated comparison sends NaN here along with zero and negatives, for which the logarithm
  // below has no use.
  if (!(value > 0)) return 1;
  // For 37 the power is 10 and the first multiple to reach the value is 50; for 0.3 it is 0.1 and
  // the end is 0.5.
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= value) return static_cast<float>(m * power);
  return static_cast<float>(10 * power);
}

// Keeps the state's scales, which every graph frame overwrites, as the last redraw left them.
class ScalesKept {
 public:
  // Restoring in the destructor covers leaving by an exception as well.
  ScalesKept() : x_(labState.scaleX), y_(labState.scaleY) {}
  ~ScalesKept() {
    labState.scaleX = x_;
    labState.scaleY = y_;
  }

 private:
  float x_, y_;
};

constexpr int kLegendLine = 14;

}  // namespace

Rgb DerivedLineColor(int index) {
  static const Rgb colors[] = {clBlue,
                               clRed,
                               clGreen,
                               MakeRgb(128, 0, 128),
                               MakeRgb(0, 128, 128),
                               MakeRgb(128, 128, 0),
                               clBlack,
                               MakeRgb(255, 128, 0)};
  // The ninth series starts again with the first colour; the index must not be negative.
  return colors[index % int(std::size(colors))];
}

DerivedPixels DrawDerivedGraph(Canvas& canvas, const DerivedGraph& graph,
                               const std::vector<DerivedSeries>& lines, const QStringList& names,
                               const QString& title, int width, int height) {
  const ScalesKept kept;
  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(0, 0, width, height);
  // Starting from 0 keeps the axes' origin at zero; without points both ends become 1.
  double xMax = 0, yMax = 0;
  for (const DerivedSeries& line : lines)
    for (const auto& [x, y] : line.points) {
      xMax = std::max(xMax, x);
      yMax = std::max(yMax, y);
    }
  const float xEnd = RoundUp(xMax), yEnd = RoundUp(yMax);
  // The legend below the frame, one line per series.
  const int legendHeight = kLegendLine * int(lines.size()) + 4;
  // Three series in a height of 300 take 46 pixels of legend and leave the frame's bottom at 254;
  // a low canvas still gets a frame of 40.
  const int frameBottom = std::max(40, height - legendHeight);
  const PlotFrame f =
      DrawGraphFrame(canvas, 0, 0, xEnd, yEnd, 0, 0, width - 1, frameBottom, xEnd * 0.25f,
                     yEnd * 0.25f, title, QCoreApplication::translate("Assignment", graph.xCaption),
                     QCoreApplication::translate("Assignment", graph.yCaption), 0, {});
  // To be read only after the frame is drawn, when they belong to these axes.
  const float sx = labState.scaleX, sy = labState.scaleY;
  DerivedPixels pixels;
  for (size_t i = 0; i < lines.size(); ++i) {
    canvas.SetPenColor(DerivedLineColor(int(i)));
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    // A series without points gets an empty list too, so that the index matches that of lines.
    std::vector<std::pair<int, int>>& at = pixels.points.emplace_back();
    for (const auto& [x, y] : lines[i].points)
      at.emplace_back(Trunc(f.originX + x * sx), Trunc(f.originY - y * sy));
    for (size_t k = 0; k < at.size(); ++k) {
      if (k == 0)
        canvas.MoveTo(at[k].first, at[k].second);
      else
        canvas.LineTo(at[k].first, at[k].second);
    }
    canvas.SetBrushColor(DerivedLineColor(int(i)));
    for (const auto& [px, py] : at) canvas.FillRect(px - 2, py - 2, px + 3, py + 3);
    // Legend: a short stroke of the colour, then the series' name.
    const int y = frameBottom + 4 + kLegendLine * int(i);
    canvas.FillRect(4, y + kLegendLine / 2 - 1, 24, y + kLegendLine / 2 + 1);
    // Text fills its box with the brush, so the background colour has to return before the name is
    // written.
    canvas.SetBrushColor(clBtnFace);
    canvas.SetFontColor(clBlack);
    canvas.TextOut(30, y, i < size_t(names.size()) ? names[qsizetype(i)] : QString());
  }
  return pixels;
}
