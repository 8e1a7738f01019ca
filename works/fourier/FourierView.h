#pragma once
// Work 5, the view: the five cells of the model's numbers.

#include "plot/Canvas.h"
#include "works/fourier/FourierModel.h"

// Clears the client area and draws the signal cell, the two product cells with their value
// boxes and the amplitude and phase spectra from data alone. Each frame leaves its scales in
// the lab state, as every graph frame does.
void DrawSpectrum(Canvas& canvas, const SpectrumData& data);
