/*
 * Finds the work that answers to the state and runs its model; drawing does the same on the global
 * labState.
 */
#include "works/LabDisplay.h"

#include "signals/VectorState.h"
#include "state/LabState.h"
#include "works/Registry.h"

LabData ComputeLab(const LabState& state, const CellLayout& cells, const TextWidth& textWidth) {
  LabData data;
  const WorkRow* row = RowOfState(state);
  // The null model left here is what DrawLab tests before it draws.
  if (!row) return data;
  // Qt's routines that ran before may leave the vector registers dirty; see VectorState.h.
  ClearUpperVectorState();
  data.work = state.labNumber;
  data.model = row->compute(state, cells, textWidth);
  return data;
}

void DrawLab(Canvas& canvas, LabData* data) {
  LabData computed = ComputeLab(labState, CellLayoutOf(labState), TextWidthOn(canvas));
  if (computed.model) {
    computed.model->Keep(labState);
    computed.model->Draw(canvas);
  }
  // Comes last, because the move empties computed.model.
  if (data) *data = std::move(computed);
}
