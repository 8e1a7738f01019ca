/*
 * Turns the computed numbers into two pictures, each begun by a cell frame that returns the pixel
 * origin and leaves its scales in the lab state for the points that follow.
 */
#include "works/modulation/ModulationView.h"

#include "plot/GraphFrame.h"
#include "plot/Trace.h"
#include "state/LabState.h"

void DrawModulation(Canvas& canvas, const ModulationData& data) {
  canvas.SetBrushColor(clBtnFace);
  canvas.ClearClient();

  // The signal, one sample per pixel column.
  const PlotFrame signalFrame = DrawCellFrame(canvas, data.signalCell);
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  // Copied after this cell's frame is drawn and before the spectrum's frame replaces them; reading
  // them earlier would scale the curve by another graph.
  const float scaleX = labState.scaleX, scaleY = labState.scaleY;
  const DataSeries& signal = data.signal;
  for (size_t i = 0; i < signal.x.size(); ++i) {
    const int x = Trunc(signalFrame.originX + double(signal.x[i]) * scaleX);
    const int y = Trunc(signalFrame.originY - double(signal.y[i]) * scaleY);
    if (i > 0)
      canvas.LineTo(x, y);
    else
      canvas.MoveTo(x, y);
  }

  // The lines at r·f1.
  const PlotFrame spectrumFrame = DrawCellFrame(canvas, data.spectrumCell);
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  const float lineScaleX = labState.scaleX, lineScaleY = labState.scaleY;
  for (const ModulationData::Line& line : data.lines) {
    // The position comes from n times f1 in double precision, not from the line's rounded fKHz.
    const int x = Trunc(double(line.n) * data.lfFrequency * lineScaleX + spectrumFrame.originX);
    DrawSpectralLine(canvas, x, spectrumFrame.originY,
                     Trunc(spectrumFrame.originY - double(line.height) * lineScaleY));
  }
}
