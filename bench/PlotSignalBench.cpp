// The generator per call for each display group, and one full cell (frame and trace) on a
// full-HD surface.

#include <benchmark/benchmark.h>

#include <QImage>

#include "app/WindowFont.h"
#include "plot/GraphFrame.h"
#include "plot/raster/QtCanvas.h"
#include "plot/Trace.h"
#include "signals/SignalValue.h"
#include "state/LabState.h"

namespace {

// Sets the record up for one signal: the work's entry values, then the selectors.
void Prepare(int work, int code, int modulation = 1, int shape = 0) {
  labState = LabState{};
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, work, 0);
  labState.signalCode = code;
  labState.modulation = modulation;
  labState.waveShape = shape;
}

// One call per iteration over the range the display samples, like a display's inner loop.
void SampleRange(benchmark::State& state, float from, float to) {
  const float step = (to - from) / 1000;
  float t = from;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SignalValue(t));
    t = t + step;
    if (t > to) t = from;
  }
}

void BM_SignalValueWork1Sine(benchmark::State& state) {
  Prepare(1, 12);
  SampleRange(state, 0, 1);
}
void BM_SignalValueWork2Triangle(benchmark::State& state) {
  Prepare(2, 22);
  SampleRange(state, 0, 1);
}
// Works 3 and 4 by modulation (1 AM, 2 PM, 3 FM) and shape (0 sine, 2 triangle).
void BM_SignalValueWork34(benchmark::State& state) {
  Prepare(3, 3, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  SampleRange(state, 0, 6.2831855f);
}
void BM_SignalValueWork5Sinc(benchmark::State& state) {
  Prepare(5, 45);
  SampleRange(state, -0.5f, 0.5f);
}
void BM_SignalValueWork5Fm(benchmark::State& state) {
  Prepare(5, 48);
  SampleRange(state, -0.5f, 0.5f);
}

// A work-2 cell filling a 1920 x 1080 surface: frame with grid and labels, then the trace.
void BM_FrameAndTraceFullHd(benchmark::State& state) {
  Prepare(2, 21);
  QImage surface(1920, 1080, QImage::Format_RGB32);
  const QFont font = WindowFont();
  TextCache texts;  // kept from one redraw to the next, as the window's surface keeps it
  for (auto _ : state) {
    QtCanvas canvas(surface, font, texts, {});
    canvas.SetBrushColor(clBtnFace);
    canvas.ClearClient();
    const PlotFrame f = DrawGraphFrame(canvas, 0, -0.25f, 1, 1.25f, 10, 53, 1910, 1070, 0.0625f,
                                       0.25f, QStringLiteral("Исследуемый сигнал"),
                                       QStringLiteral("t, мс"), QStringLiteral("U, В"), 0, {});
    TraceSignal(canvas, f.originX, f.originY, labState.scaleX, labState.scaleY);
    canvas.Flush();
  }
}

}  // namespace

BENCHMARK(BM_SignalValueWork1Sine);
BENCHMARK(BM_SignalValueWork2Triangle);
BENCHMARK(BM_SignalValueWork34)
    ->ArgNames({"modulation", "shape"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({1, 2})
    ->Args({3, 2});
BENCHMARK(BM_SignalValueWork5Sinc);
BENCHMARK(BM_SignalValueWork5Fm);
BENCHMARK(BM_FrameAndTraceFullHd)->Unit(benchmark::kMillisecond);
