/*
 * Passes one computed result through drawing and on to the caller.
 */
#include "works/modulation/ModulationLab.h"

#include <utility>

#include "state/LabState.h"
#include "works/modulation/ModulationView.h"

void DrawModulationLab(Canvas& canvas, ModulationData* data) {
  ModulationData computed =
      ComputeModulation(labState, CellLayoutOf(labState), TextWidthOn(canvas));
  DrawModulation(canvas, computed);
  // Moved out only after drawing, which still reads it.
  if (data) *data = std::move(computed);
}
