#pragma once
// The numbers behind each display's graphs, filled by the display itself while it draws (pass
// a pointer to the display; a null canvas gives them without painting). Series are in the
// units of the drawn axes, voltages in volts, at full single precision.

#include <array>
#include <vector>

#include "plot/DataSeries.h"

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

// Works 3 and 4: a modulated signal and its line spectrum.
struct ModulationData {
  // The signal over two LF periods: x = wt in rad, y in V.
  DataSeries signal;
  float a0 = 0;
  struct Line {
    int n = 0;
    float fKHz = 0;
    float height = 0;  // on the spectrum's axis (a radio AM spectrum shows twice the part)
  };
  std::vector<Line> lines;  // n = 0 … 95
};

// Work 5: one period of a periodic signal and its Fourier series up to the current harmonic.
struct SpectrumData {
  // One period: x = t in fractions of the period (-0.5 … 0.5), y in V.
  DataSeries signal;
  float c0 = 0;
  int step = 0;  // the current harmonic k
  // Index 1 … 15; harmonics above the current step are not yet computed and stay 0.
  std::array<float, 16> a{}, b{}, amplitude{}, phase{};
};
