#pragma once
// Work 1: Walsh analysis and synthesis, computed from the lab state and drawn.

#include "plot/Canvas.h"
#include "works/walsh/WalshModel.h"

// Computes work 1 from the lab state, stores C_0 … C_16 in its walshCoeffs (the scroll step
// reads them there) and draws both columns. Hands the data over, when asked for.
void DrawWalshLab(Canvas& canvas, WalshData* data = nullptr);
// Right column only: synthesis steps step + 1 … step + 3 from the stored coefficients.
// Updates the coefficients, the step and the synthesis of data, when given.
void DrawWalshSynthesis(Canvas& canvas, int step, WalshData* data = nullptr);
