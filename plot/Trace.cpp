#include "plot/Trace.h"

#include "plot/GraphFrame.h"
#include "signals/SignalValue.h"

void TraceSignal(Canvas& canvas, int originX, int originY, float xScale, float yScale,
                 DataSeries* samples) {
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);

  // The sample times are a running single-precision sum; its rounding leaves the last sample a
  // little short of t = 1.
  float t = 0;
  float v = SignalValue(t);
  if (samples) samples->Add(t, v);
  canvas.MoveTo(originX, Trunc(originY - static_cast<double>(v) * yScale));
  for (t = t + 0.0001f; t <= 1; t = t + 0.0001f) {
    v = SignalValue(t);
    if (samples) samples->Add(t, v);
    canvas.LineTo(Trunc(originX + static_cast<double>(t) * xScale),
                  Trunc(originY - static_cast<double>(v) * yScale));
  }
}

void DrawSpectralLine(Canvas& canvas, int x, int originY, int yEnd) {
  canvas.SetPenWidth(1);
  canvas.MoveTo(x, originY);
  canvas.LineTo(x, yEnd);
  // A zero-length stroke with the wide pen leaves the dot at the line's end.
  canvas.SetPenWidth(5);
  canvas.LineTo(x, yEnd);
  canvas.SetPenWidth(1);
}
