#pragma once
// One graph cell as a model lays it out before anything is drawn: its edges, the ranges and
// grid steps of its axes and the texts of its frame. A view draws it with DrawCellFrame.
//
// Where a curve's pixel columns lie depends on the frame's plot area, and that on the width of
// the frame's texts in the font the picture is drawn in; so a model that samples a curve once
// per pixel column is given a TextWidth measuring in that font (a canvas's, through
// TextWidthOn, or any other for a computation that draws nothing).

#include <QString>
#include <functional>

#include "plot/Canvas.h"
#include "plot/GraphFrame.h"

// Width in pixels of a text in the font the graph frames are drawn in.
using TextWidth = std::function<int(const QString&)>;

// The widths the canvas measures, in its current font.
TextWidth TextWidthOn(Canvas& canvas);

struct CellFrame {
  int left = 0, top = 0, right = 0, bottom = 0;  // the cell's edges, px
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // the ranges of its axes
  float xStep = 0, yStep = 0;                    // grid steps
  QString title, xCaption, yCaption;
};

// Pixels per x unit of the cell's frame (as DrawGraphFrame works it out, with no margins): the
// plot area is what is left between the widest tick label "8.888" plus 10 px on the left and
// the x-axis caption plus 10 px on the right.
float FrameScaleX(const CellFrame& cell, const TextWidth& textWidth);

// DrawGraphFrame for the cell, with no flags and no margins.
PlotFrame DrawCellFrame(Canvas& canvas, const CellFrame& cell);
