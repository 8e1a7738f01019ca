#pragma once
// The display of the open work, chosen by the first digit of signalCode, and the numbers it
// shows.

#include "works/LabData.h"
#include "plot/Canvas.h"
#include "state/CellLayout.h"

struct LabState;

// What the display of the open work fills; only the part of its work is used.
struct LabData {
  int work = 0;  // 1 … 5 (works 3 and 4 share one display), 0 with no work open
  WalshData walsh;
  SamplingData sampling;
  ModulationData modulation;
  SpectrumData spectrum;
};

// Draws the open work's display onto the canvas; with data, also fills its part of data.
// Nothing is drawn with no work open.
void DrawLab(Canvas& canvas, LabData* data = nullptr);

// The numbers of the open work for the state and the layout, computed without drawing: what
// DrawLab fills, with no canvas. Only the part of the work is filled; nothing is written to
// the state.
LabData ComputeLab(const LabState& state, const CellLayout& cells);
