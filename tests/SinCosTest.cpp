// SinCos gives the bits that sin and cos give apart, so that the spectra computed from it are
// the same numbers as before: on the exact arguments of the harmonic integrals of works 3 to 5,
// and on random arguments over the range the pixel columns reach.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "signals/SinCos.h"

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int Mismatches(double x) {
  double s, c;
  SinCos(x, s, c);
  return !SameBits(s, std::sin(x)) + !SameBits(c, std::cos(x));
}

TEST(SinCosTest, SameBitsAsSinAndCos) {
  int mismatches = 0;
  // Works 3 and 4: harmonics 1 … 95 of t = 0, 0.01, … (single-precision running sum) to 2 pi.
  for (int k = 1; k <= 95; ++k)
    for (float t = 0; t <= 6.283185307179586; t = t + 0.01f)
      mismatches += Mismatches(k * static_cast<double>(t));
  // Work 5: harmonics 1 … 15 of t = -0.5, -0.499, … to 0.5.
  for (int m = 1; m <= 15; ++m)
    for (float t = -0.5f; t <= 0.5f; t = t + 0.001f)
      mismatches += Mismatches(6.283185307179586 * m * t);
  // Pixel columns and anything else up to the largest of those arguments.
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> argument(-600, 600);
  for (int i = 0; i < 1000000; ++i) mismatches += Mismatches(argument(random));
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
