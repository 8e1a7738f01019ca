#pragma once
// sin(x) and cos(x) of one argument. With the GNU C library one call computes both, the same
// bits as sin and cos give apart, in not much more time than one of them.

#include <cmath>

inline void SinCos(double x, double& s, double& c) {
#if defined(__GLIBC__)
  ::sincos(x, &s, &c);
#else
  s = std::sin(x);
  c = std::cos(x);
#endif
}
