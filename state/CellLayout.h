#pragma once
// The grid of graph cells over the main window's client area: the drawing area starts at
// (10, 53), cells are 10 px apart, and cell (c, r) has its left edge at 10 + c·(cellWidth + 10)
// and its top edge at 53 + r·(cellHeight + 10). The one place that works the layout out.

#include <cstdint>

struct LabState;

struct CellLayout {
  int32_t plotWidth = 0;   // px, the width left for the cells
  int32_t plotHeight = 0;  // px
  int32_t gridCols = 0;
  int32_t gridRows = 0;
  float cellWidth = 0;   // px, always a whole number
  float cellHeight = 0;  // px, always a whole number

  int CellLeft(int col) const;
  int CellTop(int row) const;
};

// The extent of one of `count` cells sharing `plotExtent` pixels with 10 px between them.
float CellExtent(int32_t plotExtent, int32_t count);

// The layout of a client area of width x height, where the shown parameter panel takes
// panelWidth pixels on the right (0 while it is hidden), for a grid of cols x rows (0 x 0 with no
// work open: the cell sizes stay 0).
CellLayout LayOutCells(int width, int height, int panelWidth, int32_t cols, int32_t rows);

// The layout the state holds.
CellLayout CellLayoutOf(const LabState& s);

// Writes the plot area and, with a work open, the cell sizes into the state.
void ApplyCellLayout(LabState& s, const CellLayout& layout);
