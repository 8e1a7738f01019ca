/*
 * Draws nothing on the canvas and returns phase 0 for any input.
 */
#include "labs/SpectrumLab.h"

void DrawSpectrumLab(Canvas&) {}
float PhaseAngle(float, float) { return 0; }
