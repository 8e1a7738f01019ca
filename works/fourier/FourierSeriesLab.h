#pragma once
// Work 5: spectra of periodic signals, harmonic by harmonic.

#include "works/LabData.h"
#include "plot/Canvas.h"

// Fills data, when given, with the numbers it draws.
void DrawSpectrumLab(Canvas& canvas, SpectrumData* data = nullptr);
// Phase of a harmonic from its cosine part a and sine part b, in -pi … pi.
float PhaseAngle(float a, float b);
