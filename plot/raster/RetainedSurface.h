#pragma once
// The window's retained picture: the image a redraw draws into and a paint event shows, kept
// from one redraw to the next, with what the image canvas learns along the way (which tiles
// hold a plain colour, the pictures of texts, which tiles a drawing changed). The window owns
// one and knows nothing of how it draws.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <memory>
#include <vector>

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

  // What the drawings and resizes since the last call changed, in logical pixels rounded
  // outwards: the tiles a canvas drew on or laid in another colour. The whole picture where
  // that is not known (a new size, drawing without kept tiles). Call it with no canvas open.
  QRegion TakeChanged();

  // Copies the logical rectangle `area` of the picture to the same place of the painter's device.
  void Present(QPainter& painter, const QRect& area) const;
  const QImage& Image() const { return image_; }

 private:
  bool CopyRows(QPainter& painter, const QRect& area) const;
  void Collect();

  RasterTricks tricks_;
  QImage image_;
  KeptTiles kept_;
  TextCache texts_;
  // The kept tiles as the open drawing found them, tiles of no known colour marked so that the
  // canvas's marks show where it drew; empty when the drawing is not followed.
  std::vector<uint32_t> before_;
  bool drawing_ = false;  // a canvas was handed out and its changes are not collected yet
  bool allChanged_ = true;
  QRegion changed_;  // in device pixels
};
