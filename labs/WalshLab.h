#pragma once
// Work 1: Walsh analysis and synthesis.

#include "plot/Canvas.h"

// Left column (signal, Walsh spectrum, the 16 Walsh functions), then the synthesis column.
void DrawWalshLab(Canvas& canvas);
// Right column only: synthesis steps step + 1 … step + 3 from the stored coefficients.
void DrawWalshSynthesis(Canvas& canvas, int step);
