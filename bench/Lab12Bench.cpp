// Full redraws of works 1 and 2, and the work-1 synthesis column alone, at a 1920 x 1080 client
// area on the Qt surface. Every iteration recomputes everything, as a repaint does.

#include <benchmark/benchmark.h>

#include <QImage>

#include "app/WindowFont.h"
#include "labs/SamplingLab.h"
#include "labs/WalshLab.h"
#include "plot/QtCanvas.h"
#include "state/LabState.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// The state after entering a work in a maximized 1920 x 1080 window without the panel.
void EnterWork(int work) {
  labState = LabState{};
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, work, 0);
  labState.walshStep = 0;
  labState.plotWidth = kWidth - 20;
  labState.plotHeight = kHeight - 63;
  labState.cellWidth = static_cast<float>((labState.plotWidth - 10 * (labState.gridCols - 1)) /
                                          labState.gridCols);
  labState.cellHeight = static_cast<float>(
      (labState.plotHeight - 10 * (labState.gridRows - 1)) / labState.gridRows);
}

template <typename Draw>
void RedrawLoop(benchmark::State& state, Draw draw) {
  QImage surface(kWidth, kHeight, QImage::Format_RGB32);
  const QFont font = WindowFont();
  for (auto _ : state) {
    QtCanvas canvas(surface, font);
    draw(canvas);
  }  // the canvas paints what it still holds when it goes
  benchmark::DoNotOptimize(surface.constBits());
}

}  // namespace

static void BM_Work1FullRedraw(benchmark::State& state) {
  EnterWork(1);
  RedrawLoop(state, [](Canvas& c) { DrawWalshLab(c); });
}
BENCHMARK(BM_Work1FullRedraw)->Unit(benchmark::kMillisecond);

static void BM_Work1SynthesisColumn(benchmark::State& state) {
  EnterWork(1);
  {
    QImage surface(kWidth, kHeight, QImage::Format_RGB32);
    QtCanvas canvas(surface, WindowFont());
    DrawWalshLab(canvas);  // the coefficients the scroll bar reads
  }
  RedrawLoop(state, [](Canvas& c) { DrawWalshSynthesis(c, labState.walshStep); });
}
BENCHMARK(BM_Work1SynthesisColumn)->Unit(benchmark::kMillisecond);

static void BM_Work2FullRedraw(benchmark::State& state) {
  EnterWork(2);  // N = 25, fпп = 8, rectangular pulse
  RedrawLoop(state, [](Canvas& c) { DrawSamplingLab(c); });
}
BENCHMARK(BM_Work2FullRedraw)->Unit(benchmark::kMillisecond);
