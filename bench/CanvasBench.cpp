// The drawing operations the displays lean on, each on its own on a 1920 x 1080 surface: the
// floors under a redraw. The font and the text cache are made once, as the window's retained
// surface holds them. Each runs with the raster trick it leans on (argument 1) and without it
// (argument 0); the curves lean on none.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "app/WindowFont.h"
#include "plot/raster/QtCanvas.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

template <typename Draw>
void OnSurface(benchmark::State& state, bool RasterTricks::*trick, Draw draw, double ratio = 1) {
  QImage surface(QSize(kWidth, kHeight) * ratio, QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(Qt::white);
  const QFont font = WindowFont();
  TextCache texts;
  RasterTricks tricks;
  if (trick) tricks.*trick = state.range(0) != 0;
  for (auto _ : state) {
    QtCanvas canvas(surface, font, texts, tricks);
    draw(canvas);
  }  // the canvas paints what it still holds when it goes
  benchmark::DoNotOptimize(surface.constBits());
}

int Wave(int i, double period, int amplitude) {
  return static_cast<int>(amplitude * std::sin(i * 6.283185307179586 / period));
}

// A work-5 product cell: one vertical stroke from the axis per pixel column.
void BM_CanvasProductCell1900(benchmark::State& state) {
  OnSurface(state, &RasterTricks::heldColumns, [](Canvas& c) {
    c.SetPenColor(clGreen);
    for (int x = 0; x < 1900; ++x) {
      c.MoveTo(10 + x, 400);
      c.LineTo(10 + x, 400 - Wave(x, 380, 150));
    }
  });
}

// The work-5 signal: a 2 px red curve through one point per pixel column.
void BM_CanvasTrace2px1900(benchmark::State& state) {
  OnSurface(state, nullptr, [](Canvas& c) {
    c.SetPenColor(clRed);
    c.SetPenWidth(2);
    c.MoveTo(10, 300);
    for (int x = 1; x < 1900; ++x) c.LineTo(10 + x, 300 - Wave(x, 950, 200));
  });
}

// A signal trace of works 1 and 2: 10,000 samples, 1 px, many on the same column.
void BM_CanvasTrace1px10000(benchmark::State& state) {
  OnSurface(state, nullptr, [](Canvas& c) {
    c.SetPenColor(clRed);
    c.MoveTo(10, 300);
    for (int i = 1; i < 10000; ++i) c.LineTo(10 + i * 1900 / 10000, 300 - Wave(i, 5000, 200));
  });
}

// The curves at the high-DPI ratios (argument: the ratio in hundredths), where the pen's edges
// are blended: the 2 px curve, and a 1 px curve of 10,000 samples swinging steeply (a modulated
// carrier), whose rows are mostly rim.
void BM_CanvasTrace2px1900AtRatio(benchmark::State& state) {
  OnSurface(
      state, nullptr,
      [](Canvas& c) {
        c.SetPenColor(clRed);
        c.SetPenWidth(2);
        c.MoveTo(10, 300);
        for (int x = 1; x < 1900; ++x) c.LineTo(10 + x, 300 - Wave(x, 950, 200));
      },
      state.range(0) / 100.0);
}

void BM_CanvasSteepTrace1px10000AtRatio(benchmark::State& state) {
  OnSurface(
      state, nullptr,
      [](Canvas& c) {
        c.SetPenColor(clRed);
        c.MoveTo(10, 300);
        for (int i = 1; i < 10000; ++i) c.LineTo(10 + i * 1900 / 10000, 300 - Wave(i, 600, 200));
      },
      state.range(0) / 100.0);
}

// A hundred tick labels.
void BM_CanvasTexts100(benchmark::State& state) {
  const QString labels[5] = {QStringLiteral("0.25"), QStringLiteral("-0.5"), QStringLiteral("1"),
                             QStringLiteral("12.566"), QStringLiteral("t, мс")};
  OnSurface(state, &RasterTricks::textPictures, [&labels](Canvas& c) {
    c.SetBrushColor(clBtnFace);
    for (int i = 0; i < 100; ++i) c.TextOut(20 + (i % 10) * 150, 60 + (i / 10) * 90, labels[i % 5]);
  });
}

// Clearing the whole client area.
void BM_CanvasClear(benchmark::State& state) {
  OnSurface(state, &RasterTricks::heldFills, [](Canvas& c) {
    c.SetBrushColor(clBtnFace);
    c.ClearClient();
  });
}

}  // namespace

BENCHMARK(BM_CanvasProductCell1900)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasTrace2px1900)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasTrace1px10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasTrace2px1900AtRatio)->Arg(200)->Arg(125)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasSteepTrace1px10000AtRatio)->Arg(200)->Arg(125)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasTexts100)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasClear)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
