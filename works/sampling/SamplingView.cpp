#include "works/sampling/SamplingView.h"

#include <QCoreApplication>

#include "plot/GraphFrame.h"
#include "plot/Trace.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

// The texts of the picture, for translation.
class SamplingView {
  Q_DECLARE_TR_FUNCTIONS(SamplingView)
};

int RowOf(int originY, float v, float scaleY) {
  return Trunc(originY - static_cast<double>(v) * scaleY);
}

int ColumnOf(int plotLeft, float t, float scaleX) {
  return Trunc(plotLeft + static_cast<double>(t) * scaleX);
}

// A curve over the grid, starting with a zero-length stroke at t_0.
template <typename Values>
void DrawGridCurve(Canvas& canvas, const PlotFrame& f, const TimeGrid& t, const Values& values) {
  const float sx = labState.scaleX;
  const float sy = labState.scaleY;
  canvas.MoveTo(f.plotLeft, RowOf(f.originY, values[0], sy));
  for (int j = 0; j < kGridPoints; ++j)
    canvas.LineTo(ColumnOf(f.plotLeft, t[j], sx), RowOf(f.originY, values[j], sy));
}

// The zero line with the spikes of the marked samples.
void DrawSpikes(Canvas& canvas, const PlotFrame& f, const SamplingData& d) {
  const float sx = labState.scaleX;
  const float sy = labState.scaleY;
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  for (int j = 0; j < kGridPoints; ++j) {
    const int y = RowOf(f.originY, d.spikes[j], sy);
    if (j == 0)
      canvas.MoveTo(f.plotLeft, y);
    else
      canvas.LineTo(ColumnOf(f.plotLeft, d.grid[j], sx), y);
  }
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

void DrawSampling(Canvas& canvas, const SamplingData& d) {
  const float W = d.cells.cellWidth;
  const float H = d.cells.cellHeight;
  const QString timeCaption = SamplingView::tr("t, мс");
  const QString voltCaption = SamplingView::tr("U, В");
  // The same curve in cells 1 and 3.
  const TraceSamples signal{d.signal.x, d.signal.y};

  canvas.SetBrushColor(clBtnFace);
  canvas.ClearClient();

  // Cell 1: the signal.
  const int right = Trunc(10 + W);
  PlotFrame f =
      DrawGraphFrame(canvas, 0, -1.5f, 1, 1.5f, 10, 53, right, Trunc(53 + H), 0.25f, 0.375f,
                     SamplingView::tr("Исходный сигнал"), timeCaption, voltCaption, 0, {});
  DrawTrace(canvas, signal, f.originX, f.originY, labState.scaleX, labState.scaleY);

  // Cell 2: the samples.
  const int top2 = Trunc(53 + H + 10);
  f = DrawGraphFrame(canvas, 0, -1.5f, 1, 1.5f, 10, top2, right, Trunc(top2 + H), 0.25f, 0.5f,
                     SamplingView::tr("Дискретизированный сигнал"), timeCaption, voltCaption, 0,
                     {});
  DrawSpikes(canvas, f, d);

  // Cell 3: the terms of the first c + 1 samples (c the nonzero spikes), the signal and the
  // rebuilt signal.
  const float yLow = d.reconstructionLow, yHigh = d.reconstructionHigh;
  const int top3 = Trunc((H + 10) * 2 + 53);
  const int bottom3 = Trunc(top3 + H);
  f = DrawGraphFrame(canvas, 0, yLow, 1, yHigh, 10, top3, right, bottom3, 0.25f,
                     (yHigh - yLow) * 0.25f, SamplingView::tr("Востановленный сигнал"), timeCaption,
                     voltCaption, 0, {});
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  for (int k = 0; k <= d.markedNonzero && k < static_cast<int>(d.terms.size()); ++k)
    DrawGridCurve(canvas, f, d.grid, d.terms[k]);
  DrawTrace(canvas, signal, f.plotLeft, f.originY, labState.scaleX, labState.scaleY);
  canvas.SetPenColor(clGreen);
  canvas.SetPenWidth(2);
  if (d.reconstruction.y.size() == kGridPoints)
    DrawGridCurve(canvas, f, d.grid, d.reconstruction.y);

  // The error figure.
  const QString text = FloatToStrGeneral(static_cast<double>(d.errorArea) * 100);
  const int savedSize = canvas.FontSize();
  canvas.SetFontColor(clBlack);
  canvas.SetFontSize(25);
  const int rowFourTop = Trunc((H + 10) * 3 + 53);
  canvas.TextOut(f.plotLeft + 50,
                 ErrorFigureTop(canvas, f.originY, bottom3, rowFourTop, canvas.TextHeight(text)),
                 text);
  canvas.SetFontSize(savedSize);
}
