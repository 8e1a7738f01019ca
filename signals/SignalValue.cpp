#include "signals/SignalValue.h"

float SignalValue(float) { return 0; }
float Sinc(float) { return 1; }
