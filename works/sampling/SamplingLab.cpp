#include "works/sampling/SamplingLab.h"

#include <algorithm>
#include <cmath>

#include "works/Alongside.h"
#include "works/TimeGrid.h"
#include "plot/GraphFrame.h"
#include "plot/Trace.h"
#include "signals/SignalValue.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

constexpr int kMaxSamples = 25;
constexpr double kTwoPi = 6.283185307179586;

const QString kTimeCaption = QStringLiteral("t, мс");
const QString kVoltCaption = QStringLiteral("U, В");

using Row = std::array<float, kGridPoints>;

int RowOf(int originY, float v, float scaleY) {
  return Trunc(originY - static_cast<double>(v) * scaleY);
}

int ColumnOf(int plotLeft, float t, float scaleX) {
  return Trunc(plotLeft + static_cast<double>(t) * scaleX);
}

// A curve over the grid, starting with a zero-length stroke at t_0.
void DrawGridCurve(Canvas& canvas, const PlotFrame& f, const TimeGrid& t, const Row& values) {
  const float sx = labState.scaleX;
  const float sy = labState.scaleY;
  canvas.MoveTo(f.plotLeft, RowOf(f.originY, values[0], sy));
  for (int j = 0; j < kGridPoints; ++j)
    canvas.LineTo(ColumnOf(f.plotLeft, t[j], sx), RowOf(f.originY, values[j], sy));
}

// The zero line with a spike at every grid point that marks a sample; returns how many of the
// marked spikes are nonzero.
int DrawSampleSpikes(Canvas& canvas, const PlotFrame& f, const TimeGrid& t, float delta) {
  const float sx = labState.scaleX;
  const float sy = labState.scaleY;
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  int k = 0, nonzero = 0;
  for (int j = 0; j < kGridPoints; ++j) {
    float v = 0;
    if (Trunc(1000.0 * t[j]) == Trunc(1000.0 * k * static_cast<double>(delta))) {
      // The spike takes the value at the grid point, which may lie just after k·Δ.
      v = SignalValue(t[j]);
      if (v != 0) ++nonzero;
      ++k;
    }
    const int y = RowOf(f.originY, v, sy);
    if (j == 0)
      canvas.MoveTo(f.plotLeft, y);
    else
      canvas.LineTo(ColumnOf(f.plotLeft, t[j], sx), y);
  }
  return nonzero;
}

// Where the error figure goes: 180 px below the zero line of cell 3 when that lies below the
// cell and inside the window; a large negative yLow raises the zero line into the cell, and a
// short window puts the place off the bottom, so then the figure moves to the top of row 4.
int ErrorFigureTop(const Canvas& canvas, int originY, int cell3Bottom, int rowFourTop,
                   int textHeight) {
  const int y = originY + 180;
  if (y > cell3Bottom && y + textHeight <= canvas.ClientHeight()) return y;
  return rowFourTop;
}

}  // namespace

