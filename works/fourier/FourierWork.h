#pragma once
// Work 5 as the registry knows it.

#include <memory>
#include <vector>

#include "state/CellLayout.h"
#include "works/CellFrame.h"
#include "works/WorkData.h"
#include "works/fourier/FourierData.h"

std::unique_ptr<WorkData> ComputeFourierWork(const LabState& state, const CellLayout& cells,
                                             const TextWidth& textWidth);

// c0 + Σ_{m=1..k} (a_m cos 2πmx + b_m sin 2πmx) at n points of one period, x from -0.5.
std::vector<float> PartialFourierSum(const SpectrumData& data, int k, int n);
