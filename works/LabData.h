#pragma once
// The numbers behind each display's graphs, filled by the display itself while it draws (pass
// a pointer to the display; a null canvas gives them without painting). Series are in the
// units of the drawn axes, voltages in volts, at full single precision.

#include <array>
#include <vector>

#include "plot/DataSeries.h"
#include "works/fourier/SpectrumData.h"
#include "works/modulation/ModulationData.h"

// Work 1: Walsh analysis and synthesis.
struct WalshData {
  // The signal over the window: x in ms (0 … 8), y in V.
  DataSeries signal;
  // C_0 … C_16.
  std::array<float, 17> coefficients{};
  // The first synthesis step shown, 0-based (the cells show steps step + 1 … step + 3).
  int step = 0;
  struct SynthesisStep {
    int number = 0;         // the step's number as its title shows it (i + 1)
    float coefficient = 0;  // C_i, the coefficient added at this step
    DataSeries term;        // C_i · wal_i as a staircase, x in ms
    DataSeries sum;         // C_0 · wal_0 + … + C_i · wal_i as a staircase, x in ms
  };
  std::vector<SynthesisStep> synthesis;
};

// Work 2: sampling and reconstruction.
struct SamplingData {
  // The signal: x = t in ms (0 … 1), y in V.
  DataSeries signal;
  // The N samples the series is built from: s_k at t_k = k / (N - 1).
  struct Sample {
    int index = 0;
    float tMs = 0;
    float value = 0;
  };
  std::vector<Sample> samples;
  // The rebuilt signal, the sum of the sin(x)/x terms over the 1001-point grid.
  DataSeries reconstruction;
  // The error figure as shown (the area between the rebuilt and the true signal, times 100).
  float errorPercent = 0;
};
