#pragma once
// One graph cell: title, white plot area, dotted grid with tick labels, axes with arrows and
// red captions, and a silver border. Writes scaleX and scaleY of the lab state.

#include <QString>

#include "plot/Canvas.h"

struct PlotFrame {
  int plotLeft = 0;
  int plotTop = 0;
  int originX = 0;  // pixel of x = 0: trunc(plotLeft - xMin * scaleX)
  int originY = 0;  // pixel of y = 0: trunc(plotBottom + yMin * scaleY)
};

struct Margins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Option bits of DrawGraphFrame.
enum GraphFlags : int {
  kNoYAxis = 1,
  kNoXAxis = 2,
  kNoYLabels = 4,
  kNoXLabels = 8,
};

// Float to pixel: truncation toward zero, never rounding. Values beyond the int range (an
// infinite scale, a runaway signal value) stick to its ends and NaN gives 0, since converting
// them directly is undefined.
inline int Trunc(double v) {
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  if (v != v) return 0;
  return static_cast<int>(v);
}

PlotFrame DrawGraphFrame(Canvas& canvas, float xMin, float yMin, float xMax, float yMax,
                         int cellLeft, int cellTop, int cellRight, int cellBottom, float xStep,
                         float yStep, const QString& title, const QString& xCaption,
                         const QString& yCaption, int flags, Margins margins);

// Horizontal axis from (x1, y) to (x2, y) with the arrow head at x2; sets the pen width to 1.
void DrawArrowX(Canvas& canvas, int x1, int y, int x2);
// Vertical axis from (x, y1) to (x, y2) with the arrow head at y2; pen unchanged.
void DrawArrowY(Canvas& canvas, int x, int y1, int y2);

// Tick label text: the value to the nearest 0.005 in the "0.###" form.
QString FormatTickValue(float value);
