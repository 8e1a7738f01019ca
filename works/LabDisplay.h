#pragma once
// The display of the open work, chosen by the first digit of signalCode, and the numbers it
// shows.

#include "plot/Canvas.h"
#include "state/CellLayout.h"
#include "works/CellFrame.h"
#include "works/LabData.h"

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

// What the display of the state's work shows, computed without drawing: only the part of its
// work is filled. textWidth measures in the font the picture is drawn in (the pixel columns of
// works 3 to 5 depend on it).
LabData ComputeLab(const LabState& state, const CellLayout& cells, const TextWidth& textWidth);
