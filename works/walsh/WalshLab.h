#pragma once
// Work 1: Walsh analysis and synthesis.

#include "works/LabData.h"
#include "plot/Canvas.h"

// Left column (signal, Walsh spectrum, the 16 Walsh functions), then the synthesis column.
// Fills data, when given, with the numbers it draws.
void DrawWalshLab(Canvas& canvas, WalshData* data = nullptr);
// Right column only: synthesis steps step + 1 … step + 3 from the stored coefficients.
// Fills the coefficients and the synthesis steps of data, when given.
void DrawWalshSynthesis(Canvas& canvas, int step, WalshData* data = nullptr);
