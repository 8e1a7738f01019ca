#pragma once
// Work 2, the numbers the picture shows, in the order the computation finds them (see
// SamplingModel.h). Read by the view, export, readout and sound.

#include <array>
#include <vector>

#include "plot/DataSeries.h"
#include "state/CellLayout.h"
#include "works/TimeGrid.h"

// The entry field keeps N in 2 … 25; the series has room for 25 terms, no more.
constexpr int kMaxSampleCount = 25;

struct SamplingData {
  // The cells the view draws into (1 × 4; the fourth row holds only the error figure).
  CellLayout cells;

  // 1. The signal as cells 1 and 3 trace it: x = t in ms (0 … 1), y in V.
  DataSeries signal;

  // 2. The 1001-point time grid t_j, ms, that cell 2, the series and cell 3 share.
  TimeGrid grid{};

  // 3. The N samples the series is built from: s_k at t_k = k / (N - 1).
  struct Sample {
    int index = 0;
    float tMs = 0;
    float value = 0;
  };
  std::vector<Sample> samples;

  // 4. Cell 2 over the grid: the zero line with a spike at each grid point that marks a sample
  // (the signal at that grid point, which may lie just after the sample's t_k); the last sample
  // is never marked. markedNonzero counts the spikes that are not 0.
  std::array<float, kGridPoints> spikes{};
  int markedNonzero = 0;

  // 5. The series: term k = s_k·sin(x)/x with x = 2π·fпп·(t_j − t_k), k = 0 … N − 1, over the
  // grid, and their sum, the rebuilt signal (x = t_j).
  std::vector<std::array<float, kGridPoints>> terms;
  DataSeries reconstruction;
  // The y range of cell 3: 0 … 1.5 widened by every term and every partial sum.
  float reconstructionLow = 0, reconstructionHigh = 0;

  // 6. The area between the rebuilt and the true signal over the grid, and the error figure as
  // shown (that area times 100).
  float errorArea = 0;
  float errorPercent = 0;
};
