#pragma once
// A work's computed numbers as every capability sees them, whatever the work: the window draws
// them, export and the protocol write their results, the readout names their points and the
// sound plays them. Each work implements this over its own data struct (WorkDataOf<D>); a
// capability never asks which work it is.

#include <QString>
#include <memory>
#include <vector>

#include "plot/Canvas.h"
#include "works/WorkResults.h"

struct LabState;

// A point the readout names: where it stands in the grid of cells and in its frame's units.
// Or an area, named wherever the pointer is inside it and no point is within reach: a rectangle
// of the frame (a bar of the Walsh functions), or a whole cell that holds no frame (work 2's
// error figure).
struct CellMark {
  static constexpr int kWholeCell = -1;  // `frame` of a mark that is its whole cell

  int col = 0, row = 0;  // the cell, by its place in the grid
  int frame = 0;         // 0 the cell's frame; 1 the frame beside it in the same cell
  double u = 0, v = 0;   // the point, in the frame's axis units
  bool line = false;     // a spectral line: drawn from the frame's zero up or down to the point
  QString text;
  bool area = false;  // the rectangle from (u, v) to (uEnd, vEnd), in the frame's units
  double uEnd = 0, vEnd = 0;
};

// What the work plays: periods repeated at an audible frequency, one after another.
struct SoundPart {
  std::vector<float> period;  // one period at equally spaced phases, the first at phase 0
  double frequency = 0;       // Hz
  double share = 1;           // of the playing's length
};
struct SoundPlan {
  std::vector<SoundPart> parts;  // empty: nothing to play
  QString note;                  // what is heard, where that needs saying
};

class WorkData {
 public:
  virtual ~WorkData() = default;

  // The view: the whole display, in the cells the data was computed for.
  virtual void Draw(Canvas& canvas) const = 0;
  // Its values, series and tables under their quantities' names.
  virtual WorkResults Results() const = 0;
  // The points the readout names.
  virtual std::vector<CellMark> Marks() const = 0;
  // What the sound plays.
  virtual SoundPlan Sound() const = 0;

  // What a later partial redraw needs kept in the state after a full one (work 1 synthesises
  // its scroll steps from the coefficients of the last full redraw).
  virtual void Keep(LabState& /*state*/) const {}
  // A partial redraw for the work's step control: computes and draws only what `step` changes
  // and updates this data. False when the work has no such redraw.
  virtual bool DrawStep(Canvas& /*canvas*/, const LabState& /*state*/, int /*step*/) {
    return false;
  }
};

// The usual implementation: a work's data struct, computed for a copy of the state.
template <class D>
class WorkDataOf : public WorkData {
 public:
  explicit WorkDataOf(D d) : data(std::move(d)) {}
  D data;
};
