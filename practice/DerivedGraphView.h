#pragma once
// A graph the assignment asks to build from recorded steps (work 2's error figure against the
// sampling interval), drawn through the plot's graph frame onto any canvas: one coloured line
// with a mark at each recorded point per series, and a legend naming each series' colour.

#include <QString>
#include <QStringList>
#include <vector>

#include "plot/Canvas.h"
#include "practice/Journal.h"

// The colour of the series at that place in the legend.
Rgb DerivedLineColor(int index);

// The pixel of each point as the graph places it in a width x height canvas, by series; for
// tests and the readout of the pane. Computed the way DrawDerivedGraph draws.
struct DerivedPixels {
  std::vector<std::vector<std::pair<int, int>>> points;
};

// Draws the frame with the graph's axis captions and the given title, the lines and the legend
// (names[i] names lines[i]). The state's scales are left as they were.
DerivedPixels DrawDerivedGraph(Canvas& canvas, const DerivedGraph& graph,
                               const std::vector<DerivedSeries>& lines, const QStringList& names,
                               const QString& title, int width, int height);
