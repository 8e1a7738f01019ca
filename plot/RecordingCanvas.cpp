/*
 * Each drawing call appends one record to ops_, and Make stamps it with the pen, brush and font
 * state of that moment, so later setter calls leave earlier records unchanged. The queries scan
 * that log in call order.
 */
#include "plot/RecordingCanvas.h"

RecordingCanvas::Op RecordingCanvas::Make(Kind kind) const {
  Op op;
  op.kind = kind;
  op.pen = pen_;
  op.style = style_;
  op.penWidth = penWidth_;
  op.brush = brush_;
  op.font = font_;
  op.fontSize = fontSize_;
  return op;
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) {
  Op op = Make(Kind::TextOut);
  op.x1 = x;
  op.y1 = y;
  op.text = text;
  ops_.push_back(op);
}

void RecordingCanvas::MoveTo(int x, int y) {
  Op op = Make(Kind::MoveTo);
  op.x1 = x;
  op.y1 = y;
  ops_.push_back(op);
  curX_ = x;
  curY_ = y;
}

// The start comes from the current point, which then moves to the end: MoveTo(0, 0), LineTo(5, 0),
// LineTo(5, 3) records (0,0)-(5,0) and (5,0)-(5,3).
void RecordingCanvas::LineTo(int x, int y) {
  Op op = Make(Kind::LineTo);
  op.x1 = curX_;
  op.y1 = curY_;
  op.x2 = x;
  op.y2 = y;
  ops_.push_back(op);
  curX_ = x;
  curY_ = y;
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
  Op op = Make(Kind::FillRect);
  op.x1 = left;
  op.y1 = top;
  op.x2 = right;
  op.y2 = bottom;
  ops_.push_back(op);
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  Op op = Make(Kind::Rectangle);
  op.x1 = left;
  op.y1 = top;
  op.x2 = right;
  op.y2 = bottom;
  ops_.push_back(op);
}

std::vector<RecordingCanvas::Op> RecordingCanvas::OfKind(Kind kind) const {
  std::vector<Op> out;
  for (const Op& op : ops_)
    if (op.kind == kind) out.push_back(op);
  return out;
}

// The pointer goes into ops_, so the next recorded call or Clear() can invalidate it.
const RecordingCanvas::Op* RecordingCanvas::FindText(const QString& text) const {
  for (const Op& op : ops_)
    if (op.kind == Kind::TextOut && op.text == text) return &op;
  return nullptr;
}
