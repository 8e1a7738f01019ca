#pragma once
// The target shown over the student's picture: its spectral lines as light dotted lines with a
// short bar at their tops (an arrow and the height where the top lies beyond the student's
// range), and where the target is a signal, its signal as a light dotted trace.
// Drawn after the work's view, into the frames that view recorded, clipped to their plot areas;
// the student's own lines stay as they are under it.

#include "plot/Canvas.h"
#include "plot/DataSeries.h"
#include "plot/FrameLog.h"
#include "state/CellLayout.h"
#include "works/LabDisplay.h"

// The ghost's colour: light orange, apart from the blue, red and green of the works' own lines.
constexpr Rgb kGhostColor = MakeRgb(255, 140, 0);

struct GhostPixels {
  std::vector<QPoint> lineTops;  // where each drawn line ends (its bar's middle)
  int signalPoints = 0;          // the trace's points drawn
};

// `target` holds the target's model; `signal` its signal series for the first cell's frame, or
// nullptr. Leaves the canvas's pen as it found it.
GhostPixels DrawTargetGhost(Canvas& canvas, const FrameLog& frames, const CellLayout& cells,
                            const LabData& target, const DataSeries* signal);
