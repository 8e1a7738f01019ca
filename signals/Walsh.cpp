#include "signals/Walsh.h"

#include <bit>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

// r_k(t) = sign(sin(2^k·π·t)); exactly 0 only where the double sine is a zero.
int Rademacher(int k, float t) {
  const double x = std::ldexp(1.0, k) * kPi * t;  // 2^k, exactly
  const double s = std::sin(x);
  if (s == 0) return 0;
  return s < 0 ? -1 : 1;
}

// wal_n(t) = product of r_(j+1)(t) over the set bits j of n (Paley order).
int WalshFunction(int n, float t) {
  if (n <= 0) return 1;
  int result = 1;
  const int bits = static_cast<int>(std::bit_width(static_cast<unsigned>(n)));
  for (int bit = 0; bit < bits; ++bit)
    if (n & (1 << bit)) result *= Rademacher(bit + 1, t);
  return result;
}
