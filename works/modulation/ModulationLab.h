#pragma once
// Works 3 and 4: a modulated signal over two LF periods and its line spectrum.

#include "works/LabData.h"
#include "plot/Canvas.h"

// Fills data, when given, with the numbers it draws.
void DrawModulationLab(Canvas& canvas, ModulationData* data = nullptr);
