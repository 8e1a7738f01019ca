#pragma once
// Works 3 and 4: everything their display shows, as the model computes it. The quantities the
// comments name (k…) are declared with the model, in works/modulation/ModulationModel.h.

#include <array>
#include <vector>

#include "plot/DataSeries.h"
#include "works/CellFrame.h"

// The harmonics of the LF frequency whose parts are computed: 1 … 95.
constexpr int kModulationHarmonics = 95;

// Everything the display of works 3 and 4 shows, in the order it is computed. Voltages in volts
// at full single precision.
struct ModulationData {
  // The two special cases of the panel's selectors.
  bool radioAm = false;   // radio signal, amplitude modulation: the spectrum shows full amplitudes
  bool videoAm = false;   // video signal, amplitude modulation: the curve is lowered by 1 V
  float lfFrequency = 0;  // f1 in kHz: harmonic r stands at r·f1

  // The signal cell: U0 - A1 - A2 … U0 + A1 + A2 over 0 … 4 pi.
  CellFrame signalCell;
  // The signal over two LF periods, one sample per pixel column of that cell: x = wt in rad.
  DataSeries signal;
  // The constant component: the mean of those samples (kConstantComponent).
  float a0 = 0;

  // The cosine and sine parts A_k and B_k of harmonics k = 1 … 95 over one LF period, from the
  // signal without the video-AM adjustment, cut to 0 below 0.001 (index 0 unused).
  std::array<float, kModulationHarmonics + 1> cosineParts{}, sineParts{};

  // The spectrum cell: 0 … 96·f1; its y range holds 0 … 0.5, a0 and every line height, and
  // reaches to twice its top for radio AM (the grid step stays that of the undoubled range).
  CellFrame spectrumCell;
  struct Line {
    int n = 0;         // kLineNumber
    float fKHz = 0;    // kLineFrequency
    float height = 0;  // kLineHeight: D_n on the spectrum's axis, doubled for radio AM
  };
  std::vector<Line> lines;  // n = 0 … 95: a0, then D_n = sqrt(A_n² + B_n²)
};
