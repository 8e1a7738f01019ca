#include "signals/Walsh.h"

#include <cmath>
#include <cstdint>

#include "signals/VectorState.h"

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

// r_k(t) = sign(sin(2^k·π·t)); exactly 0 only where the double sine is a zero.
int Rademacher(int k, float t) {
  const double x = std::pow(2.0, k) * kPi * t;
  const double s = std::sin(x);
  if (s == 0) return 0;
  return s < 0 ? -1 : 1;
}

// wal_n(t) = product of r_(j+1)(t) over the set bits j of n (Paley order).
int WalshFunction(int n, float t) {
  if (n <= 0) return 1;
  ClearUpperVectorState();
  const int highestBit = static_cast<int>(std::log2(static_cast<long double>(n)));
  const int64_t highestPower = int64_t{1} << highestBit;
  int result = 1;
  // 64-bit so that doubling past the top bit of a large n cannot overflow.
  for (int64_t b = 1; b <= highestPower; b *= 2) {
    if (n & b) result *= Rademacher(static_cast<int>(std::log2(static_cast<double>(b)) + 1), t);
  }
  return result;
}
