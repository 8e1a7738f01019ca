#pragma once
// Work 5: spectra of periodic signals, harmonic by harmonic.

#include "plot/Canvas.h"

void DrawSpectrumLab(Canvas& canvas);
// Phase of a harmonic from its cosine part a and sine part b, in -pi … pi.
float PhaseAngle(float a, float b);
