#include "practice/TargetGhost.h"

#include <algorithm>

#include "explore/Marks.h"

namespace {

int Within(int v, int low, int high) { return std::clamp(v, low, high); }

}  // namespace

GhostPixels DrawTargetGhost(Canvas& canvas, const FrameLog& frames, const CellLayout& cells,
                            const LabData& target, const DataSeries* signal) {
  GhostPixels drawn;
  if (!target.model) return drawn;
  const Rgb penColor = canvas.PenColor();
  const PenStyle penStyle = canvas.GetPenStyle();
  const int penWidth = canvas.PenWidth();
  canvas.SetPenColor(kGhostColor);
  canvas.SetPenWidth(1);

  for (const MarkedPoint& m : MarksOf(frames, target, cells)) {
    if (!m.baseY || m.at.y() == *m.baseY) continue;  // not a line, or one of no height
    const FrameRecord* f = frames.FrameAt(QPoint(m.at.x(), *m.baseY));
    if (!f) continue;
    const QRect& plot = f->plot;
    const int base = Within(*m.baseY, plot.top(), plot.bottom());
    const int top = Within(m.at.y(), plot.top(), plot.bottom());
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(m.at.x(), base);
    canvas.LineTo(m.at.x(), top);
    canvas.SetPenStyle(PenStyle::Solid);
    const int left = std::max(plot.left(), m.at.x() - 4);
    const int right = std::min(plot.right(), m.at.x() + 4);
    canvas.MoveTo(left, top);
    canvas.LineTo(right + 1, top);
    drawn.lineTops.emplace_back(m.at.x(), top);
  }

  if (signal && !signal->x.empty()) {
    const QPoint corner(cells.CellLeft(0), cells.CellTop(0));
    const FrameRecord* f = nullptr;
    for (const FrameRecord& frame : frames.Frames())
      if (frame.cell.topLeft() == corner) f = &frame;
    if (f) {
      canvas.SetPenStyle(PenStyle::Dot);
      bool started = false;
      for (size_t i = 0; i < signal->x.size(); ++i) {
        const QPoint p = f->PixelOf(signal->x[i], signal->y[i]);
        if (p.x() < f->plot.left() || p.x() > f->plot.right()) {
          started = false;
          continue;
        }
        const int y = Within(p.y(), f->plot.top(), f->plot.bottom());
        if (started)
          canvas.LineTo(p.x(), y);
        else
          canvas.MoveTo(p.x(), y);
        started = true;
        ++drawn.signalPoints;
      }
    }
  }

  canvas.SetPenColor(penColor);
  canvas.SetPenStyle(penStyle);
  canvas.SetPenWidth(penWidth);
  return drawn;
}
