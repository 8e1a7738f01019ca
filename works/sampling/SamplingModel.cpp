#include "works/sampling/SamplingModel.h"

#include <algorithm>
#include <cmath>

#include "plot/Trace.h"
#include "signals/SignalValue.h"
#include "state/LabState.h"
#include "signals/Alongside.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The zero line with a spike at every grid point that marks a sample: the grid point whose
// thousandths equal those of k·Δ for the next sample k (both products lie in 0 … 1000, so the
// plain conversion truncates them). Returns how many spikes are nonzero.
int Spikes(const LabState& state, const TimeGrid& t, float delta,
           std::array<float, kGridPoints>& spikes) {
  int k = 0, nonzero = 0;
  for (int j = 0; j < kGridPoints; ++j) {
    float v = 0;
    if (static_cast<int>(1000.0 * t[j]) ==
        static_cast<int>(1000.0 * k * static_cast<double>(delta))) {
      // The spike takes the value at the grid point, which may lie just after k·Δ.
      v = SignalValue(state, t[j]);
      if (v != 0) ++nonzero;
      ++k;
    }
    spikes[j] = v;
  }
  return nonzero;
}

}  // namespace

SamplingData ComputeSampling(const LabState& state, const CellLayout& cells) {
  SamplingData data;
  data.cells = cells;
  const int N = std::clamp<int>(state.sampleCountN, 2, kMaxSampleCount);
  const float fpp = static_cast<float>(state.bandFpp);
  const float delta = 1.0f / static_cast<float>(N - 1);  // the sample interval Δ
  data.grid = ThousandthGrid();

  // The series: one sin(x)/x term per sample, s_k times the kernel. Both cores take terms, from
  // a copy of the state; this one first samples the signal and marks the spikes.
  const LabState copy = state;
  std::array<float, kMaxSampleCount> sampleT, sampleV;
  data.terms.resize(N);
  SharedLoop terms(N, [&](int k) {
    const float tk = static_cast<float>(k * static_cast<double>(delta));
    const float sk = SignalValue(copy, tk);
    sampleT[k] = tk;
    sampleV[k] = sk;
    const TimeGrid& t = data.grid;
    std::array<float, kGridPoints>& term = data.terms[k];
    for (int j = 0; j < kGridPoints; ++j) {
      const float x =
          static_cast<float>(kTwoPi * fpp * (static_cast<double>(t[j]) - static_cast<double>(tk)));
      term[j] = Sinc(x) * sk;
    }
  });

  TraceSamples trace = SampleTrace(state);
  data.signal.x = std::move(trace.t);
  data.signal.y = std::move(trace.v);
  data.markedNonzero = Spikes(state, data.grid, delta, data.spikes);
  terms.Finish();

  // The sum of the terms in the order of the samples, and the range that holds every term and
  // every partial sum.
  const TimeGrid& t = data.grid;
  std::array<float, kGridPoints> sum{};
  float yLow = 0, yHigh = 1.5f;
  const auto widen = [&](float v) {
    if (v < yLow)
      yLow = v;
    else if (v > yHigh)
      yHigh = v;
  };
  data.samples.reserve(N);
  for (int k = 0; k < N; ++k) {
    data.samples.push_back({k, sampleT[k], sampleV[k]});
    const std::array<float, kGridPoints>& term = data.terms[k];
    for (int j = 0; j < kGridPoints; ++j) {
      widen(term[j]);
      sum[j] = sum[j] + term[j];
      widen(sum[j]);
    }
  }
  data.reconstructionLow = yLow;
  data.reconstructionHigh = yHigh;
  data.reconstruction.x.assign(t.begin(), t.end());
  data.reconstruction.y.assign(sum.begin(), sum.end());

  // The error: the area between the rebuilt and the true signal.
  float err = 0;
  for (int j = 0; j < kGridPoints; ++j)
    err = err + std::fabs(sum[j] - SignalValue(state, t[j])) * 0.001f;
  data.errorArea = err;
  data.errorPercent = static_cast<float>(static_cast<double>(err) * 100);
  return data;
}
