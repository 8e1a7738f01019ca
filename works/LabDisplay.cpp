#include "works/LabDisplay.h"

#include "signals/VectorState.h"
#include "state/LabState.h"
#include "works/fourier/FourierSeriesLab.h"
#include "works/modulation/ModulationLab.h"
#include "works/sampling/SamplingLab.h"
#include "works/sampling/SamplingModel.h"
#include "works/walsh/WalshLab.h"
#include "works/walsh/WalshModel.h"

void DrawLab(Canvas& canvas, LabData* data) {
  if (data) *data = LabData{};
  const int group = GroupDigit(labState.signalCode);
  if (data && group >= 1 && group <= 4) data->work = labState.labNumber;
  switch (group) {
    case 1:
      DrawWalshLab(canvas, data ? &data->walsh : nullptr);
      break;
    case 2:
      DrawSamplingLab(canvas, data ? &data->sampling : nullptr);
      break;
    case 3:
      DrawModulationLab(canvas, data ? &data->modulation : nullptr);
      break;
    case 4:
      DrawSpectrumLab(canvas, data ? &data->spectrum : nullptr);
      break;
    default:
      break;
  }
}

LabData ComputeLab(const LabState& state, const CellLayout& cells, const TextWidth& textWidth) {
  // Qt's routines that ran before may leave the vector registers dirty; see VectorState.h.
  ClearUpperVectorState();
  LabData data;
  const int group = GroupDigit(state.signalCode);
  if (group >= 1 && group <= 4) data.work = state.labNumber;
  switch (group) {
    case 1:
      data.walsh = ComputeWalsh(state, cells);
      break;
    case 2:
      data.sampling = ComputeSampling(state, cells);
      break;
    case 3:
      data.modulation = ComputeModulation(state, cells, textWidth);
      break;
    case 4:
      data.spectrum = ComputeSpectrum(state, cells, textWidth);
      break;
    default:
      break;
  }
  return data;
}
