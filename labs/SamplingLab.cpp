/*
 * Defines the sampling drawing with an empty body; the canvas stays untouched.
 */
#include "labs/SamplingLab.h"

void DrawSamplingLab(Canvas&) {}
