#pragma once
// The trapezoid rule of the works' integrals, with their single-precision running sum: for each
// sample after the first, sum = sum + (t - t_prev)·0.5·(f + f_prev), the term formed in double
// precision and the sum stored as a float after every step. The rounding of that float sum is
// part of the numbers the works show (work 5's sine parts of the meander come from it).

#include <span>

// The sum over samples given one at a time, for integrands formed on the fly.
class TrapezoidSum {
 public:
  void Add(float t, float f) {
    if (started_)
      sum_ = static_cast<float>(sum_ + (static_cast<double>(t) - tPrev_) * 0.5 *
                                           (static_cast<double>(f) + fPrev_));
    started_ = true;
    tPrev_ = t;
    fPrev_ = f;
  }
  float Value() const { return sum_; }

 private:
  float sum_ = 0;
  float tPrev_ = 0;
  float fPrev_ = 0;
  bool started_ = false;
};

// The integral of the samples (t[i], f[i]), i = 0 … n - 1, over n = the shorter of the two; 0
// for fewer than two samples.
float TrapezoidIntegral(std::span<const float> t, std::span<const float> f);
