#pragma once
// Works 3 and 4: a modulated signal over two LF periods and its line spectrum.

#include "plot/Canvas.h"

void DrawModulationLab(Canvas& canvas);
