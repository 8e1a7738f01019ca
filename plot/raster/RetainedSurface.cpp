#include "plot/raster/RetainedSurface.h"

#include <QPainter>
#include <cmath>

bool RetainedSurface::Resize(QSize logical, qreal ratio) {
  const QSize pixels(static_cast<int>(std::ceil(logical.width() * ratio)),
                     static_cast<int>(std::ceil(logical.height() * ratio)));
  if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return false;
  QImage next(pixels, QImage::Format_RGB32);
  next.setDevicePixelRatio(ratio);
  next.fill(QColor(RedOf(clBtnFace), GreenOf(clBtnFace), BlueOf(clBtnFace)));
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
  kept_.Reset();  // written here, not through a canvas
  return true;
}

std::unique_ptr<Canvas> RetainedSurface::Draw(const QFont& font) {
  auto canvas = std::make_unique<QtCanvas>(image_, font, texts_, tricks_);
  // At every ratio the tiles are the image's device pixels.
  if (tricks_.keptTiles) canvas->KeepTiles(kept_);
  return canvas;
}

void RetainedSurface::Present(QPainter& painter, const QRect& area) const {
  // The picture holds device pixels: the logical rectangle is copied one to one.
  const qreal ratio = image_.devicePixelRatio();
  painter.drawImage(
      QRectF(area), image_,
      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}
