#pragma once
// Work 5, the model: one period of a periodic signal, its products with the cosine and sine of
// harmonic k, the Fourier coefficients of harmonics 1 … k and the amplitude and phase spectra,
// computed from a state and a cell layout without drawing.

#include "state/CellLayout.h"
#include "works/CellFrame.h"
#include "works/Quantity.h"
#include "works/fourier/FourierData.h"

struct LabState;

// The quantities of the series as the files, the readout and the protocol name them.
inline constexpr Quantity kShownHarmonic{"step", "k", ""};
inline constexpr Quantity kHarmonicNumber{"k", "k", ""};
inline constexpr Quantity kMeanValue{"c0", "c0", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kCosineCoefficient{"a_k", "a", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kSineCoefficient{"b_k", "b", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kHarmonicAmplitude{"A_k", "A", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kHarmonicPhase{"phi_rad", QT_TRANSLATE_NOOP("Quantity", "Ф"), QT_TRANSLATE_NOOP("Quantity", "рад")};

// Reads only its arguments; textWidth measures in the font the picture will be drawn in, which
// fixes the pixel columns. The coefficients are shared with a second core, which works on a copy
// of the state.
SpectrumData ComputeSpectrum(const LabState& state, const CellLayout& cells,
                             const TextWidth& textWidth);

// Phase of a harmonic from its cosine part a and sine part b, in -pi … pi.
float PhaseAngle(float a, float b);
