#include "practice/TargetGhost.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int Within(int v, int low, int high) { return std::clamp(v, low, high); }

// The frame drawn in cell (col, row), or the frame-th one to the right of it in the same cell.
const FrameRecord* FrameOf(const FrameLog& frames, const CellLayout& cells, const CellMark& m) {
  const QPoint corner(cells.CellLeft(m.col), cells.CellTop(m.row));
  const FrameRecord* f = nullptr;
  for (const FrameRecord& frame : frames.Frames())
    if (frame.cell.topLeft() == corner) f = &frame;
  for (int i = 0; f && i < m.frame; ++i) {
    const FrameRecord* next = nullptr;
    for (const FrameRecord& frame : frames.Frames())
      if (frame.cell.top() == f->cell.top() && frame.cell.left() > f->cell.right() &&
          (!next || frame.cell.left() < next->cell.left()))
        next = &frame;
    f = next;
  }
  return f;
}

}  // namespace

GhostPixels DrawTargetGhost(Canvas& canvas, const FrameLog& frames, const CellLayout& cells,
                            const LabData& target, const DataSeries* signal) {
  GhostPixels drawn;
  if (!target.model) return drawn;
  const Rgb penColor = canvas.PenColor();
  const PenStyle penStyle = canvas.GetPenStyle();
  const int penWidth = canvas.PenWidth();
  const Rgb brushColor = canvas.BrushColor();
  const Rgb fontColor = canvas.FontColor();
  canvas.SetPenColor(kGhostColor);
  canvas.SetPenWidth(1);

  const std::vector<CellMark> marks = target.model->Marks();
  // Lines of a hundredth of the highest are the model's noise (a carrier's mean over the
  // pixel columns); they are left out with those too low to see.
  double highest = 0;
  for (const CellMark& m : marks)
    if (m.line) highest = std::max(highest, std::fabs(m.v));
  for (const CellMark& m : marks) {
    if (!m.line || m.frame == CellMark::kWholeCell || std::fabs(m.v) < highest / 100) continue;
    const FrameRecord* f = FrameOf(frames, cells, m);
    if (!f) continue;
    const QPoint at = f->PixelOf(m.u, m.v);
    const QRect& plot = f->plot;
    // Lines outside the student's axes, and lines too low to see, are left out.
    if (at.x() < plot.left() || at.x() > plot.right() || std::abs(at.y() - f->originY) < 2)
      continue;
    const int base = Within(f->originY, plot.top(), plot.bottom());
    const int top = Within(at.y(), plot.top(), plot.bottom());
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.MoveTo(at.x(), base);
    canvas.LineTo(at.x(), top);
    canvas.SetPenStyle(PenStyle::Solid);
    const int left = std::max(plot.left(), at.x() - 4);
    const int right = std::min(plot.right(), at.x() + 4);
    canvas.MoveTo(left, top);
    canvas.LineTo(right + 1, top);
    if (std::abs(top - at.y()) > 2) {
      // Beyond the student's range: an arrow the way it goes on, and its height.
      const int dir = at.y() < top ? 1 : -1;
      canvas.MoveTo(at.x() - 3, top + 4 * dir);
      canvas.LineTo(at.x(), top + dir);
      canvas.LineTo(at.x() + 4, top + 5 * dir);
      const QString text = QLocale().toString(m.v, 'g', 3);
      canvas.SetBrushColor(clWhite);
      canvas.SetFontColor(kGhostColor);
      const int y = dir > 0 ? top + 2 : top - 2 - canvas.TextHeight(text);
      canvas.TextOut(std::min(at.x() + 6, plot.right() - canvas.TextWidth(text)), y, text);
    }
    drawn.lineTops.emplace_back(at.x(), top);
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
  canvas.SetBrushColor(brushColor);
  canvas.SetFontColor(fontColor);
  return drawn;
}
