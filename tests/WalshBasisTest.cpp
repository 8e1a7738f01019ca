#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "signals/Walsh.h"

namespace {

// Signs at the mid-points of the sixteen sixteenths of 0 … 1, left to right.
std::string SignRow(int n) {
  std::string row;
  for (int m = 0; m < 16; ++m) {
    const int w = WalshFunction(n, (m + 0.5f) / 16);
    row += w > 0 ? '+' : w < 0 ? '-' : '0';
  }
  return row;
}

TEST(WalshBasisTest, PaleyOrderSignRows) {
  const struct {
    int n;
    const char* row;
  } rows[] = {
      {0, "++++++++++++++++"},  {1, "++++++++--------"}, {2, "++++----++++----"},
      {3, "++++--------++++"},  {4, "++--++--++--++--"}, {8, "+-+-+-+-+-+-+-+-"},
      {15, "+--+-++--++-+--+"},
  };
  for (const auto& r : rows) EXPECT_EQ(SignRow(r.n), r.row) << "n = " << r.n;
}

TEST(WalshBasisTest, RademacherValuesAndZeroAtTheOrigin) {
  EXPECT_EQ(Rademacher(1, 0.25f), 1);
  EXPECT_EQ(Rademacher(1, 0.75f), -1);
  EXPECT_EQ(Rademacher(2, 0.375f), -1);
  for (int k = 0; k <= 8; ++k) EXPECT_EQ(Rademacher(k, 0.0f), 0) << k;
  // At a switching point other than 0 the double sine is tiny but not zero.
  EXPECT_NE(Rademacher(1, 0.5f), 0);
}

TEST(WalshBasisTest, ConstantFunctionAndZeroAtTheOrigin) {
  for (float t : {0.0f, 0.3f, 1.0f}) {
    EXPECT_EQ(WalshFunction(0, t), 1);
    EXPECT_EQ(WalshFunction(-1, t), 1);
    EXPECT_EQ(WalshFunction(INT_MIN, t), 1);
  }
  for (int n = 1; n <= 31; ++n) EXPECT_EQ(WalshFunction(n, 0.0f), 0) << n;
}

TEST(WalshBasisTest, SixteenthFunctionIsTheFifthRademacher) {
  for (int i = 1; i < 1000; ++i) {
    const float t = i / 1000.0f;
    EXPECT_EQ(WalshFunction(16, t), Rademacher(5, t)) << t;
  }
  // 16 periods on 0 … 1: the sign changes 31 times across the 32 thirty-seconds.
  int changes = 0;
  for (int m = 1; m < 32; ++m)
    if (WalshFunction(16, (m + 0.5f) / 32) != WalshFunction(16, (m - 0.5f) / 32)) ++changes;
  EXPECT_EQ(changes, 31);
}

TEST(WalshBasisTest, FirstThirtyTwoAreOrthonormal) {
  // On the mid-points of 32 equal pieces every product is piecewise constant, so the sum is
  // the integral exactly.
  for (int a = 0; a < 32; ++a) {
    for (int b = 0; b < 32; ++b) {
      int sum = 0;
      for (int m = 0; m < 32; ++m) {
        const float t = (m + 0.5f) / 32;
        sum += WalshFunction(a, t) * WalshFunction(b, t);
      }
      EXPECT_EQ(sum, a == b ? 32 : 0) << a << " " << b;
    }
  }
}

TEST(WalshBasisTest, LargestNumbersEndTheirBitLoop) {
  // The bit mask passes 2^30 for these; it must neither overflow nor loop for ever.
  for (int n : {1 << 30, INT_MAX}) {
    const int w = WalshFunction(n, 0.3f);
    EXPECT_TRUE(w == 1 || w == -1) << n;
  }
  EXPECT_EQ(WalshFunction(1 << 30, 0.3f), Rademacher(31, 0.3f));
}

}  // namespace
