#include "plot/raster/RetainedSurface.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstring>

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
  allChanged_ = true;
  return true;
}

namespace {

// A tile of no known colour while a drawing is followed: no colour the canvas lays is this
// (they are all opaque), so the canvas takes it as unknown; a tile it draws on becomes 0 and
// one it lays whole takes the colour.
constexpr uint32_t kNotDrawnOn = 1;

}  // namespace

std::unique_ptr<Canvas> RetainedSurface::Draw(const QFont& font) {
  Collect();  // the drawing before, if nobody took its changes
  auto canvas = std::make_unique<QtCanvas>(image_, font, texts_, tricks_);
  // At every ratio the tiles are the image's device pixels.
  if (tricks_.keptTiles) canvas->KeepTiles(kept_);
  drawing_ = true;
  before_.clear();
  if (tricks_.keptTiles && !kept_.solid_.empty()) {
    for (uint32_t& tile : kept_.solid_)
      if (tile == 0) tile = kNotDrawnOn;
    before_ = kept_.solid_;
  }
  return canvas;
}

// A tile changed when it holds another value than before the drawing: drawn on (0) or laid in
// another colour. A tile laid again in the colour it had holds what it held.
void RetainedSurface::Collect() {
  if (!drawing_) return;
  drawing_ = false;
  const std::vector<uint32_t>& after = kept_.solid_;
  if (allChanged_ || before_.empty() || before_.size() != after.size() ||
      kept_.width_ != image_.width() || kept_.height_ != image_.height()) {
    allChanged_ = true;
    return;
  }
  constexpr int kTile = KeptTiles::kTile;
  const int columns = (image_.width() + kTile - 1) / kTile;
  const int rows = (image_.height() + kTile - 1) / kTile;
  std::vector<QRect> band;
  for (int row = 0; row < rows; ++row) {
    band.clear();
    const size_t first = static_cast<size_t>(row) * columns;
    for (int column = 0; column < columns;) {
      if (after[first + column] == before_[first + column]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && after[first + column] != before_[first + column]) ++column;
      band.push_back(QRect(start * kTile, row * kTile, (column - start) * kTile, kTile) &
                     image_.rect());
    }
    if (band.empty()) continue;
    QRegion rowRegion;
    rowRegion.setRects(band.data(), static_cast<int>(band.size()));
    changed_ += rowRegion;
  }
}

QRegion RetainedSurface::TakeChanged() {
  Collect();
  const qreal ratio = image_.devicePixelRatio();
  const QSize logical(static_cast<int>(std::ceil(image_.width() / ratio)),
                      static_cast<int>(std::ceil(image_.height() / ratio)));
  QRegion region;
  if (allChanged_) {
    region = QRect(QPoint(0, 0), logical);
  } else if (ratio == 1) {
    region = changed_;
  } else {
    for (const QRect& r : changed_)
      region += QRect(QPoint(static_cast<int>(std::floor(r.left() / ratio)),
                             static_cast<int>(std::floor(r.top() / ratio))),
                      QPoint(static_cast<int>(std::ceil((r.right() + 1) / ratio)) - 1,
                             static_cast<int>(std::ceil((r.bottom() + 1) / ratio)) - 1));
  }
  allChanged_ = false;
  changed_ = QRegion();
  return region;
}

namespace {

bool Opaque32(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

// Off ratio 1 QPainter copies the device pixels through its scaling blit, pixel by pixel, and at
// any ratio a region of many rectangles (what a redraw changed) through its clipped spans; when
// the painter's device is an image of the picture's kind that maps logical pixels onto device
// pixels by the same ratio and a whole-pixel offset, with no clipping, opacity or composition
// of its own, the rows are copied instead, within the region the painter may paint.
bool RetainedSurface::CopyRows(QPainter& painter, const QRect& area) const {
  const qreal ratio = image_.devicePixelRatio();
  // A widget's painter paints into the window's backing store: the engine's device, not the
  // widget it was opened on.
  QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image || !Opaque32(image_.format())) return false;
  auto* target = static_cast<QImage*>(device);
  // Writing a shared image would detach it from the painter's pixels.
  if (!Opaque32(target->format()) || !target->isDetached()) return false;
  const QTransform t = painter.deviceTransform();
  if (t.type() > QTransform::TxScale || t.m11() != ratio || t.m22() != ratio ||
      t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()) || painter.hasClipping() ||
      painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const QPoint offset(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  // The area in the picture's pixels, the edges of a fractional ratio rounded outwards.
  const QRect source = QRect(QPoint(static_cast<int>(std::floor(area.left() * ratio)),
                                    static_cast<int>(std::floor(area.top() * ratio))),
                             QPoint(static_cast<int>(std::ceil((area.right() + 1) * ratio)) - 1,
                                    static_cast<int>(std::ceil((area.bottom() + 1) * ratio)) - 1)) &
                       image_.rect();
  QRegion region = QRegion(source.translated(offset)) & target->rect();
  const QRegion system = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
  if (!system.isEmpty()) region &= system;
  const qsizetype from = image_.bytesPerLine(), to = target->bytesPerLine();
  uchar* bits = target->bits();
  for (const QRect& r : region) {
    const QRect s = r.translated(-offset);
    for (int y = 0; y < r.height(); ++y)
      std::memcpy(bits + (r.top() + y) * to + r.left() * 4,
                  image_.constBits() + (s.top() + y) * from + s.left() * 4,
                  static_cast<size_t>(r.width()) * 4);
  }
  return true;
}

void RetainedSurface::Present(QPainter& painter, const QRect& area) const {
  // The picture holds device pixels: the logical rectangle is copied one to one.
  const qreal ratio = image_.devicePixelRatio();
  if (CopyRows(painter, area)) return;
  painter.drawImage(
      QRectF(area), image_,
      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}
