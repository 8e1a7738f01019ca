/*
 * Evaluates the signal once over t from 0 to 1 and maps the samples to pixels as a connected line;
 * a separate routine draws single spectrum lines. Sampling, storing and drawing are separate
 * steps, so one set of samples can serve several drawings.
 */
#include "plot/Trace.h"

#include "plot/GraphFrame.h"
#include "signals/SignalValue.h"
#include "signals/VectorState.h"
#include "state/LabState.h"

void TraceSignal(Canvas& canvas, int originX, int originY, float xScale, float yScale,
                 DataSeries* samples) {
  const TraceSamples taken = SampleTrace();
  if (samples) AddSamples(taken, *samples);
  DrawTrace(canvas, taken, originX, originY, xScale, yScale);
}

void AddSamples(const TraceSamples& samples, DataSeries& out) {
  for (size_t i = 0; i < samples.t.size(); ++i) out.Add(samples.t[i], samples.v[i]);
}

TraceSamples SampleTrace() { return SampleTrace(labState); }

TraceSamples SampleTrace(const LabState& state) {
  ClearUpperVectorState();
  // The sample times are a running single-precision sum; its rounding leaves the last sample a
  // little short of t = 1.
  TraceSamples samples;
  // Room for both ends of the range; the loop condition alone decides the count.
  samples.t.reserve(10001);
  samples.v.reserve(10001);
  for (float t = 0; t <= 1; t = t + 0.0001f) {
    samples.t.push_back(t);
    samples.v.push_back(SignalValue(state, t));
  }
  return samples;
}

// The pen is set even when there are no samples. v must be at least as long as t.
void DrawTrace(Canvas& canvas, const TraceSamples& samples, int originX, int originY, float xScale,
               float yScale) {
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  if (samples.t.empty()) return;
  // Sample 0 has t = 0, so x is originX itself. Larger values go up: originY 200, yScale 50 and
  // value 0.5 give y = 175.
  canvas.MoveTo(originX, Trunc(originY - static_cast<double>(samples.v[0]) * yScale));
  for (size_t i = 1; i < samples.t.size(); ++i)
    canvas.LineTo(Trunc(originX + static_cast<double>(samples.t[i]) * xScale),
                  Trunc(originY - static_cast<double>(samples.v[i]) * yScale));
}

// Colour and line style stay as the caller set them.
void DrawSpectralLine(Canvas& canvas, int x, int originY, int yEnd) {
  canvas.SetPenWidth(1);
  canvas.MoveTo(x, originY);
  canvas.LineTo(x, yEnd);
  // A zero-length stroke with the wide pen leaves the dot at the line's end.
  canvas.SetPenWidth(5);
  canvas.LineTo(x, yEnd);
  canvas.SetPenWidth(1);
}
