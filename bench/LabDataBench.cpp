// The numbers behind each display alone: the display run on a null canvas with its data filled,
// at 1920 x 1080, beside the same display painted onto a picture.

#include <benchmark/benchmark.h>

#include <QImage>

#include "app/WindowFont.h"
#include "works/LabDisplay.h"
#include "plot/NullCanvas.h"
#include "plot/raster/QtCanvas.h"
#include "state/LabState.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Enters the work with its first signal kind (work 5 at its last step) and lays it out.
void Enter(int work) {
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, work, 0);
  labState.signalType = 0;
  labState.modulation = 1;
  labState.waveShape = 0;
  labState.spectrumStep = 15;
  labState.walshStep = 0;
  labState.panelShown = 0;
  ApplyClientLayout(labState, kWidth, kHeight);
}

void BM_LabDataExtraction(benchmark::State& state) {
  const LabState saved = labState;
  Enter(static_cast<int>(state.range(0)));
  const QFont font = WindowFont();
  LabData data;
  for (auto _ : state) {
    NullCanvas canvas(kWidth, kHeight, font);
    DrawLab(canvas, &data);
    benchmark::DoNotOptimize(data);
  }
  labState = saved;
}
BENCHMARK(BM_LabDataExtraction)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_LabPaintedRedraw(benchmark::State& state) {
  const LabState saved = labState;
  Enter(static_cast<int>(state.range(0)));
  const QFont font = WindowFont();
  QImage surface(kWidth, kHeight, QImage::Format_RGB32);
  TextCache texts;  // kept from one redraw to the next, as the window's surface keeps it
  for (auto _ : state) {
    QtCanvas canvas(surface, font, texts, {});
    DrawLab(canvas);
  }
  labState = saved;
}
BENCHMARK(BM_LabPaintedRedraw)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
