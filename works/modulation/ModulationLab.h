#pragma once
// Works 3 and 4: a modulated signal over two LF periods and its line spectrum.

#include "plot/Canvas.h"
#include "works/modulation/ModulationModel.h"

// Computes from the lab state and its cell layout, measuring texts on the canvas, and draws;
// fills data, when given, with the numbers drawn.
void DrawModulationLab(Canvas& canvas, ModulationData* data = nullptr);
