#include "explore/Marks.h"

namespace {

// The frame drawn in cell (col, row): the one whose top-left corner is the cell's.
const FrameRecord* FrameInCell(const FrameLog& frames, const CellLayout& cells, int col, int row) {
  const QPoint corner(cells.CellLeft(col), cells.CellTop(row));
  for (const FrameRecord& f : frames.Frames())
    if (f.cell.topLeft() == corner) return &f;
  return nullptr;
}

// The nearest frame to the right of another on the same top edge: the right half of a cell that
// holds two frames side by side.
const FrameRecord* FrameRightOf(const FrameLog& frames, const FrameRecord& left) {
  const FrameRecord* next = nullptr;
  for (const FrameRecord& f : frames.Frames())
    if (f.cell.top() == left.cell.top() && f.cell.left() > left.cell.right() &&
        (!next || f.cell.left() < next->cell.left()))
      next = &f;
  return next;
}

const FrameRecord* FrameOf(const FrameLog& frames, const CellLayout& cells, const CellMark& m) {
  const FrameRecord* f = FrameInCell(frames, cells, m.col, m.row);
  for (int i = 0; f && i < m.frame; ++i) f = FrameRightOf(frames, *f);
  return f;
}

}  // namespace

std::vector<MarkedPoint> MarksOf(const FrameLog& frames, const LabData& data,
                                 const CellLayout& cells) {
  std::vector<MarkedPoint> marks;
  if (!data.model) return marks;
  for (const CellMark& m : data.model->Marks()) {
    if (m.frame == CellMark::kWholeCell) {
      const QRect cell(QPoint(cells.CellLeft(m.col), cells.CellTop(m.row)),
                       QSize(int(cells.cellWidth) + 1, int(cells.cellHeight) + 1));
      marks.push_back(MarkedPoint{cell.center(), std::nullopt, m.text, cell});
      continue;
    }
    const FrameRecord* f = FrameOf(frames, cells, m);
    if (!f) continue;
    if (m.area) {
      const QRect area = QRect(f->PixelOf(m.u, m.v), f->PixelOf(m.uEnd, m.vEnd)).normalized();
      marks.push_back(MarkedPoint{area.center(), std::nullopt, m.text, area});
      continue;
    }
    // A line runs from the frame's zero up or down to its point.
    marks.push_back(MarkedPoint{f->PixelOf(m.u, m.v),
                                m.line ? std::optional<int>(f->originY) : std::nullopt, m.text,
                                std::nullopt});
  }
  return marks;
}
