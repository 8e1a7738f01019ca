#include "plot/Trace.h"

void TraceSignal(Canvas&, int, int, float, float) {}
void DrawSpectralLine(Canvas&, int, int, int) {}
