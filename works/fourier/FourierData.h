#pragma once
// Work 5: everything its display shows, as the model computes it. The quantities the comments name
// (k…) are declared with the model, in works/fourier/FourierModel.h.

#include <array>
#include <vector>

#include "plot/DataSeries.h"
#include "works/CellFrame.h"

// The highest harmonic the step bar reaches.
constexpr int kSeriesHarmonics = 15;

// Everything the work-5 display shows, in the order it is computed. Voltages in volts at full
// single precision; t in fractions of the period.
struct SpectrumData {
  int step = 0;  // the current harmonic k (kShownHarmonic), as the step bar has set it
  // The coefficients are computed for harmonics 1 … computedUpTo (k kept within 0 … 15); above
  // it a, b, amplitude and phase hold 0 for "not computed", not for a zero harmonic.
  int computedUpTo = 0;

  // The signal cell: the kind's range widened to hold the unit sine and cosine, -1 … 1.
  CellFrame signalCell;
  // The pixel columns of that cell, t = -0.5, -0.5 + dt, … <= 0.5, and the signal there.
  DataSeries signal;
  // The unit sine and cosine of harmonic k at the same columns.
  std::vector<float> unitSine, unitCosine;
  // The mean over the period from the column samples (kMeanValue); not cut when small.
  float c0 = 0;

  // a_m and b_m for m = 1 … computedUpTo (kCosineCoefficient, kSineCoefficient): twice the
  // integrals of the signal times cos(2 pi m t) and sin(2 pi m t) over 1001 samples, cut to 0
  // below 0.001. Index 0 unused.
  std::array<float, kSeriesHarmonics + 1> a{}, b{};

  // The product cells, which share a range symmetric about 0 for the kinds with an offset, and
  // the signal times the unit cosine and sine at the columns.
  CellFrame cosineCell, sineCell;
  std::vector<float> cosineProducts, sineProducts;
  // The value boxes: a_k and b_k as shown (0 for a k outside 1 … 15), and their text's left
  // edge, 70 px left of the cells' right edge.
  float shownA = 0, shownB = 0;
  int boxLeft = 0;

  // Amplitude spectrum (kHarmonicAmplitude): A_0 = c0, A_j = sqrt(a_j² + b_j²); its range holds
  // 0 … 1.
  CellFrame amplitudeCell;
  std::array<float, kSeriesHarmonics + 1> amplitude{};
  // Phase spectrum (kHarmonicPhase): PhaseAngle(a_j, b_j), and 0 at j = 0.
  CellFrame phaseCell;
  std::array<float, kSeriesHarmonics + 1> phase{};
};
