#pragma once
// What each graph frame put on a canvas: the cell, its plot area, where the value 0 lies, the
// scales and ranges of its axes and its captions. Kept so that the drawn picture can be read
// afterwards (the value under the mouse) without drawing or computing anything again.

#include <QRect>
#include <QString>
#include <vector>

struct FrameRecord {
  QRect cell;  // from the cell's left/top edge to its right/bottom edge, both included
  QRect plot;  // the white plot area, its right and bottom edges included
  int originX = 0, originY = 0;
  float scaleX = 0, scaleY = 0;  // px per axis unit
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  QString title, xCaption, yCaption;

  // The value point (u, v) of the cell as the displays place it.
  QPoint PixelOf(double u, double v) const;
};

class FrameLog {
 public:
  void Clear() { frames_.clear(); }
  // A frame drawn again over the same cell takes the place of the old one.
  void Add(FrameRecord record);
  const std::vector<FrameRecord>& Frames() const { return frames_; }
  // The frame whose plot area holds the pixel; nullptr when none does.
  const FrameRecord* FrameAt(QPoint pixel) const;

 private:
  std::vector<FrameRecord> frames_;
};
