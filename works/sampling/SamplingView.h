#pragma once
// Work 2, the picture: draws what ComputeSampling computed, nothing more.

#include "plot/Canvas.h"
#include "works/sampling/SamplingModel.h"

// The signal, its samples, the rebuilt signal with the terms of the series, and the error
// figure below them.
void DrawSampling(Canvas& canvas, const SamplingData& data);
