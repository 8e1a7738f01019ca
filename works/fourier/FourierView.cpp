#include "works/fourier/FourierView.h"

#include "plot/GraphFrame.h"
#include "plot/Trace.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

// A curve over the pixel columns: the first point a move-to, the rest line-tos.
void DrawColumnsCurve(Canvas& canvas, const PlotFrame& frame, const std::vector<float>& t,
                      const std::vector<float>& v) {
  const float scaleX = labState.scaleX, scaleY = labState.scaleY;
  for (size_t i = 0; i < t.size(); ++i) {
    const int x = Trunc(frame.originX + double(t[i]) * scaleX);
    const int y = Trunc(frame.originY - double(v[i]) * scaleY);
    if (i == 0)
      canvas.MoveTo(x, y);
    else
      canvas.LineTo(x, y);
  }
}

// Vertical strokes from the axis to the products, one per pixel column, shading the area under
// the product curve.
void DrawProducts(Canvas& canvas, const PlotFrame& frame, const std::vector<float>& t,
                  const std::vector<float>& products) {
  const float scaleX = labState.scaleX, scaleY = labState.scaleY;
  for (size_t i = 0; i < t.size(); ++i) {
    const int x = Trunc(frame.originX + double(t[i]) * scaleX);
    canvas.MoveTo(x, frame.originY);
    canvas.LineTo(x, Trunc(frame.originY - double(products[i]) * scaleY));
  }
}

// "a3 = 0.636" in a light box with a red outline, above the right end of the plot area.
void DrawValueBox(Canvas& canvas, const PlotFrame& frame, int x0, const Quantity& quantity, int k,
                  float value) {
  QString number = FloatToStrGeneral(value);
  number = number.left(number.startsWith(QLatin1Char('-')) ? 6 : 5);
  const QString text =
      SymbolOf(quantity) + QString::number(k) + QStringLiteral(" = ") + number;
  const int left = x0 - 4, top = frame.plotTop - 20;
  const int right = x0 + canvas.TextWidth(text) + 6;
  const int bottom = frame.plotTop - 16 + canvas.TextHeight(text);
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(MakeRgb(248, 245, 247));
  canvas.SetFontColor(clBlue);
  canvas.FillRect(left, top, right, bottom);
  canvas.Rectangle(left, top, right, bottom);
  canvas.TextOut(x0, frame.plotTop - 18, text);
}

void DrawBars(Canvas& canvas, const PlotFrame& frame,
              const std::array<float, kSeriesHarmonics + 1>& values) {
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  const float scaleX = labState.scaleX, scaleY = labState.scaleY;
  for (int j = 0; j <= kSeriesHarmonics; ++j)
    DrawSpectralLine(canvas, Trunc(frame.originX + double(j) * scaleX), frame.originY,
                     Trunc(frame.originY - double(values[j]) * scaleY));
}

}  // namespace

void DrawSpectrum(Canvas& canvas, const SpectrumData& data) {
  canvas.SetBrushColor(clBtnFace);
  canvas.ClearClient();

  // The unit sine (blue) and cosine (green) of harmonic k under the signal (red, 2 px).
  const PlotFrame signalFrame = DrawCellFrame(canvas, data.signalCell);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenColor(clBlue);
  DrawColumnsCurve(canvas, signalFrame, data.signal.x, data.unitSine);
  canvas.SetPenColor(clGreen);
  DrawColumnsCurve(canvas, signalFrame, data.signal.x, data.unitCosine);
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(2);
  DrawColumnsCurve(canvas, signalFrame, data.signal.x, data.signal.y);
  canvas.SetPenWidth(1);

  // The products with the cosine (green) and the sine (blue), each with its box.
  const auto productCell = [&](const CellFrame& cell, Rgb color, const std::vector<float>& products,
                               const Quantity& quantity, float coefficient) {
    const PlotFrame frame = DrawCellFrame(canvas, cell);
    canvas.SetPenColor(color);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    DrawProducts(canvas, frame, data.signal.x, products);
    DrawValueBox(canvas, frame, data.boxLeft, quantity, data.step, coefficient);
  };
  productCell(data.cosineCell, clGreen, data.cosineProducts, kCosineCoefficient, data.shownA);
  productCell(data.sineCell, clBlue, data.sineProducts, kSineCoefficient, data.shownB);

  DrawBars(canvas, DrawCellFrame(canvas, data.amplitudeCell), data.amplitude);
  DrawBars(canvas, DrawCellFrame(canvas, data.phaseCell), data.phase);
}
