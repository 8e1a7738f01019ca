#pragma once
// Work 2, the computation: the signal over 0 … 1 ms, its N samples, the series of sin(x)/x
// terms that rebuilds it from them, and the error figure. Nothing here draws or reads the
// global state.

#include "state/CellLayout.h"
#include "works/Quantity.h"
#include "works/sampling/SamplingData.h"

struct LabState;

// The quantities a person reads off work 2.
inline constexpr Quantity kSampleCount{"samples", "N", ""};
inline constexpr Quantity kSampleIndex{"n", "k", ""};
inline constexpr Quantity kSampleTime{"t_ms", "t", QT_TRANSLATE_NOOP("Quantity", "мс")};
inline constexpr Quantity kSampleValue{"value", "U", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kSamplingSignal{"signal", "U", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kReconstruction{"reconstruction", "U", QT_TRANSLATE_NOOP("Quantity", "В")};
// The area between the rebuilt and the true signal, times 100.
inline constexpr Quantity kErrorFigure{"error_percent", "δ", "%"};

// Everything work 2 shows for the state and the layout. The terms are computed on both cores.
SamplingData ComputeSampling(const LabState& state, const CellLayout& cells);
