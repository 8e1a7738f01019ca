#include "works/walsh/WalshLab.h"

#include <algorithm>

#include "works/Alongside.h"
#include "works/TimeGrid.h"
#include "plot/GraphFrame.h"
#include "plot/Trace.h"
#include "signals/SignalValue.h"
#include "signals/Walsh.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

const QString kTimeCaption = QStringLiteral("t, мс");

// The synthesis scroll bar (18 px wide, its left edge 27 px before the right edge of the drawing
// surface or of the shown panel) stands over the last 17 px of the right column, which ends
// 10 px before that edge: the column's plots end left of it, so that the time axis and its
// caption stay in sight.
constexpr int kScrollBarOverlap = 17;

// Pixel of value v on a vertical axis whose zero lies at originY.
int RowOf(int originY, float v, float scaleY) {
  return Trunc(originY - static_cast<double>(v) * scaleY);
}

using GridValues = std::array<float, kGridPoints>;

// Cell left 1: the signal over the 8 ms window, in a y range that holds it with half a volt to
// spare. Returns the signal at the grid points, which the spectrum integrates.
GridValues DrawSignalCell(Canvas& canvas, const TimeGrid& t, float W, float H, DataSeries* out) {
  GridValues v;
  float yLo = 0, yHi = 0;
  for (int j = 0; j < kGridPoints; ++j) {
    v[j] = SignalValue(t[j]);
    if (v[j] > yHi)
      yHi = v[j];
    else if (v[j] < yLo)
      yLo = v[j];
  }
  yLo = yLo - 0.5f;
  yHi = yHi + 0.5f;
  const float yStep = (yHi - yLo) * 0.125f;

  const PlotFrame f = DrawGraphFrame(canvas, 0, yLo, 8, yHi, 10, 53, Trunc(10 + W), Trunc(53 + H),
                                     1, yStep, QStringLiteral("Исходный сигнал"), kTimeCaption,
                                     QStringLiteral("S(t), В"), 0, {});
  // The axis is in ms over 0 … 8 while t runs over 0 … 1.
  const float sx = 8 * labState.scaleX;
  const float sy = labState.scaleY;
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(2);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.MoveTo(f.plotLeft, RowOf(f.originY, v[0], sy));
  for (int j = 1; j < kGridPoints; ++j)
    canvas.LineTo(Trunc(f.plotLeft + static_cast<double>(t[j]) * sx), RowOf(f.originY, v[j], sy));
  if (out)
    for (int j = 0; j < kGridPoints; ++j) out->Add(8 * t[j], v[j]);
  return v;
}

// Cell left 2: C_0 … C_16 by the trapezoid rule over the grid, stored and drawn as lines.
void DrawSpectrumCell(Canvas& canvas, const TimeGrid& t, const GridValues& v, float W, float H) {
  const int top = Trunc(53 + H + 10);
  const PlotFrame f = DrawGraphFrame(canvas, 0, -1, 16, 1, 10, top, Trunc(10 + W), Trunc(top + H),
                                     1, 0.5f, QStringLiteral("Спектр Уолша"), QStringLiteral("k"),
                                     QStringLiteral("Ck, В"), 0, {});

  // wal_k(t) is the product of r_(j+1)(t) over the set bits j of k, so for k <= 16 the five
  // Rademacher values r_1 … r_5 of a grid point give all seventeen functions there. Taking
  // them once per point instead of once per function and point saves most of the redraw.
  std::array<std::array<int, 5>, kGridPoints> rademacher;
  for (int j = 0; j < kGridPoints; ++j)
    for (int b = 0; b < 5; ++b) rademacher[j][b] = Rademacher(b + 1, t[j]);
  const auto walsh = [&rademacher](int k, int j) {
    int w = 1;
    for (int b = 0; b < 5; ++b)
      if (k & (1 << b)) w *= rademacher[j][b];
    return w;
  };

  canvas.SetPenColor(clRed);
  canvas.SetPenStyle(PenStyle::Solid);
  for (int k = 0; k <= 16; ++k) {
    float acc = 0, tPrev = 0, fPrev = 0;
    for (int j = 0; j < kGridPoints; ++j) {
      const float fj = static_cast<float>(walsh(k, j) * v[j]);
      acc = static_cast<float>(acc + (static_cast<double>(t[j]) - tPrev) * 0.5 *
                                         (static_cast<double>(fPrev) + fj));
      tPrev = t[j];
      fPrev = fj;
    }
    labState.walshCoeffs[k] = acc;
    DrawSpectralLine(canvas, Trunc(f.plotLeft + k * static_cast<double>(labState.scaleX)),
                     f.originY, RowOf(f.originY, acc, labState.scaleY));
  }
}

