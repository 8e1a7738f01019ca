#include "works/walsh/WalshView.h"

#include <QCoreApplication>
#include <algorithm>

#include "plot/GraphFrame.h"
#include "plot/Trace.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

// The texts of the picture, for translation.
class WalshView {
  Q_DECLARE_TR_FUNCTIONS(WalshView)
};

// The synthesis scroll bar (18 px wide, its left edge 27 px before the right edge of the drawing
// surface or of the shown panel) stands over the last 17 px of the right column, which ends
// 10 px before that edge: the column's plots end left of it, so that the time axis and its
// caption stay in sight.
constexpr int kScrollBarOverlap = 17;

// Pixel of value v on a vertical axis whose zero lies at originY.
int RowOf(int originY, float v, float scaleY) {
  return Trunc(originY - static_cast<double>(v) * scaleY);
}

// Cell left 1: the signal over the 8 ms window.
void DrawSignalCell(Canvas& canvas, const WalshData& d) {
  const float W = d.cells.cellWidth, H = d.cells.cellHeight;
  const PlotFrame f =
      DrawGraphFrame(canvas, 0, d.signalLow, 8, d.signalHigh, 10, 53, Trunc(10 + W), Trunc(53 + H),
                     1, d.signalGridStep, WalshView::tr("Исходный сигнал"), WalshView::tr("t, мс"),
                     WalshView::tr("S(t), В"), 0, {});
  // The axis is in ms over 0 … 8 while t runs over 0 … 1.
  const float sx = 8 * labState.scaleX;
  const float sy = labState.scaleY;
  const std::vector<float>& v = d.signal.y;
  if (v.size() != kGridPoints) return;  // data without the signal: nothing to trace
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(2);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.MoveTo(f.plotLeft, RowOf(f.originY, v[0], sy));
  for (int j = 1; j < kGridPoints; ++j)
    canvas.LineTo(Trunc(f.plotLeft + static_cast<double>(d.grid[j]) * sx),
                  RowOf(f.originY, v[j], sy));
}

// Cell left 2: C_0 … C_16 as lines.
void DrawSpectrumCell(Canvas& canvas, const WalshData& d) {
  const float W = d.cells.cellWidth, H = d.cells.cellHeight;
  const int top = Trunc(53 + H + 10);
  const PlotFrame f = DrawGraphFrame(canvas, 0, -1, 16, 1, 10, top, Trunc(10 + W), Trunc(top + H),
                                     1, 0.5f, WalshView::tr("Спектр Уолша"), WalshView::tr("k"),
                                     WalshView::tr("Ck, В"), 0, {});
  canvas.SetPenColor(clRed);
  canvas.SetPenStyle(PenStyle::Solid);
  for (int k = 0; k <= 16; ++k)
    DrawSpectralLine(canvas, Trunc(f.plotLeft + k * static_cast<double>(labState.scaleX)),
                     f.originY, RowOf(f.originY, d.coefficients[k], labState.scaleY));
}

// Cell left 3: the Walsh functions 0 … 15 as bar charts on their own axes, 2 units apart.
void DrawFunctionPanel(Canvas& canvas, const WalshData& d) {
  const float W = d.cells.cellWidth, H = d.cells.cellHeight;
  const int top = Trunc((H + 10) * 2 + 53);
  const PlotFrame f = DrawGraphFrame(canvas, 0, -31, 1, 1, 10, top, Trunc(10 + W), Trunc(top + H),
                                     0.0625f, 1, WalshView::tr("Система 16 функций Уолша"),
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
      const QString name = WalshView::tr("Wal%1").arg(number);
      canvas.TextOut(f.plotLeft - 5 - canvas.TextWidth(name),
                     Trunc(axisRow - canvas.TextHeight(number) / 2), name);
      canvas.SetBrushColor(clRed);
    }
    for (int m = 0; m < 16; ++m) {
      const float x1 = static_cast<float>(f.plotLeft + m * static_cast<double>(s16));
      const int level = Trunc(base - d.functions[i][m] * 0.8 * sy);
      canvas.FillRect(Trunc(x1), std::min(base, level), Trunc(static_cast<double>(x1) + s16),
                      std::max(base, level));
    }
    canvas.SetBrushColor(clBtnFace);
  }
}

// One staircase over the sixteen sixteenths, from the origin across: its level on sixteenth m
// is the value at both ends of step m.
void DrawStaircase(Canvas& canvas, const PlotFrame& f, const DataSeries& stairs) {
  const float sx = labState.scaleX;
  const float sy = labState.scaleY;
  canvas.MoveTo(f.originX, f.originY);
  for (int m = 0; m < 16; ++m) {
    const float c = stairs.y[2 * m];
    const float x1 = static_cast<float>(f.originX + m * static_cast<double>(sx) * 0.5);
    const float y = static_cast<float>(f.originY - static_cast<double>(c) * sy);
    canvas.LineTo(Trunc(x1), Trunc(y));
    canvas.LineTo(Trunc(0.5 * sx + x1), Trunc(y));
  }
}

}  // namespace

void DrawWalshSynthesisColumn(Canvas& canvas, const WalshData& d) {
  const float W = d.cells.cellWidth, H = d.cells.cellHeight;
  canvas.SetBrushColor(clBtnFace);
  canvas.FillRect(Trunc(10 + W + 1), 0, canvas.ClientWidth(), canvas.ClientHeight());
  const int h = canvas.TextHeight(QStringLiteral("C"));

  const int left = Trunc(10 + W + 10);
  for (int r = 0; r < static_cast<int>(d.synthesis.size()); ++r) {
    const WalshData::SynthesisStep& s = d.synthesis[r];
    const int top = Trunc((H + 10) * r + 53);
    const PlotFrame f = DrawGraphFrame(
        canvas, 0, -1.5f, 8, 1.5f, left, top, Trunc(left + W), Trunc(top + H), 1, 0.5f,
        WalshView::tr("Синтез сигнала, шаг номер № %1").arg(s.number), WalshView::tr("t, мс"),
        WalshView::tr("U, В"), 0, {0, 0, kScrollBarOverlap, h + 5});
    DrawTrace(canvas, d.trace, f.originX, f.originY, 8 * labState.scaleX, labState.scaleY);

    // The term added at this step, then the partial sum.
    canvas.SetPenColor(clBlue);
    DrawStaircase(canvas, f, s.term);
    canvas.SetPenColor(clGreen);
    DrawStaircase(canvas, f, s.sum);

    canvas.TextOut(
        f.plotLeft, Trunc((H + 10) * r + 53 + H - 5 - h),
        WalshView::tr("C%1 = %2").arg(QString::number(s.number - 1), Format0Hash3(s.coefficient)));
  }
}

void DrawWalsh(Canvas& canvas, const WalshData& d) {
  canvas.SetPenWidth(1);
  canvas.SetBrushColor(clBtnFace);
  canvas.ClearClient();
  DrawSignalCell(canvas, d);
  DrawSpectrumCell(canvas, d);
  DrawFunctionPanel(canvas, d);
  DrawWalshSynthesisColumn(canvas, d);
}
