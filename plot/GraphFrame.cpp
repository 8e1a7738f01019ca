#include "plot/GraphFrame.h"

// Filled in with the plotting work.
PlotFrame DrawGraphFrame(Canvas&, float, float, float, float, int, int, int, int, float, float,
                         const QString&, const QString&, const QString&, int, Margins) {
  return {};
}
void DrawArrowX(Canvas&, int, int, int) {}
void DrawArrowY(Canvas&, int, int, int) {}
QString FormatTickValue(float) { return {}; }
