#include "plot/raster/RetainedSurface.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "signals/Alongside.h"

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

std::unique_ptr<Canvas> RetainedSurface::Draw(const QFont& font) {
  Collect();  // the drawing before, if nobody took its changes
  auto canvas = std::make_unique<QtCanvas>(image_, font, texts_, tricks_);
  // At every ratio the tiles are the image's device pixels.
  if (tricks_.keptTiles) canvas->KeepTiles(kept_);
  drawing_ = true;
  baseBefore_ = kept_.base_;
  inkBefore_ = kept_.ink_;
  return canvas;
}

// A tile changed when the drawing left it with another signature than it had: laid in another
// colour, or written into otherwise than the time before. A tile laid again in the colour it
// had and drawn on as before holds what it held.
void RetainedSurface::Collect() {
  if (!drawing_) return;
  drawing_ = false;
  if (allChanged_ || baseBefore_.empty() || baseBefore_.size() != kept_.base_.size() ||
      kept_.width_ != image_.width() || kept_.height_ != image_.height()) {
    allChanged_ = true;
    return;
  }
  const auto changed = [this](size_t tile) {
    return kept_.base_[tile] != baseBefore_[tile] || kept_.ink_[tile] != inkBefore_[tile];
  };
  constexpr int kTile = KeptTiles::kTile;
  const int columns = (image_.width() + kTile - 1) / kTile;
  const int rows = (image_.height() + kTile - 1) / kTile;
  std::vector<QRect> band;
  for (int row = 0; row < rows; ++row) {
    band.clear();
    const size_t first = static_cast<size_t>(row) * columns;
    for (int column = 0; column < columns;) {
      if (!changed(first + column)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && changed(first + column)) ++column;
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

// Copies a row of pixels into the window's image. Long rows are written with streaming stores:
// the window system, not this thread, reads them next, and a plain copy between two images of
// one stride can run three times slower when the two rows lie a few bytes apart modulo the page
// size (each load then waits for the store before it, whose address it seems to share).
void CopyRow(uchar* to, const uchar* from, size_t bytes) {
#if defined(__SSE2__)
  constexpr size_t kStreamed = 256;
  if (bytes >= kStreamed) {
    const size_t head = (16 - (reinterpret_cast<uintptr_t>(to) & 15)) & 15;
    std::memcpy(to, from, head);
    size_t i = head;
    for (; i + 64 <= bytes; i += 64) {
      const auto* s = reinterpret_cast<const __m128i*>(from + i);
      auto* d = reinterpret_cast<__m128i*>(to + i);
      const __m128i a = _mm_loadu_si128(s), b = _mm_loadu_si128(s + 1);
      const __m128i c = _mm_loadu_si128(s + 2), e = _mm_loadu_si128(s + 3);
      _mm_stream_si128(d, a);
      _mm_stream_si128(d + 1, b);
      _mm_stream_si128(d + 2, c);
      _mm_stream_si128(d + 3, e);
    }
    for (; i + 16 <= bytes; i += 16)
      _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    std::memcpy(to + i, from + i, bytes - i);
    return;
  }
#endif
  std::memcpy(to, from, bytes);
}

// After streaming stores: they are seen by everyone before anything written later.
void EndCopies() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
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
  struct Row {
    uchar* to;
    const uchar* from;
    size_t bytes;
  };
  std::vector<Row> rows;
  size_t bytes = 0;
  for (const QRect& r : region) {
    const QRect s = r.translated(-offset);
    for (int y = 0; y < r.height(); ++y) {
      rows.push_back({bits + (r.top() + y) * to + r.left() * 4,
                      image_.constBits() + (s.top() + y) * from + s.left() * 4,
                      static_cast<size_t>(r.width()) * 4});
      bytes += rows.back().bytes;
    }
  }
  // One thread does not move a large picture as fast as memory takes it: the second core
  // copies a share of the rows.
  constexpr size_t kShared = size_t{4} << 20;
  const int parts = bytes >= kShared ? 8 : 1;
  const auto copyPart = [&rows, parts](int part) {
    const size_t n = rows.size();
    for (size_t i = n * part / parts; i < n * (part + 1) / parts; ++i)
      CopyRow(rows[i].to, rows[i].from, rows[i].bytes);
    EndCopies();
  };
  if (parts == 1) {
    copyPart(0);
  } else {
    SharedLoop copies(parts, copyPart);
    copies.Finish();
  }
  return true;
}

bool RetainedSurface::Present(QPainter& painter, const QRect& area) const {
  // The picture holds device pixels: the logical rectangle is copied one to one.
  const qreal ratio = image_.devicePixelRatio();
  if (CopyRows(painter, area)) return true;
  painter.drawImage(
      QRectF(area), image_,
      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
  return false;
}
