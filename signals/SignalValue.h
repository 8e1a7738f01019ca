#pragma once
// The value of the current test signal, read from the lab state at every call.

struct LabState;

// Volts at time t; the meaning of t depends on the display group of signalCode:
// 1: fraction of the 8 ms window, 2: ms, 3: LF phase in radians, 4: periods (-0.5 … 0.5).
float SignalValue(float t);
// The same for the given state: what a computation on its own copy of the state reads.
float SignalValue(const LabState& state, float t);

// Works 3 and 4: the modulating (LF) oscillation alone at the LF phase t in radians, the chosen
// shape times the LF amplitude, as amplitude modulation adds it to the carrier.
float ModulatingValue(float t);
float ModulatingValue(const LabState& state, float t);

// sin(x)/x, and 1 at x = 0.
float Sinc(float x);
