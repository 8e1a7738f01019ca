#pragma once
// Works 3 and 4 as the registry knows them: one display, one model.

#include <memory>

#include "state/CellLayout.h"
#include "works/CellFrame.h"
#include "works/WorkData.h"

std::unique_ptr<WorkData> ComputeModulationWork(const LabState& state, const CellLayout& cells,
                                                const TextWidth& textWidth);
