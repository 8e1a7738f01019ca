/*
 * Paints lines, boxes and text through a QPainter, holding joined line segments back in path_
 * until something forces them out. LineTo extends the path, and Flush hands it to the virtual
 * Stroke. Stroke reads the pen members as they are at that moment, so a pen setter must flush
 * before it changes one, while the brush and font colours can change freely. MoveTo, text and
 * boxes flush first too, which keeps the painting in call order. WillPaint hears of each area
 * before it is painted.
 */
#include "plot/PainterCanvas.h"

#include <QPen>
#include <algorithm>
#include <cstdlib>

#include "signals/VectorState.h"

namespace {

QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Inclusive, and true in either direction: 5, 3, 1 passes, 2, 5, 3 does not.
bool Between(int a, int b, int c) { return (a <= b && b <= c) || (a >= b && b >= c); }

}  // namespace

// painter_ points into ownPainter_, so ownPainter_ must stay declared before it in the class.
PainterCanvas::PainterCanvas(QPaintDevice& device, int width, int height, const QFont& font)
    : ownPainter_(std::in_place, &device),
      painter_(&*ownPainter_),
      width_(width),
      height_(height),
      font_(font),
      metrics_(font) {
  Init();
}

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height, const QFont& font)
    : painter_(&painter), width_(width), height_(height), font_(font), metrics_(font) {
  Init();
}

void PainterCanvas::Init() {
  fontSize_ = font_.pixelSize() > 0 ? font_.pixelSize() : kDefaultFontSize;
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  painter_->setFont(font_);
  ApplyPen();
  ClearUpperVectorState();  // opening the painter
}

PainterCanvas::~PainterCanvas() {
  // Must come before end(), as stroking needs an active painter. An overriding Stroke is out of
  // reach by now, so such a class flushes in its own destructor and leaves path_ empty here.
  Flush();
  if (ownPainter_) ownPainter_->end();
}

void PainterCanvas::UsePixelGrid(bool on) {
  // Points gathered so far belong to the old grid setting.
  Flush();
  pixelGrid_ = on;
  ApplyPen();
}

