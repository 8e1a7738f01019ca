/*
 * Computes from the global labState, draws, then optionally hands the numbers over; a full redraw
 * must come before a synthesis redraw, which reads the stored walshCoeffs.
 */
#include "works/walsh/WalshLab.h"

#include <algorithm>

#include "state/CellLayout.h"
#include "state/LabState.h"
#include "works/walsh/WalshView.h"

void DrawWalshLab(Canvas& canvas, WalshData* data) {
  WalshData computed = ComputeWalsh(labState, CellLayoutOf(labState));
  // The scroll step synthesises from the coefficients of the last full redraw.
  std::copy(computed.coefficients.begin(), computed.coefficients.end(), labState.walshCoeffs);
  DrawWalsh(canvas, computed);
  // Moved only after drawing, which still reads computed.
  if (data) *data = std::move(computed);
}

void DrawWalshSynthesis(Canvas& canvas, int step, WalshData* data) {
  WalshData computed = ComputeWalshSynthesis(labState, CellLayoutOf(labState), step);
  DrawWalshSynthesisColumn(canvas, computed);
  if (data) {
    // Copied member by member: computed has an empty signal and grid here, and assigning it whole
    // would wipe those in data.
    data->coefficients = computed.coefficients;
    data->functions = computed.functions;
    data->step = computed.step;
    data->synthesis = std::move(computed.synthesis);
    data->trace = std::move(computed.trace);
  }
}
