#pragma once
// The two recurring drawing idioms: the signal curve and one line of a line spectrum.

#include <vector>

#include "plot/Canvas.h"
#include "plot/DataSeries.h"

// Red polyline of SignalValue over t = 0 … 1 in 10,000 samples (running single-precision sum).
// The samples (t, value) are appended to samples when given.
void TraceSignal(Canvas& canvas, int originX, int originY, float xScale, float yScale,
                 DataSeries* samples = nullptr);

// The samples TraceSignal draws, for a display that draws the same signal in several cells.
struct TraceSamples {
  std::vector<float> t, v;
};
TraceSamples SampleTrace();
// The same for the given state.
TraceSamples SampleTrace(const struct LabState& state);
// Appends the samples (t, value) to out.
void AddSamples(const TraceSamples& samples, DataSeries& out);
// The curve of TraceSignal from samples taken once.
void DrawTrace(Canvas& canvas, const TraceSamples& samples, int originX, int originY, float xScale,
               float yScale);

// A 1 px stroke from (x, originY) to (x, yEnd), then a filled disc 5 px across at its end,
// in the caller's pen colour. Leaves the pen 1 px wide.
void DrawSpectralLine(Canvas& canvas, int x, int originY, int yEnd);
