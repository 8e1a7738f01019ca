#pragma once
// Work 2: sampling and reconstruction by the series of sin(x)/x terms.

#include "plot/Canvas.h"

void DrawSamplingLab(Canvas& canvas);
