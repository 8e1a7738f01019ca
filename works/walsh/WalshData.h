#pragma once
// Work 1, the numbers the picture shows, in the order the computation finds them (see
// WalshModel.h). Read by the view, export, readout and sound.

#include <array>
#include <vector>

#include "plot/DataSeries.h"
#include "plot/Trace.h"
#include "state/CellLayout.h"
#include "works/TimeGrid.h"

// wal_i on the sixteenths of the window: wal_i((m + 0.5) / 16), +1 or -1, for i, m = 0 … 15.
using SixteenthValues = std::array<std::array<int, 16>, 16>;

struct WalshData {
  // The cells the view draws into (2 × 3).
  CellLayout cells;

  // 1. The time grid t_j (normalised, 0 … just below 1) and the signal on it: x = 8·t_j in ms,
  // y in V.
  TimeGrid grid{};
  DataSeries signal;
  // 2. The y range of the signal cell: the signal's extremes (and 0) with half a volt to spare,
  // divided into eight.
  float signalLow = 0, signalHigh = 0, signalGridStep = 0;

  // 3. C_0 … C_16.
  std::array<float, 17> coefficients{};

  // 4. The Walsh functions 0 … 15, as the function panel and the synthesis read them.
  SixteenthValues functions{};

  // 5. The synthesis column. The first step shown, 0-based (the cells show steps step + 1 …
  // step + 3).
  int step = 0;
  struct SynthesisStep {
    int number = 0;         // the step's number as its title shows it (i + 1)
    float coefficient = 0;  // C_i, the coefficient added at this step
    DataSeries term;        // C_i · wal_i as a staircase, x in ms
    DataSeries sum;         // C_0 · wal_0 + … + C_i · wal_i as a staircase, x in ms
  };
  std::vector<SynthesisStep> synthesis;
  // The signal as each synthesis cell traces it (t normalised).
  TraceSamples trace;
};
