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
  // outwards: the tiles a canvas laid in another colour or drew on otherwise than the drawing
  // before it (KeptTiles); a picture drawn again as it was changes nothing. The whole picture
  // where that is not known (a new size, drawing without kept tiles). Call it with no canvas
  // open.
  QRegion TakeChanged();

  // Copies the logical rectangle `area` of the picture to the same place of the painter's device.
  // True when it copied the rows itself (an image, or a widget's backing store, that maps the
  // picture's pixels one to one), false when QPainter drew it.
  bool Present(QPainter& painter, const QRect& area) const;
  const QImage& Image() const { return image_; }

 private:
  bool CopyRows(QPainter& painter, const QRect& area) const;
  void Collect();

  RasterTricks tricks_;
  QImage image_;
  KeptTiles kept_;
  TextCache texts_;
  // The tiles' signatures as the open drawing found them; empty when the drawing is not
  // followed.
  std::vector<uint32_t> baseBefore_;
  std::vector<uint64_t> inkBefore_;
  bool drawing_ = false;  // a canvas was handed out and its changes are not collected yet
  bool allChanged_ = true;
  QRegion changed_;  // in device pixels
};
