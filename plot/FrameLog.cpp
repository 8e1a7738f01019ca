/*
 * Keeps one record per cell and finds the frame under a pixel by searching the records in order.
 */
#include "plot/FrameLog.h"

#include "plot/GraphFrame.h"

QPoint FrameRecord::PixelOf(double u, double v) const {
  // v grows upward while pixel rows grow downward, hence the minus.
  return QPoint(Trunc(originX + u * scaleX), Trunc(originY - v * scaleY));
}

void FrameLog::Add(FrameRecord record) {
  for (FrameRecord& f : frames_)
    if (f.cell == record.cell) {
      f = std::move(record);
      return;
    }
  frames_.push_back(std::move(record));
}

const FrameRecord* FrameLog::FrameAt(QPoint pixel) const {
  for (const FrameRecord& f : frames_)
    if (f.plot.contains(pixel)) return &f;
  return nullptr;
}
