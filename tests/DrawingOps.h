#pragma once
// Helpers for reading a display back from the recording canvas: the polylines of one pen colour,
// and the cell sizes the main window's layout gives a client area.

#include <vector>

#include "plot/RecordingCanvas.h"
#include "state/CellLayout.h"
#include "state/LabState.h"

// A MoveTo and the LineTo ops that follow it, until the next MoveTo.
struct Polyline {
  int startX = 0, startY = 0;
  int penWidth = 1;
  std::vector<RecordingCanvas::Op> lines;
};

// Every polyline whose MoveTo was made with the given pen colour, in drawing order.
inline std::vector<Polyline> PolylinesOf(const RecordingCanvas& canvas, Rgb color) {
  std::vector<Polyline> out;
  bool open = false;
  for (const RecordingCanvas::Op& op : canvas.Ops()) {
    if (op.kind == RecordingCanvas::Kind::MoveTo) {
      open = op.pen == color;
      if (open) out.push_back({op.x1, op.y1, op.penWidth, {}});
    } else if (op.kind == RecordingCanvas::Kind::LineTo && open) {
      out.back().lines.push_back(op);
    }
  }
  return out;
}

// What the main window's layout writes for a client area of w x h without the parameter panel.
inline void ApplyLayout(LabState& s, int w, int h) {
  const CellLayout l = LayOutCells(w, h, 0, s.gridCols, s.gridRows);
  s.plotWidth = l.plotWidth;
  s.plotHeight = l.plotHeight;
  s.cellWidth = l.cellWidth;
  s.cellHeight = l.cellHeight;
}

// Saves the lab state and puts it back afterwards.
class LabStateGuard {
 public:
  LabStateGuard() : saved_(labState) {}
  ~LabStateGuard() { labState = saved_; }

 private:
  LabState saved_;
};
