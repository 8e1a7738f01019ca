// The Qt surface itself: one long polyline, as a signal trace draws it.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "app/WindowFont.h"
#include "plot/QtCanvas.h"

static void BM_QtCanvasTrace10000(benchmark::State& state) {
  QImage surface(1920, 1080, QImage::Format_RGB32);
  for (auto _ : state) {
    QtCanvas canvas(surface, WindowFont());
    canvas.SetPenColor(clRed);
    canvas.MoveTo(60, 300);
    for (int i = 1; i < 10000; ++i)
      canvas.LineTo(60 + i * 1800 / 10000, 300 - static_cast<int>(200 * std::sin(i * 0.002)));
  }
}
BENCHMARK(BM_QtCanvasTrace10000)->Unit(benchmark::kMillisecond);
