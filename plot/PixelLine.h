#pragma once
// One slanted one-pixel line between two integer points, pixel for pixel as the raster engine
// of Qt draws it alone with an aliased cosmetic pen and square caps: stepped along its longer
// axis in 16.16 fixed point from the pixel centre, both end pixels included. (Where such lines
// join in a polyline the engine adds and drops pixels at the joints; polylines stay with it.)

#include <cstdint>
#include <cstdlib>
#include <utility>

template <typename Plot>
void PixelLine(int x1, int y1, int x2, int y2, Plot plot) {
  // 26.6 fixed point; "major" is the longer axis, "minor" the stepped one.
  int64_t major1 = int64_t{y1} * 64, major2 = int64_t{y2} * 64;
  int64_t minor1 = int64_t{x1} * 64, minor2 = int64_t{x2} * 64;
  const bool horizontal = std::llabs(int64_t{x2} - x1) >= std::llabs(int64_t{y2} - y1);
  if (horizontal) {
    std::swap(major1, minor1);
    std::swap(major2, minor2);
  }
  if (major1 == major2) return;
  if (major1 > major2) {
    std::swap(major1, major2);
    std::swap(minor1, minor2);
  }
  const int64_t inc = ((minor2 - minor1) * 65536) / (major2 - major1);
  int64_t m = minor1 * 1024 - (inc >> 1);  // half a pixel of cap before the start
  major1 -= 32;
  major2 += 32;
  int64_t a = (major1 + 32) >> 6;
  const int64_t end = (major2 + 32) >> 6;
  m += (((a * 64) + (inc > 0 ? 32 : 0) - major1) * inc) >> 6;
  for (; a < end; ++a, m += inc) {
    const int minor = static_cast<int>(m >> 16);
    if (horizontal)
      plot(static_cast<int>(a), minor);
    else
      plot(minor, static_cast<int>(a));
  }
}
