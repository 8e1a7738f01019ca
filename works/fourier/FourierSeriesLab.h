#pragma once
// Work 5: spectra of periodic signals, harmonic by harmonic.

#include "plot/Canvas.h"
#include "works/fourier/FourierModel.h"

// Computes from the lab state and its cell layout, measuring texts on the canvas, and draws;
// fills data, when given, with the numbers drawn.
void DrawSpectrumLab(Canvas& canvas, SpectrumData* data = nullptr);
