// The trapezoid rule of the works' integrals: exact on straight pieces, and rounded to single
// precision after every step, so that small terms after a large one are lost as the works lose
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "signals/Trapezoid.h"

namespace {

struct Case {
  const char* name;
  std::vector<float> t, f;
  float integral;
};

TEST(TrapezoidTest, Integrals) {
  const float big = 67108864.0f;  // 2^26: floats next to 2^25 lie 4 apart
  const Case cases[] = {
      {"no samples", {}, {}, 0},
      {"one sample", {0.5f}, {3}, 0},
      {"a straight line", {0, 0.5f, 1}, {0, 1, 2}, 1},
      {"uneven steps", {0, 1, 3}, {2, 2, 0}, 4},
      {"a negative area", {-1, 0, 1}, {0, -2, 0}, -2},
      {"the shorter of the two", {0, 1, 2, 3}, {1, 1}, 1},
      // 2^25, then terms of 0.75 and 1.5 that a double sum would keep (2^25 + 14.25 rounds to
      // 2^25 + 16) but each single-precision step drops.
      {"small terms after a large one",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {big, 0, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f},
       33554432.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrapezoidIntegral(c.t, c.f), c.integral) << c.name;
    TrapezoidSum sum;
    for (size_t i = 0; i < std::min(c.t.size(), c.f.size()); ++i) sum.Add(c.t[i], c.f[i]);
    EXPECT_EQ(sum.Value(), c.integral) << c.name << " (one sample at a time)";
  }
}

}  // namespace
