/*
 * Computes work 2 from the global lab state, draws it, then moves the numbers to the caller.
 */
#include "works/sampling/SamplingLab.h"

#include "state/CellLayout.h"
#include "state/LabState.h"
#include "works/sampling/SamplingView.h"

void DrawSamplingLab(Canvas& canvas, SamplingData* data) {
  SamplingData computed = ComputeSampling(labState, CellLayoutOf(labState));
  DrawSampling(canvas, computed);
  if (data) *data = std::move(computed);
}
