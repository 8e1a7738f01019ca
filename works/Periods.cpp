/*
 * Samples a series at equal steps in a single forward pass.
 */
#include "works/Periods.h"

#include <algorithm>

std::vector<float> Resample(const DataSeries& series, float x0, float x1, int n) {
  std::vector<float> out(n, 0.0f);
  const size_t size = std::min(series.x.size(), series.y.size());
  if (size == 0) return out;
  // j never moves back, so series.x must ascend and x1 must not lie below x0.
  size_t j = 0;
  for (int i = 0; i < n; ++i) {
    const double x = x0 + (double(x1) - x0) * i / n;
    while (j + 1 < size && series.x[j + 1] <= x) ++j;
    // Beyond either end the end value is held; points sharing an x would otherwise divide by zero.
    if (j + 1 >= size || series.x[j + 1] == series.x[j] || x <= series.x[j]) {
      out[i] = series.y[j];
    } else {
      const double w = (x - series.x[j]) / (double(series.x[j + 1]) - series.x[j]);
      out[i] = static_cast<float>((1 - w) * series.y[j] + w * series.y[j + 1]);
    }
  }
  return out;
}