// Cell left 3: the Walsh functions 0 … 15 as bar charts on their own axes, 2 units apart.
void DrawFunctionPanel(Canvas& canvas, float W, float H) {
  const int top = Trunc((H + 10) * 2 + 53);
  const PlotFrame f = DrawGraphFrame(canvas, 0, -31, 1, 1, 10, top, Trunc(10 + W), Trunc(top + H),
                                     0.0625f, 1, QStringLiteral("Система 16 функций Уолша"),
                                     QString(), QString(), 15, {10, 0, 0, 0});
  const float sx = labState.scaleX;
  const float sy = labState.scaleY;
  const int xEnd = Trunc(f.plotLeft + static_cast<double>(sx));
  const int yBottom = Trunc(f.plotTop + 32 * static_cast<double>(sy));
  const float s16 = sx * 0.0625f;  // pixels per sixteenth

  // Time labels, each centred under its grid line.
  canvas.SetFontColor(clBlack);
  const int labelY = yBottom + 5;
  canvas.TextOut(f.plotLeft - canvas.TextWidth(QStringLiteral("0")) / 2, labelY,
                 QStringLiteral("0"));
  // Where neighbouring labels would run into each other, only every second (fourth …) one.
  const auto label = [](int i) { return FloatToStrGeneral(i) + QStringLiteral("/16"); };
  const int widest = canvas.TextWidth(label(15)) + canvas.TextWidth(QStringLiteral(" "));
  int stride = 1;
  while (stride < 16 && widest > stride * static_cast<double>(s16)) stride *= 2;
  for (int i = stride; i <= 15; i += stride) {
    const QString text = label(i);
    canvas.TextOut(Trunc(f.plotLeft + i * static_cast<double>(s16) - canvas.TextWidth(text) / 2),
                   labelY, text);
  }
  canvas.TextOut(
      Trunc(f.plotLeft + 16 * static_cast<double>(s16) - canvas.TextWidth(QStringLiteral("1")) / 2),
      labelY, QStringLiteral("1"));

  for (int i = 0; i < 16; ++i) {
    canvas.SetPenColor(clBlack);
    const double axisRow = f.plotTop + (2 * i + 1) * static_cast<double>(sy);  // value -2i
    const int base = Trunc(axisRow);
    DrawArrowX(canvas, f.plotLeft, base, xEnd);
    if (i % 2 == 1) {
      canvas.SetBrushColor(clBlue);
    } else {
      const QString number = FloatToStrGeneral(i);
      const QString label = QStringLiteral("Wal") + number;
      canvas.TextOut(f.plotLeft - 5 - canvas.TextWidth(label),
                     Trunc(axisRow - canvas.TextHeight(number) / 2), label);
      canvas.SetBrushColor(clRed);
    }
    int m = 0;
    for (float mu = 0.5f; mu <= 16; mu = mu + 1, ++m) {
      const float x1 = static_cast<float>(f.plotLeft + m * static_cast<double>(s16));
      const int w = WalshFunction(i, mu * 0.0625f);
      const int level = Trunc(base - w * 0.8 * sy);
      canvas.FillRect(Trunc(x1), std::min(base, level), Trunc(static_cast<double>(x1) + s16),
                      std::max(base, level));
    }
    canvas.SetBrushColor(clBtnFace);
  }
}

// wal_n in the middle of each sixteenth of the period, for n = 0 … rows - 1: where the
// staircases read the functions.
using SixteenthValues = std::array<std::array<int, 16>, 16>;
SixteenthValues WalshAtSixteenths(int rows) {
  SixteenthValues wal{};
  for (int n = 0; n < rows; ++n) {
    int m = 0;
    for (float mu = 0.5f; mu < 16; mu = mu + 1, ++m) wal[n][m] = WalshFunction(n, mu * 0.0625f);
  }
  return wal;
}

