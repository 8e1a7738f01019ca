#pragma once
// Work 2: sampling and reconstruction by the series of sin(x)/x terms, computed from the lab
// state and drawn.

#include "plot/Canvas.h"
#include "works/sampling/SamplingModel.h"

// Computes work 2 from the lab state and draws it. Hands the data over, when asked for.
void DrawSamplingLab(Canvas& canvas, SamplingData* data = nullptr);
