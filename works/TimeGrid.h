#pragma once
// The 1001-point time grid of works 1 and 2: t_0 = 0, t_(j+1) = t_j + 0.001 as a single-precision
// running sum while t <= 1. The rounding of the sum keeps the last point just below 1.

#include <array>

constexpr int kGridPoints = 1001;

using TimeGrid = std::array<float, kGridPoints>;

inline TimeGrid ThousandthGrid() {
  TimeGrid grid{};
  float t = 0;
  for (int j = 0; j < kGridPoints && t <= 1.0f; ++j) {
    grid[j] = t;
    t = t + 0.001f;
  }
  return grid;
}
