/*
 * Defines the modulation drawing with an empty body; the canvas stays untouched.
 */
#include "labs/ModulationLab.h"

void DrawModulationLab(Canvas&) {}
