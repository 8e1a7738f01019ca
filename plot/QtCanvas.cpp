#include "plot/QtCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

int LogicalWidth(const QImage& image) {
  return static_cast<int>(image.width() / image.devicePixelRatio());
}
int LogicalHeight(const QImage& image) {
  return static_cast<int>(image.height() / image.devicePixelRatio());
}

bool Writable(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return image.devicePixelRatio() == 1.0;
    default:
      return false;
  }
}

}  // namespace

QtCanvas::QtCanvas(QImage& image, const QFont& font, Mode mode)
    : PainterCanvas(image, LogicalWidth(image), LogicalHeight(image), font) {
  UsePixelGrid(image.devicePixelRatio() == 1.0);
  if (mode == Mode::Direct && Writable(image)) {
    // The painter is open on the image, so it is no longer shared: these are the pixels it
    // paints.
    bits_ = image.bits();
    stride_ = image.bytesPerLine();
    width_ = image.width();
    height_ = image.height();
  }
}

// The base class's own flush at its end would no longer reach Stroke here.
QtCanvas::~QtCanvas() { Flush(); }

void QtCanvas::Stroke(const QPolygon& points) {
  if (!bits_ || !OnPixelGrid() || GetPenStyle() != PenStyle::Solid || PenWidth() > 2) {
    PainterCanvas::Stroke(points);
    return;
  }
  const uint32_t color = 0xFF000000u | PenColor();
  if (PenWidth() <= 1)
    ThinPolyline(points, color);
  else
    WidePolyline(points, color);
}

void QtCanvas::Span(int x1, int x2, int y, uint32_t color) {
  if (y < 0 || y >= height_) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width_ - 1);
  if (x1 > x2) return;
  auto* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
  std::fill(row + x1, row + x2 + 1, color);
}

void QtCanvas::Column(int x, int y1, int y2, uint32_t color) {
  if (x < 0 || x >= width_) return;
  if (y1 > y2) std::swap(y1, y2);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, height_ - 1);
  uchar* p = bits_ + y1 * stride_ + x * 4;
  for (int y = y1; y <= y2; ++y, p += stride_) *reinterpret_cast<uint32_t*>(p) = color;
}

// The one-pixel pen covers both ends of a row or column segment and nothing for a line of no
// length. A polyline with a slanted segment goes to QPainter whole: its stroker places the
// pixels of a slanted line by where the line starts, so that a part drawn alone would differ.
void QtCanvas::ThinPolyline(const QPolygon& points, uint32_t color) {
  for (int i = 1; i < points.size(); ++i)
    if (points[i - 1].x() != points[i].x() && points[i - 1].y() != points[i].y()) {
      PainterCanvas::Stroke(points);
      return;
    }
  for (int i = 1; i < points.size(); ++i) {
    const QPoint a = points[i - 1], b = points[i];
    if (a == b) continue;
    if (a.x() == b.x())
      Column(a.x(), a.y(), b.y(), color);
    else
      Span(a.x(), b.x(), a.y(), color);
  }
}

// The round two-pixel pen through integer points covers the pixels whose centres lie within
// one pixel of the polyline.
void QtCanvas::WidePolyline(const QPolygon& points, uint32_t color) {
  for (int i = 1; i < points.size(); ++i) {
    const double ax = points[i - 1].x(), ay = points[i - 1].y();
    const double bx = points[i].x(), by = points[i].y();
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    const int x0 = static_cast<int>(std::min(ax, bx)) - 1, x1 = static_cast<int>(std::max(ax, bx));
    const int y0 = static_cast<int>(std::min(ay, by)) - 1, y1 = static_cast<int>(std::max(ay, by));
    for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
      const double cy = y + 0.5;
      for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) {
        const double cx = x + 0.5;
        double u = len2 > 0 ? ((cx - ax) * dx + (cy - ay) * dy) / len2 : 0;
        u = std::clamp(u, 0.0, 1.0);
        const double ex = ax + u * dx - cx, ey = ay + u * dy - cy;
        if (ex * ex + ey * ey < 1.0) row[x] = color;
      }
    }
  }
}
