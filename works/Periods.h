#pragma once
// Periods for the sound of a work, taken from what it computed.

#include <vector>

#include "plot/DataSeries.h"

// Points per period a work hands to the sound.
inline constexpr int kSoundPeriodPoints = 1000;

// A drawn series over [x0, x1) taken at n equally spaced points (linear between its points).
std::vector<float> Resample(const DataSeries& series, float x0, float x1, int n);
