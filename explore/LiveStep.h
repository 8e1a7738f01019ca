#pragma once
// Live stepping of the panel's numeric fields: Up/Down and the mouse wheel move a field's value
// by a step that suits the field (Shift: ten steps) and commit it exactly as a typed value is
// committed: the same parse, store, clamp, write-back and one redraw.

#include <QString>

#include "state/LabState.h"

class ParameterPanel;
struct NumericField;

// The step of a field for the parameter it edits in this state; 0 when it edits none.
double FieldStep(const NumericField& field, const LabState& state);

// The text `steps` steps of `step` from `current` lead to (negative: downwards): the first step
// goes to the next multiple of the step in that direction, a value within a twentieth of a step
// of a multiple counting as that multiple. Written with a full stop and as many decimals as the
// step has.
QString SteppedText(double current, double step, int steps);

// Where a step of the field starts: the stored value while the field shows it (its write-back
// text, which may be cut short), otherwise the value of the text as typed.
double StepStart(const NumericField& field, const QString& text, const LabState& state);

// Installs the keys and the wheel on every numeric field of the panel.
void AddLiveStepping(ParameterPanel& panel);
