#pragma once
// Work 1, the computation: the signal over the 8 ms window, its expansion over the Walsh
// functions C_0 … C_16 (trapezoid rule on the 1001-point grid), the Walsh functions 0 … 15 on
// the sixteenths of the window, and three steps of the synthesis C_0·wal_0 + … + C_i·wal_i.
// Nothing here draws or reads the global state.

#include "state/CellLayout.h"
#include "works/Quantity.h"
#include "works/walsh/WalshData.h"

struct LabState;

// The quantities a person reads off work 1.
inline constexpr Quantity kWalshTime{"t_ms", "t", QT_TRANSLATE_NOOP("Quantity", "мс")};  // 8 ms to the window
inline constexpr Quantity kWalshSignal{"signal", "S(t)", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kWalshIndex{"k", "k", ""};  // the number of a Walsh function
inline constexpr Quantity kWalshCoefficient{"C_k", "C", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kWalshFunction{"wal", "wal", ""};  // wal_k(t), +1 or -1, named with k
inline constexpr Quantity kWalshStep{"step", QT_TRANSLATE_NOOP("Quantity", "шаг"), ""};  // the first synthesis step shown, 0-based
// One synthesis step's term C_i·wal_i and partial sum; in files followed by the step's number.
inline constexpr Quantity kSynthesisTerm{"synthesis_term_", "U", QT_TRANSLATE_NOOP("Quantity", "В")};
inline constexpr Quantity kSynthesisSum{"synthesis_sum_", "U", QT_TRANSLATE_NOOP("Quantity", "В")};

// Everything work 1 shows for the state and the layout, the synthesis at state.walshStep.
// Samples the trace on the second core while the first computes the rest.
WalshData ComputeWalsh(const LabState& state, const CellLayout& cells);

// The synthesis column alone, for the scroll step: the coefficients as the state holds them
// (those of the last full computation), the Walsh functions, and the synthesis and its trace at
// step (kept in 0 … 13); the signal cell's part stays empty.
WalshData ComputeWalshSynthesis(const LabState& state, const CellLayout& cells, int step);
// The same with the signal's trace already sampled for the state (it does not depend on the
// step).
WalshData ComputeWalshSynthesis(const LabState& state, const CellLayout& cells, int step,
                                TraceSamples trace);

// wal_i on the sixteenths for i = 0 … 15.
SixteenthValues WalshAtSixteenths();