void DrawSamplingLab(Canvas& canvas, SamplingData* data) {
  const float W = labState.cellWidth;
  const float H = labState.cellHeight;
  // The entry field keeps N in 2 … 25; the table has room for 25 terms, no more.
  const int N = std::clamp<int>(labState.sampleCountN, 2, kMaxSamples);
  const float fpp = static_cast<float>(labState.bandFpp);
  const float delta = 1.0f / static_cast<float>(N - 1);
  const TimeGrid t = ThousandthGrid();

  // The series: one sin(x)/x term per sample, s_k times the kernel, computed on the second
  // core while the first two cells are drawn.
  struct Series {
    std::array<Row, kMaxSamples> term;
    Row sum;
  } series;
  std::array<float, kMaxSamples> sampleT, sampleV;
  SharedLoop terms(N, [&](int k) {
    const float tk = static_cast<float>(k * static_cast<double>(delta));
    const float sk = SignalValue(tk);
    sampleT[k] = tk;
    sampleV[k] = sk;
    Row& term = series.term[k];
    for (int j = 0; j < kGridPoints; ++j) {
      const float x =
          static_cast<float>(kTwoPi * fpp * (static_cast<double>(t[j]) - static_cast<double>(tk)));
      term[j] = Sinc(x) * sk;
    }
  });

  canvas.SetBrushColor(clBtnFace);
  canvas.ClearClient();

  // Cell 1: the signal.
  const int right = Trunc(10 + W);
  PlotFrame f =
      DrawGraphFrame(canvas, 0, -1.5f, 1, 1.5f, 10, 53, right, Trunc(53 + H), 0.25f, 0.375f,
                     QStringLiteral("Исходный сигнал"), kTimeCaption, kVoltCaption, 0, {});
  const TraceSamples signal = SampleTrace();  // the same curve in cells 1 and 3
  if (data) AddSamples(signal, data->signal);
  DrawTrace(canvas, signal, f.originX, f.originY, labState.scaleX, labState.scaleY);

  // Cell 2: the samples.
  const int top2 = Trunc(53 + H + 10);
  f = DrawGraphFrame(canvas, 0, -1.5f, 1, 1.5f, 10, top2, right, Trunc(top2 + H), 0.25f, 0.5f,
                     QStringLiteral("Дискретизированный сигнал"), kTimeCaption, kVoltCaption, 0,
                     {});
  const int c = DrawSampleSpikes(canvas, f, t, delta);
  terms.Finish();

  // The range and the sum of the terms, in the order of the samples.
  series.sum.fill(0);
  float yLow = 0, yHigh = 1.5f;
  const auto widen = [&](float v) {
    if (v < yLow)
      yLow = v;
    else if (v > yHigh)
      yHigh = v;
  };
  for (int k = 0; k < N; ++k) {
    if (data) data->samples.push_back({k, sampleT[k], sampleV[k]});
    const Row& term = series.term[k];
    for (int j = 0; j < kGridPoints; ++j) {
      widen(term[j]);
      series.sum[j] = series.sum[j] + term[j];
      widen(series.sum[j]);
    }
  }

  // Cell 3: the terms of the first c + 1 samples, the signal and the rebuilt signal.
  const int top3 = Trunc((H + 10) * 2 + 53);
  const int bottom3 = Trunc(top3 + H);
  f = DrawGraphFrame(canvas, 0, yLow, 1, yHigh, 10, top3, right, bottom3, 0.25f,
                     (yHigh - yLow) * 0.25f, QStringLiteral("Востановленный сигнал"), kTimeCaption,
                     kVoltCaption, 0, {});
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  for (int k = 0; k <= c; ++k) DrawGridCurve(canvas, f, t, series.term[k]);
  DrawTrace(canvas, signal, f.plotLeft, f.originY, labState.scaleX, labState.scaleY);
  canvas.SetPenColor(clGreen);
  canvas.SetPenWidth(2);
  DrawGridCurve(canvas, f, t, series.sum);

  // The error figure: the area between the rebuilt and the true signal, times 100.
  float err = 0;
  for (int j = 0; j < kGridPoints; ++j)
    err = err + std::fabs(series.sum[j] - SignalValue(t[j])) * 0.001f;
  const QString text = FloatToStrGeneral(static_cast<double>(err) * 100);
  const int savedSize = canvas.FontSize();
  canvas.SetFontColor(clBlack);
  canvas.SetFontSize(25);
  const int rowFourTop = Trunc((H + 10) * 3 + 53);
  canvas.TextOut(f.plotLeft + 50,
                 ErrorFigureTop(canvas, f.originY, bottom3, rowFourTop, canvas.TextHeight(text)),
                 text);
  canvas.SetFontSize(savedSize);

  if (data) {
    for (int j = 0; j < kGridPoints; ++j) data->reconstruction.Add(t[j], series.sum[j]);
    data->errorPercent = static_cast<float>(static_cast<double>(err) * 100);
  }
}