// One staircase over the sixteen sixteenths: valueAt(m) on sixteenth m, from the origin across.
// Each step's two ends (in ms) go into out when given.
template <typename ValueAt>
void DrawStaircase(Canvas& canvas, const PlotFrame& f, ValueAt valueAt, DataSeries* out) {
  const float sx = labState.scaleX;
  const float sy = labState.scaleY;
  canvas.MoveTo(f.originX, f.originY);
  int m = 0;
  for (float mu = 0.5f; mu < 16; mu = mu + 1, ++m) {
    const float c = valueAt(m);
    const float x1 = static_cast<float>(f.originX + m * static_cast<double>(sx) * 0.5);
    const float y = static_cast<float>(f.originY - static_cast<double>(c) * sy);
    canvas.LineTo(Trunc(x1), Trunc(y));
    canvas.LineTo(Trunc(0.5 * sx + x1), Trunc(y));
    if (out) {
      out->Add(0.5f * m, c);
      out->Add(0.5f * (m + 1), c);
    }
  }
}

// The three cells of the right column at synthesis position step, drawing the given samples
// of the signal.
void DrawSynthesisCells(Canvas& canvas, int step, const TraceSamples& signal, WalshData* data);

}  // namespace

void DrawWalshLab(Canvas& canvas, WalshData* data) {
  const float W = labState.cellWidth;
  const float H = labState.cellHeight;
  canvas.SetPenWidth(1);
  canvas.SetBrushColor(clBtnFace);
  canvas.ClearClient();

  // The synthesis curve is sampled on the second core while the left column is drawn.
  TraceSamples signal;
  SharedLoop sampling(1, [&signal](int) { signal = SampleTrace(); });

  const TimeGrid t = ThousandthGrid();
  const GridValues v = DrawSignalCell(canvas, t, W, H, data ? &data->signal : nullptr);
  DrawSpectrumCell(canvas, t, v, W, H);
  DrawFunctionPanel(canvas, W, H);
  sampling.Finish();
  DrawSynthesisCells(canvas, labState.walshStep, signal, data);
}

void DrawWalshSynthesis(Canvas& canvas, int step, WalshData* data) {
  DrawSynthesisCells(canvas, step, SampleTrace(), data);
}

namespace {

void DrawSynthesisCells(Canvas& canvas, int step, const TraceSamples& signal, WalshData* data) {
  const float W = labState.cellWidth;
  const float H = labState.cellHeight;
  // Three cells read C_step … C_(step+2); nothing beyond C_15 is ever summed.
  step = std::clamp(step, 0, 13);
  const float* C = labState.walshCoeffs;
  if (data) {
    std::copy(C, C + 17, data->coefficients.begin());
    data->step = step;
    data->synthesis.assign(3, {});
  }

  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(Trunc(10 + W + 1), 0, canvas.ClientWidth(), canvas.ClientHeight());
  const int h = canvas.TextHeight(QStringLiteral("C"));

  const int left = Trunc(10 + W + 10);
  // The same curve in all three cells.
  const SixteenthValues wal = WalshAtSixteenths(step + 3);
  for (int r = 0; r < 3; ++r) {
    const int i = step + r;
    const int top = Trunc((H + 10) * r + 53);
    const PlotFrame f = DrawGraphFrame(
        canvas, 0, -1.5f, 8, 1.5f, left, top, Trunc(left + W), Trunc(top + H), 1, 0.5f,
        QStringLiteral("Синтез сигнала, шаг номер № ") + QString::number(i + 1), kTimeCaption,
        QStringLiteral("U, В"), 0, {0, 0, kScrollBarOverlap, h + 5});
    DrawTrace(canvas, signal, f.originX, f.originY, 8 * labState.scaleX, labState.scaleY);

    // The term added at this step.
    canvas.SetPenColor(clBlue);
    WalshData::SynthesisStep* out = data ? &data->synthesis[r] : nullptr;
    if (out) {
      out->number = i + 1;
      out->coefficient = C[i];
    }
    DrawStaircase(
        canvas, f, [&](int m) { return wal[i][m] * C[i]; }, out ? &out->term : nullptr);

    // The partial sum C_0·wal_0 + … + C_i·wal_i.
    canvas.SetPenColor(clGreen);
    DrawStaircase(
        canvas, f,
        [&](int m) {
          float c = wal[i][m] * C[i];
          for (int n = i - 1; n >= 0; --n) c = wal[n][m] * C[n] + c;
          return c;
        },
        out ? &out->sum : nullptr);

    canvas.TextOut(
        f.plotLeft, Trunc((H + 10) * r + 53 + H - 5 - h),
        QStringLiteral("C") + QString::number(i) + QStringLiteral(" = ") + Format0Hash3(C[i]));
  }
}

}  // namespace
