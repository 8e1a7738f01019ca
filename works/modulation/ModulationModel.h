#pragma once
// Works 3 and 4, the model: a modulated signal over two LF periods and its line spectrum at the
// harmonics of the LF frequency, computed from a state and a cell layout without drawing.

#include "state/CellLayout.h"
#include "works/CellFrame.h"
#include "works/Quantity.h"
#include "works/modulation/ModulationData.h"

struct LabState;

// The quantities of the spectrum as the files, the readout and the protocol name them.
inline constexpr Quantity kConstantComponent{"a0", "a0", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kLineNumber{"n", "n", ""};
inline constexpr Quantity kLineFrequency{"f_kHz", "f", QT_TRANSLATE_NOOP("Quantity", "кГц")};
inline constexpr Quantity kLineHeight{"amplitude", "A", QT_TRANSLATE_NOOP("Quantity", "В")};
// The depth of amplitude modulation of a radio signal: LF amplitude over carrier amplitude.
inline constexpr Quantity kModulationDepth{"modulation_depth_percent", "M", "%"};

// Reads only its arguments; textWidth measures in the font the picture will be drawn in, which
// fixes the signal cell's pixel columns. The harmonics are shared with a second core, which
// works on a copy of the state.
ModulationData ComputeModulation(const LabState& state, const CellLayout& cells,
                                 const TextWidth& textWidth);
