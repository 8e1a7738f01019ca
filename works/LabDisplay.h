#pragma once
// The display of the open work, found in the registry, and the numbers it shows.

#include <memory>

#include "plot/Canvas.h"
#include "state/CellLayout.h"
#include "works/CellFrame.h"
#include "works/WorkData.h"

struct LabState;

// What the display of the open work computed; empty with no work open.
struct LabData {
  int work = 0;                      // the work's number, 0 with no work open
  std::shared_ptr<WorkData> model;  // its numbers

  // The numbers as the work's own struct when the work computes that struct; otherwise an
  // empty one (for tests and tools that know which work they look at).
  template <class D>
  const D& As() const {
    if (const auto* of = dynamic_cast<const WorkDataOf<D>*>(model.get())) return of->data;
    static const D none{};
    return none;
  }
};

// Draws the open work's display onto the canvas; with data, also hands over what it computed.
// Nothing is drawn with no work open.
void DrawLab(Canvas& canvas, LabData* data = nullptr);

// What the display of the state's work shows, computed without drawing. textWidth measures in
// the font the picture is drawn in (the pixel columns of works 3 to 5 depend on it).
LabData ComputeLab(const LabState& state, const CellLayout& cells, const TextWidth& textWidth);
