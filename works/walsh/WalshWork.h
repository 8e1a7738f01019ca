#pragma once
// Work 1 as the registry knows it.

#include <memory>

#include "state/CellLayout.h"
#include "works/CellFrame.h"
#include "works/WorkData.h"

std::unique_ptr<WorkData> ComputeWalshWork(const LabState& state, const CellLayout& cells,
                                           const TextWidth& textWidth);
