#pragma once
// The named points of the drawn picture: where each Walsh coefficient, sample, spectral line
// and harmonic stands in its cell, and what the value readout calls it. Built from the frames
// the display recorded and the numbers it filled in while drawing; nothing is computed again.
// A cell is found by its place in the grid the picture was drawn on, never by its caption.

#include <vector>

#include "explore/Readout.h"
#include "plot/FrameLog.h"
#include "state/CellLayout.h"
#include "works/LabDisplay.h"

// Work 1 "C5 = 0.124 В"; work 2 "t = 0.32 мс, 1 В"; works 3 and 4 "n = 20, f = 100 кГц,
// 0.999 В"; work 5 "k = 3: A = 0.212 В, φ = -3.14 рад" on both spectra.
// `cells` is the layout the frames were drawn in.
std::vector<MarkedPoint> MarksOf(const FrameLog& frames, const LabData& data,
                                 const CellLayout& cells);
