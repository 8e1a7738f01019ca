#include "plot/GraphFrame.h"

#include "plot/FrameLog.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

// Tick labels keep at most this many characters, whatever FormatTickValue gives.
constexpr int kTickLabelLength = 5;

// The next grid value: a running single-precision sum, so that the grid matches the values
// the displays step through. Returns false when the grid cannot go on: a step that is not
// positive, or one too small to move the sum, would otherwise never end the loop.
bool NextGridValue(float& g, float step) {
  const float next = static_cast<float>(static_cast<double>(g) + step);
  if (!(next > g)) return false;
  g = next;
  return true;
}

}  // namespace

PlotFrame DrawGraphFrame(Canvas& canvas, float xMin, float yMin, float xMax, float yMax,
                         int cellLeft, int cellTop, int cellRight, int cellBottom, float xStep,
                         float yStep, const QString& title, const QString& xCaption,
                         const QString& yCaption, int flags, Margins margins) {
  const int wNum = canvas.TextWidth(QStringLiteral("8.888"));
  const int hTitle = canvas.TextHeight(yCaption + title);
  const int wXCap = canvas.TextWidth(xCaption);
  const int hNum = canvas.TextHeight(QStringLiteral("8"));

  PlotFrame frame;
  frame.plotLeft = cellLeft + wNum + margins.left + 10;
  frame.plotTop = cellTop + hTitle + margins.top + 10;
  const int plotRight = cellRight - wXCap - margins.right - 10;
  const int plotBottom = cellBottom - hNum - margins.bottom - 10;

  canvas.SetFontColor(clBlack);
  canvas.SetBrushColor(clBtnFace);
  canvas.TextOut(frame.plotLeft + (plotRight - frame.plotLeft - canvas.TextWidth(title)) / 2,
                 cellTop + 5, title);

  canvas.SetBrushColor(clWhite);
  canvas.FillRect(frame.plotLeft, frame.plotTop, plotRight, plotBottom);

  const float scaleX = static_cast<float>(static_cast<double>(plotRight - frame.plotLeft) /
                                          (static_cast<double>(xMax) - xMin));
  const float scaleY = static_cast<float>(static_cast<double>(plotBottom - frame.plotTop) /
                                          (static_cast<double>(yMax) - yMin));
  labState.scaleX = scaleX;
  labState.scaleY = scaleY;

  canvas.SetBrushColor(clBtnFace);
  canvas.SetPenColor(clSilver);
  canvas.SetPenStyle(PenStyle::Dot);
  canvas.SetPenWidth(1);
  frame.originX = Trunc(frame.plotLeft - static_cast<double>(xMin) * scaleX);
  frame.originY = Trunc(plotBottom + static_cast<double>(yMin) * scaleY);

  if (xStep != 0) {
    float g = xMin;
    while (g <= xMax) {
      const double x = frame.originX + static_cast<double>(g) * scaleX;
      canvas.MoveTo(Trunc(x), frame.plotTop);
      canvas.LineTo(Trunc(x), plotBottom);
      if (!(flags & kNoXLabels)) {
        const QString s = canvas.TickLabel(g).left(kTickLabelLength);
        canvas.TextOut(Trunc(x - canvas.TextWidth(s) / 2), plotBottom + 5, s);
      }
      if (!NextGridValue(g, xStep)) break;
    }
  }

  if (yStep != 0) {
    float g = yMin;
    while (g <= yMax) {
      const double y = frame.originY - static_cast<double>(g) * scaleY;
      canvas.MoveTo(frame.plotLeft, Trunc(y));
      canvas.LineTo(plotRight, Trunc(y));
      if (!(flags & kNoYLabels)) {
        const QString s = canvas.TickLabel(g).left(kTickLabelLength);
        canvas.TextOut(frame.plotLeft - 5 - canvas.TextWidth(s),
                       Trunc(y - canvas.TextHeight(s) / 2), s);
      }
      if (!NextGridValue(g, yStep)) break;
    }
  }

  canvas.SetPenColor(clBlack);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetFontColor(clRed);

  if (yMin <= 0 && 0 <= yMax) {
    if (!(flags & kNoXAxis)) DrawArrowX(canvas, frame.plotLeft, frame.originY, plotRight);
    canvas.TextOut(plotRight + 5, frame.originY - canvas.TextHeight(xCaption), xCaption);
  }
  if (xMin <= 0 && 0 <= xMax) {
    if (!(flags & kNoYAxis)) DrawArrowY(canvas, frame.originX, plotBottom, frame.plotTop);
    // On the title's line at the plot's left edge, wherever the axis itself stands.
    canvas.TextOut(frame.plotLeft, cellTop + 5, yCaption);
  }

  canvas.SetPenColor(clSilver);
  canvas.MoveTo(cellLeft, cellTop);
  canvas.LineTo(cellRight, cellTop);
  canvas.LineTo(cellRight, cellBottom);
  canvas.LineTo(cellLeft, cellBottom);
  canvas.LineTo(cellLeft, cellTop);

  if (FrameLog* log = canvas.GetFrameLog())
    log->Add({QRect(QPoint(cellLeft, cellTop), QPoint(cellRight, cellBottom)),
              QRect(QPoint(frame.plotLeft, frame.plotTop), QPoint(plotRight, plotBottom)),
              frame.originX, frame.originY, scaleX, scaleY, xMin, yMin, xMax, yMax, title, xCaption,
              yCaption});
  return frame;
}

void DrawArrowX(Canvas& canvas, int x1, int y, int x2) {
  canvas.SetPenWidth(1);
  canvas.MoveTo(x1, y);
  canvas.LineTo(x2, y);
  canvas.LineTo(x2 - 10, y - 3);
  canvas.MoveTo(x2, y);
  canvas.LineTo(x2 - 10, y + 3);
}

void DrawArrowY(Canvas& canvas, int x, int y1, int y2) {
  canvas.MoveTo(x, y1);
  canvas.LineTo(x, y2);
  canvas.LineTo(x - 3, y2 + 10);
  canvas.MoveTo(x, y2);
  canvas.LineTo(x + 3, y2 + 10);
}

QString FormatTickValue(float value) {
  // The label shows the value to the nearest 0.005: take it to three decimals, then move the
  // third decimal (a digit of the magnitude) to 0 or 5.
  QString threeDecimals = Format0Hash3(value);
  threeDecimals.replace(DecimalSeparator(), QLatin1Char('.'));
  float v = static_cast<float>(threeDecimals.toDouble());

  const QString fixed = FormatDecimals(value, 3, false);
  const int d = fixed.back().digitValue();
  // Nudge by the third decimal: 1 and 6 down by 0.001, 2 and 7 down by 0.002, 3 and 8 up by
  // 0.002, 4 and 9 up by 0.001 (for the magnitude).
  static constexpr double kNudge[10] = {0, -0.001, -0.002, 0.002, 0.001,
                                        0, -0.001, -0.002, 0.002, 0.001};
  const double delta = d >= 0 && d <= 9 ? kNudge[d] : 0;
  if (delta != 0) v = static_cast<float>(v > 0 ? v + delta : v - delta);
  const QString label = Format0Hash3(v);
  return label;
}
