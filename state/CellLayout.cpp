/*
 * Splits the client area into whole-pixel cells with LayOutCells; ApplyCellLayout stores the
 * result in the lab state and CellLayoutOf reads it back.
 */
#include "state/CellLayout.h"

#include "state/LabState.h"

int CellLayout::CellLeft(int col) const {
  return static_cast<int>(10 + col * (static_cast<double>(cellWidth) + 10));
}

int CellLayout::CellTop(int row) const {
  return static_cast<int>(53 + row * (static_cast<double>(cellHeight) + 10));
}

float CellExtent(int32_t plotExtent, int32_t count) {
  // Integer division drops spare pixels: 985 px in 2 columns gives (985 - 10) / 2 = 487. A count
  // of 0 would divide by zero, hence the check in LayOutCells.
  return static_cast<float>((plotExtent - 10 * (count - 1)) / count);
}

CellLayout LayOutCells(int width, int height, int panelWidth, int32_t cols, int32_t rows) {
  CellLayout l;
  l.plotWidth = width - 20 - (panelWidth > 0 ? panelWidth + 5 : 0);
  l.plotHeight = height - 63;
  l.gridCols = cols;
  l.gridRows = rows;
  if (cols > 0 && rows > 0) {
    l.cellWidth = CellExtent(l.plotWidth, cols);
    l.cellHeight = CellExtent(l.plotHeight, rows);
  }
  return l;
}

CellLayout CellLayoutOf(const LabState& s) {
  CellLayout l;
  l.plotWidth = s.plotWidth;
  l.plotHeight = s.plotHeight;
  l.gridCols = s.gridCols;
  l.gridRows = s.gridRows;
  l.cellWidth = s.cellWidth;
  l.cellHeight = s.cellHeight;
  return l;
}

void ApplyCellLayout(LabState& s, const CellLayout& layout) {
  s.plotWidth = layout.plotWidth;
  s.plotHeight = layout.plotHeight;
  // With no work open the stored cell sizes stay as they were.
  if (s.signalCode == 0) return;
  s.cellWidth = layout.cellWidth;
  s.cellHeight = layout.cellHeight;
}
