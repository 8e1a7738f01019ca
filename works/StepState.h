#pragma once
// The state a parameter set gives without the window: the work entered as its row says, then
// each setting committed as the panel commits it — a selector's item as its change handler
// writes it, a field's text through the field's own commit with its limits. Targets, variants,
// handouts and the check of a journal compute their models from it.

#include <QString>
#include <optional>
#include <vector>

#include "state/LabState.h"
#include "works/Assignment.h"

struct WorkRow;

// The state of the settings applied, in order, to `base` with the work entered (kind: the item
// entering takes for a work without a reset selector). Nothing, and the reason in `error`, when a
// setting names no field or selector of the work, gives a selector an item it does not have, or
// has a text the field refuses.
std::optional<LabState> StateOfSettings(const WorkRow& row,
                                        const std::vector<StepSetting>& settings,
                                        const LabState& base = LabState{}, QString* error = nullptr,
                                        int kind = 0);
