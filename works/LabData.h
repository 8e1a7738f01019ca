#pragma once
// The numbers behind each display's graphs, filled by the display itself while it draws (pass
// a pointer to the display; a null canvas gives them without painting). Series are in the
// units of the drawn axes, voltages in volts, at full single precision.

#include <array>
#include <vector>

#include "plot/DataSeries.h"
#include "works/sampling/SamplingData.h"
#include "works/walsh/WalshData.h"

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
