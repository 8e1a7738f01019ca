#pragma once
// The window's retained picture: the image a redraw draws into and a paint event shows, kept
// from one redraw to the next, with what the image canvas learns along the way (which tiles
// hold a plain colour, the pictures of texts) and the part of it a child control hides on the
// screen. The window owns one and knows nothing of how it draws.

#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>

#include "plot/Canvas.h"
#include "plot/raster/QtCanvas.h"
#include "plot/raster/TextCache.h"

class QPainter;

class RetainedSurface {
 public:
  explicit RetainedSurface(RasterTricks tricks = {}) : tricks_(tricks) {}

  // Makes the picture `logical` pixels at the given device pixel ratio (in device pixels rounded
  // up, so that a fractional ratio still covers every logical pixel). What it held stays where
  // it was; the new part is the window's background. False when it already was so.
  bool Resize(QSize logical, qreal ratio);
  qreal Ratio() const { return image_.devicePixelRatio(); }

  // A canvas drawing into the picture; the picture is complete when the canvas is gone, and only
  // one is open at a time.
  std::unique_ptr<Canvas> Draw(const QFont& font);

  // Copies the logical rectangle `area` of the picture to the same place of the painter's device.
  void Present(QPainter& painter, const QRect& area) const;
  const QImage& Image() const { return image_; }

 private:
  bool CopyRows(QPainter& painter, const QRect& area) const;

  RasterTricks tricks_;
  QImage image_;
  KeptTiles kept_;
  TextCache texts_;
};
