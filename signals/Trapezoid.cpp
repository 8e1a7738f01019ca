/*
 * Feeds paired samples to TrapezoidSum in index order, leaving the longer span's tail unused.
 */
#include "signals/Trapezoid.h"

#include <algorithm>

float TrapezoidIntegral(std::span<const float> t, std::span<const float> f) {
  TrapezoidSum sum;
  const size_t n = std::min(t.size(), f.size());
  for (size_t i = 0; i < n; ++i) sum.Add(t[i], f[i]);
  return sum.Value();
}