void PainterCanvas::ApplyPen() {
  penApplied_ = true;
  // Off the pixel grid, edges fall exactly on device pixel borders, which only antialiased
  // painting keeps exact; on the grid, the aliased pixels are the window's own.
  painter_->setRenderHint(QPainter::Antialiasing, !pixelGrid_);
  QPen pen(ToQColor(penColor_));
  if (penWidth_ <= 1) {
    if (pixelGrid_) {
      pen.setWidth(0);  // cosmetic, one pixel
    } else {
      pen.setWidthF(1.0);
    }
    pen.setCapStyle(Qt::SquareCap);
  } else {
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  if (penStyle_ == PenStyle::Dot) {
    // Square or round caps would lengthen each dash at both ends and close the gap.
    if (!pixelGrid_) pen.setCapStyle(Qt::FlatCap);  // dashes of exactly one pixel
    // Dash lengths count in pen widths: one painted, one left out.
    pen.setDashPattern({1.0, 1.0});
  } else {
    pen.setStyle(Qt::SolidLine);
  }
  painter_->setPen(pen);
}

void PainterCanvas::Stroke(const QPolygon& points) {
  if (!penApplied_) ApplyPen();
  const QRect bounds = points.boundingRect();
  const int pad = std::max(penWidth_, 1) + 1;  // the pen and its caps around the points
  // QRect's right() and bottom() are the last pixel inside, hence the + 1 for a half-open area.
  // Points from x = 10 to 20 with a pen 1 wide give a pad of 2 and columns [8, 23).
  WillPaint(bounds.left() - pad, bounds.top() - pad, bounds.right() + 1 + pad,
            bounds.bottom() + 1 + pad);
  if (pixelGrid_) {
    painter_->drawPolyline(points);
    return;
  }
  QPolygonF centres(points.size());
  for (int i = 0; i < points.size(); ++i)
    centres[i] = QPointF(points[i].x() + 0.5, points[i].y() + 0.5);
  painter_->drawPolyline(centres);
}

void PainterCanvas::Flush() {
  if (path_.size() >= 2) {
    Stroke(path_);
    ClearUpperVectorState();
  }
  // curX_ and curY_ stay, so a LineTo after a pen change goes on from where the painted part
  // ended.
  path_.clear();
}

void PainterCanvas::SetPenColor(Rgb color) {
  if (color == penColor_) return;
  Flush();
  penColor_ = color;
  // The painter gets the new pen at the next Stroke, so several changes in a row cost one
  // ApplyPen.
  penApplied_ = false;
}

void PainterCanvas::SetPenStyle(PenStyle style) {
  if (style == penStyle_) return;
  Flush();
  penStyle_ = style;
  penApplied_ = false;
}

void PainterCanvas::SetPenWidth(int width) {
  if (width == penWidth_) return;
  Flush();
  penWidth_ = width;
  penApplied_ = false;
}

void PainterCanvas::SetFontSize(int size) {
  if (size == fontSize_) return;
  Flush();
  fontSize_ = size;
  font_.setPixelSize(size);
  painter_->setFont(font_);
  metrics_ = QFontMetrics(font_);
  ClearUpperVectorState();
}

int PainterCanvas::TextWidth(const QString& text) { return metrics_.horizontalAdvance(text); }

int PainterCanvas::TextHeight(const QString&) { return metrics_.height(); }

void PainterCanvas::TextOut(int x, int y, const QString& text) {
  Flush();
  const int w = metrics_.horizontalAdvance(text), h = metrics_.height();
  // A text 60 wide and 13 high at (100, 50) announces [87, 173) x [37, 76).
  WillPaint(x - h, y - h, x + w + h, y + 2 * h);  // glyphs may reach out of their box
  painter_->fillRect(QRect(x, y, w, h), ToQColor(brush_));
  // The pen must come back afterwards: penApplied_ still claims that the painter holds the line
  // pen, and Stroke relies on that.
  QPen saved = painter_->pen();
  painter_->setPen(ToQColor(fontColor_));
  // drawText places the baseline, while y is the top of the text box.
  painter_->drawText(QPoint(x, y + metrics_.ascent()), text);
  painter_->setPen(saved);
  ClearUpperVectorState();
}

void PainterCanvas::MoveTo(int x, int y) {
  Flush();
  curX_ = x;
  curY_ = y;
}

void PainterCanvas::LineTo(int x, int y) {
  if (x == curX_ && y == curY_) {
    if (penWidth_ > 1) {
      Flush();
      Disc(x, y, penWidth_);
    } else if (path_.isEmpty()) {
      // Flush strokes only paths of two points or more, so the point goes in twice to let a line
      // of no length reach Stroke.
      path_ << QPoint(x, y) << QPoint(x, y);
    }
    return;
  }
  if (path_.isEmpty()) path_ << QPoint(curX_, curY_);
  const qsizetype n = path_.size();
  if (n >= 2 && penStyle_ == PenStyle::Solid) {
    const QPoint* points = path_.constData();  // read without the list's check for sharing
    const QPoint a = points[n - 2];
    const QPoint b = points[n - 1];
    // Drop the middle point of a straight, monotonic vertical or horizontal run.
    if ((a.x() == b.x() && b.x() == x && Between(a.y(), b.y(), y)) ||
        (a.y() == b.y() && b.y() == y && Between(a.x(), b.x(), x))) {
      // After (0,0), (5,0), a LineTo(9,0) leaves (0,0), (9,0). A LineTo(3,0) turns back, so (5,0)
      // is kept and the far end of the run is not lost.
      path_.data()[n - 1] = QPoint(x, y);
      curX_ = x;
      curY_ = y;
      return;
    }
  }
  path_.append(QPoint(x, y));
  curX_ = x;
  curY_ = y;
}

void PainterCanvas::Disc(int x, int y, int diameter) {
  const QColor color = ToQColor(penColor_);
  WillPaint(x - diameter, y - diameter, x + diameter + 1, y + diameter + 1);
  // Diameter 5 gives rows of 3, 5, 5, 5 and 3 pixels, diameter 2 a 2 x 2 block.
  DiscRows(x, y, diameter, [this, &color](int left, int right, int row) {
    painter_->fillRect(QRect(left, row, right - left, 1), color);
  });
  ClearUpperVectorState();
}

void PainterCanvas::FillRect(int left, int top, int right, int bottom) {
  Flush();
  if (right <= left || bottom <= top) return;
  WillPaint(left, top, right, bottom);
  painter_->fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brush_));
  ClearUpperVectorState();
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
  Flush();
  if (right <= left || bottom <= top) return;
  WillPaint(left - 1, top - 1, right + 1, bottom + 1);
  painter_->fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brush_));
  // The outline takes the pen's colour alone; it is solid and one pixel wide whatever the pen's
  // style and width.
  QPen pen(ToQColor(penColor_));
  if (pixelGrid_) {
    pen.setWidth(0);
  } else {
    pen.setWidthF(1.0);
    pen.setJoinStyle(Qt::MiterJoin);  // square corners
  }
  const QPen saved = painter_->pen();
  painter_->setPen(pen);
  // The inside is already filled, so drawRect must not fill it again with a brush left in the
  // painter.
  painter_->setBrush(Qt::NoBrush);
  if (pixelGrid_) {
    // drawRect's outline reaches one pixel past the given size, hence the - 1: left 10 and right
    // 20 outline columns 10 to 19.
    painter_->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  } else {
    painter_->drawRect(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
  }
  painter_->setPen(saved);
  ClearUpperVectorState();
}
