#pragma once
// The named points of the drawn picture, as the work's data names them (WorkData::Marks), put
// where the frames the display recorded show them. A cell is found by its place in the grid the
// picture was drawn on, never by its caption; nothing is computed again.

#include <vector>

#include "explore/Readout.h"
#include "plot/FrameLog.h"
#include "state/CellLayout.h"
#include "works/LabDisplay.h"

// `cells` is the layout the frames were drawn in. A mark whose frame was not drawn is left out.
std::vector<MarkedPoint> MarksOf(const FrameLog& frames, const LabData& data,
                                 const CellLayout& cells);
