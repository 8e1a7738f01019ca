#pragma once
// The value of the current test signal, read from the lab state at every call.

// Volts at time t; the meaning of t depends on the display group of signalCode:
// 1: fraction of the 8 ms window, 2: ms, 3: LF phase in radians, 4: periods (-0.5 … 0.5).
float SignalValue(float t);

// sin(x)/x, and 1 at x = 0.
float Sinc(float x);
