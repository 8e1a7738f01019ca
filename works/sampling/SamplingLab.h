#pragma once
// Work 2: sampling and reconstruction by the series of sin(x)/x terms.

#include "works/LabData.h"
#include "plot/Canvas.h"

// Fills data, when given, with the numbers it draws.
void DrawSamplingLab(Canvas& canvas, SamplingData* data = nullptr);
