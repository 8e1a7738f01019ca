#pragma once
// The points of one drawn curve in the units of its cell's axes, at full single precision.

#include <vector>

struct DataSeries {
  std::vector<float> x;
  std::vector<float> y;

  void Add(float xValue, float yValue) {
    x.push_back(xValue);
    y.push_back(yValue);
  }
  void Clear() {
    x.clear();
    y.clear();
  }
};
