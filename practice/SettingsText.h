#pragma once
// A step's settings as a person reads them: each selector by its caption and the item the panel
// shows, each field by the quantity it sets in that state, with its unit — "Вид сигнала:
// прямоугольный; tи = 1,5 мс". The pane lists steps with it, and the handout prints them.

#include <QString>
#include <string_view>
#include <vector>

#include "state/LabState.h"
#include "works/Assignment.h"

class ParameterPanel;
struct WorkRow;

// The text of a selector's item as the panel shows it (its number where the panel has none).
QString SelectorItemText(const ParameterPanel& panel, std::string_view name, int item);

// The settings applied in order to `state` (the selectors' choices decide what a later field
// sets), joined by "; ".
QString DescribeSettings(const ParameterPanel& panel, const WorkRow* row,
                         const std::vector<StepSetting>& settings, LabState state);
