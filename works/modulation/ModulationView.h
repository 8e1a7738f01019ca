#pragma once
// Works 3 and 4, the view: the two cells of the model's numbers, the signal above its spectrum.

#include "plot/Canvas.h"
#include "works/modulation/ModulationModel.h"

// Clears the client area and draws the signal cell and the spectrum cell from data alone.
// Each frame leaves its scales in the lab state, as every graph frame does.
void DrawModulation(Canvas& canvas, const ModulationData& data);
