#include "works/walsh/WalshModel.h"

#include <algorithm>

#include "signals/SignalValue.h"
#include "signals/Walsh.h"
#include "state/LabState.h"
#include "signals/Alongside.h"

namespace {

using GridValues = std::array<float, kGridPoints>;

// v_j = s(t_j), and the range that holds them and 0 with half a volt to spare.
GridValues SignalOnGrid(const LabState& state, WalshData& data) {
  GridValues v;
  float yLo = 0, yHi = 0;
  for (int j = 0; j < kGridPoints; ++j) {
    v[j] = SignalValue(state, data.grid[j]);
    if (v[j] > yHi)
      yHi = v[j];
    else if (v[j] < yLo)
      yLo = v[j];
  }
  data.signalLow = yLo - 0.5f;
  data.signalHigh = yHi + 0.5f;
  data.signalGridStep = (data.signalHigh - data.signalLow) * 0.125f;
  data.signal.x.reserve(kGridPoints);
  data.signal.y.reserve(kGridPoints);
  for (int j = 0; j < kGridPoints; ++j) data.signal.Add(8 * data.grid[j], v[j]);
  return v;
}

// r_1 … r_5 at every grid point. wal_k(t) is the product of r_(j+1)(t) over the set bits j of
// k, so for k <= 16 these five values of a point give all seventeen functions there: taken once
// per point instead of once per function and point, they save most of the work.
using RademacherTable = std::array<std::array<int, 5>, kGridPoints>;

void RademacherRows(const TimeGrid& t, int from, int to, RademacherTable& rademacher) {
  for (int j = from; j < to; ++j)
    for (int b = 0; b < 5; ++b) rademacher[j][b] = Rademacher(b + 1, t[j]);
}

// C_k = ∫ wal_k(t)·s(t) dt over the grid by the trapezoid rule, k = 0 … 16, each a
// single-precision running sum.
std::array<float, 17> Coefficients(const TimeGrid& t, const GridValues& v,
                                   const RademacherTable& rademacher) {
  const auto walsh = [&rademacher](int k, int j) {
    int w = 1;
    for (int b = 0; b < 5; ++b)
      if (k & (1 << b)) w *= rademacher[j][b];
    return w;
  };

  std::array<float, 17> C{};
  for (int k = 0; k <= 16; ++k) {
    float acc = 0, tPrev = 0, fPrev = 0;
    for (int j = 0; j < kGridPoints; ++j) {
      const float fj = static_cast<float>(walsh(k, j) * v[j]);
      acc = static_cast<float>(acc + (static_cast<double>(t[j]) - tPrev) * 0.5 *
                                         (static_cast<double>(fPrev) + fj));
      tPrev = t[j];
      fPrev = fj;
    }
    C[k] = acc;
  }
  return C;
}

// One staircase over the sixteen sixteenths: level(m) on sixteenth m, both ends of each step
// in ms.
template <typename Level>
DataSeries Staircase(Level level) {
  DataSeries stairs;
  stairs.x.reserve(32);
  stairs.y.reserve(32);
  for (int m = 0; m < 16; ++m) {
    const float c = level(m);
    stairs.Add(0.5f * m, c);
    stairs.Add(0.5f * (m + 1), c);
  }
  return stairs;
}

// Steps step + 1 … step + 3 from data.coefficients and data.functions. The three cells read
// C_step … C_(step+2), so with step in 0 … 13 nothing beyond C_15 is ever summed.
void Synthesis(int step, WalshData& data) {
  data.step = std::clamp(step, 0, 13);
  const std::array<float, 17>& C = data.coefficients;
  const SixteenthValues& wal = data.functions;
  data.synthesis.assign(3, {});
  for (int r = 0; r < 3; ++r) {
    const int i = data.step + r;
    WalshData::SynthesisStep& s = data.synthesis[r];
    s.number = i + 1;
    s.coefficient = C[i];
    // The term added at this step, C_i·wal_i.
    s.term = Staircase([&](int m) { return wal[i][m] * C[i]; });
    // The partial sum C_0·wal_0 + … + C_i·wal_i, added from the highest term down.
    s.sum = Staircase([&](int m) {
      float c = wal[i][m] * C[i];
      for (int n = i - 1; n >= 0; --n) c = wal[n][m] * C[n] + c;
      return c;
    });
  }
}

}  // namespace

SixteenthValues WalshAtSixteenths() {
  SixteenthValues wal{};
  for (int n = 0; n < 16; ++n) {
    int m = 0;
    for (float mu = 0.5f; mu < 16; mu = mu + 1, ++m) wal[n][m] = WalshFunction(n, mu * 0.0625f);
  }
  return wal;
}

WalshData ComputeWalsh(const LabState& state, const CellLayout& cells) {
  WalshData data;
  data.cells = cells;
  data.grid = ThousandthGrid();

  // Two cores share what does not depend on anything else: the second samples the synthesis
  // cells' curve (from a copy of the state) and the Rademacher values of the grid, a quarter at
  // a time; this one takes the signal and the Walsh functions, then whatever is left of those.
  constexpr int kQuarters = 4;
  const LabState copy = state;
  RademacherTable rademacher;
  SharedLoop alongside(1 + kQuarters, [&copy, &data, &rademacher](int item) {
    if (item == 0) {
      data.trace = SampleTrace(copy);
      return;
    }
    RademacherRows(data.grid, (item - 1) * kGridPoints / kQuarters, item * kGridPoints / kQuarters,
                   rademacher);
  });
  const GridValues v = SignalOnGrid(state, data);
  data.functions = WalshAtSixteenths();
  alongside.Finish();

  data.coefficients = Coefficients(data.grid, v, rademacher);
  Synthesis(state.walshStep, data);
  return data;
}

WalshData ComputeWalshSynthesis(const LabState& state, const CellLayout& cells, int step) {
  return ComputeWalshSynthesis(state, cells, step, SampleTrace(state));
}

WalshData ComputeWalshSynthesis(const LabState& state, const CellLayout& cells, int step,
                                TraceSamples trace) {
  WalshData data;
  data.cells = cells;
  std::copy(std::begin(state.walshCoeffs), std::end(state.walshCoeffs), data.coefficients.begin());
  data.functions = WalshAtSixteenths();
  Synthesis(step, data);
  data.trace = std::move(trace);
  return data;
}
