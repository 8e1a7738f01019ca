// Full redraws of works 3 and 5 on a 1920 x 1080 surface, as RedrawLab paints them.

#include <benchmark/benchmark.h>

#include <QImage>

#include "app/WindowFont.h"
#include "labs/ModulationLab.h"
#include "labs/FourierSeriesLab.h"
#include "plot/QtCanvas.h"
#include "state/LabState.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// The main window's layout for a client area of kWidth x kHeight with the panel hidden.
void Layout(LabState& s) {
  const int plotWidth = kWidth - 20, plotHeight = kHeight - 63;
  s.cellWidth = static_cast<float>((plotWidth - 10 * (s.gridCols - 1)) / s.gridCols);
  s.cellHeight = static_cast<float>((plotHeight - 10 * (s.gridRows - 1)) / s.gridRows);
}

template <typename Draw>
void Redraw(benchmark::State& state, Draw draw) {
  QImage surface(kWidth, kHeight, QImage::Format_RGB32);
  const QFont font = WindowFont();
  for (auto _ : state) {
    QtCanvas canvas(surface, font);
    draw(canvas);
  }
}

// Radio signal, amplitude modulation, sine: the panel as a work is entered.
void BM_ModulationLabDefaults(benchmark::State& state) {
  const LabState saved = labState;
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, 3, 0);
  labState.signalType = 0;
  labState.modulation = 1;
  labState.waveShape = 0;
  Layout(labState);
  Redraw(state, [](Canvas& c) { DrawModulationLab(c); });
  labState = saved;
}
BENCHMARK(BM_ModulationLabDefaults)->Unit(benchmark::kMillisecond);

// Every kind at the last step, where all fifteen harmonics are integrated.
void BM_SpectrumLabStep15(benchmark::State& state) {
  const LabState saved = labState;
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, 5, static_cast<int>(state.range(0)) - 41);
  labState.spectrumStep = 15;
  Layout(labState);
  Redraw(state, [](Canvas& c) { DrawSpectrumLab(c); });
  labState = saved;
}
BENCHMARK(BM_SpectrumLabStep15)->DenseRange(41, 48)->Unit(benchmark::kMillisecond);

}  // namespace
