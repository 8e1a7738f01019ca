/*
 * Works out a cell's horizontal scale from text widths alone, so it is known before drawing.
 */
#include "works/CellFrame.h"

// Holds the canvas by reference, so the function must not outlive it.
TextWidth TextWidthOn(Canvas& canvas) {
  return [&canvas](const QString& text) { return canvas.TextWidth(text); };
}

// A cell from 0 to 400 with text widths 30 and 20 leaves 40 to 370; over x from 0 to 10 that is 33
// px per unit.
float FrameScaleX(const CellFrame& cell, const TextWidth& textWidth) {
  const int plotLeft = cell.left + textWidth(QStringLiteral("8.888")) + 10;
  const int plotRight = cell.right - textWidth(cell.xCaption) - 10;
  return static_cast<float>(static_cast<double>(plotRight - plotLeft) /
                            (static_cast<double>(cell.xMax) - cell.xMin));
}

PlotFrame DrawCellFrame(Canvas& canvas, const CellFrame& cell) {
  return DrawGraphFrame(canvas, cell.xMin, cell.yMin, cell.xMax, cell.yMax, cell.left, cell.top,
                        cell.right, cell.bottom, cell.xStep, cell.yStep, cell.title, cell.xCaption,
                        cell.yCaption, 0, Margins{});
}
