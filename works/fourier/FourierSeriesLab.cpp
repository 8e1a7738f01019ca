/*
 * Runs the model on the global lab state, then the view on its result.
 */
#include "works/fourier/FourierSeriesLab.h"

#include <utility>

#include "state/LabState.h"
#include "works/fourier/FourierView.h"

void DrawSpectrumLab(Canvas& canvas, SpectrumData* data) {
  SpectrumData computed = ComputeSpectrum(labState, CellLayoutOf(labState), TextWidthOn(canvas));
  DrawSpectrum(canvas, computed);
  // Moved out only after drawing, which still reads these vectors.
  if (data) *data = std::move(computed);
}
