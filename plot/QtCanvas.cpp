#include "plot/QtCanvas.h"

#include <QPen>
#include <cstdlib>

#include "signals/VectorState.h"

namespace {

QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

bool Between(int a, int b, int c) { return (a <= b && b <= c) || (a >= b && b >= c); }

}  // namespace

QtCanvas::QtCanvas(QImage& image, const QFont& font)
    : image_(image), painter_(&image), font_(font), metrics_(font) {
  fontSize_ = font_.pixelSize() > 0 ? font_.pixelSize() : kDefaultFontSize;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setFont(font_);
  ApplyPen();
}

QtCanvas::~QtCanvas() {
  Flush();
  painter_.end();
}

void QtCanvas::ApplyPen() {
  QPen pen(ToQColor(penColor_));
  if (penWidth_ <= 1) {
    pen.setWidth(0);  // cosmetic, one pixel
    pen.setCapStyle(Qt::SquareCap);
  } else {
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  if (penStyle_ == PenStyle::Dot) {
    pen.setDashPattern({1.0, 1.0});
  } else {
    pen.setStyle(Qt::SolidLine);
  }
  painter_.setPen(pen);
}

void QtCanvas::Flush() {
  if (path_.size() >= 2) {
    painter_.drawPolyline(path_);
    ClearUpperVectorState();
  }
  path_.clear();
}

void QtCanvas::SetPenColor(Rgb color) {
  if (color == penColor_) return;
  Flush();
  penColor_ = color;
  ApplyPen();
}

void QtCanvas::SetPenStyle(PenStyle style) {
  if (style == penStyle_) return;
  Flush();
  penStyle_ = style;
  ApplyPen();
}

void QtCanvas::SetPenWidth(int width) {
  if (width == penWidth_) return;
  Flush();
  penWidth_ = width;
  ApplyPen();
}

void QtCanvas::SetFontSize(int size) {
  if (size == fontSize_) return;
  Flush();
  fontSize_ = size;
  font_.setPixelSize(size);
  painter_.setFont(font_);
  metrics_ = QFontMetrics(font_);
}

int QtCanvas::TextWidth(const QString& text) { return metrics_.horizontalAdvance(text); }

int QtCanvas::TextHeight(const QString&) { return metrics_.height(); }

void QtCanvas::TextOut(int x, int y, const QString& text) {
  Flush();
  const int w = metrics_.horizontalAdvance(text);
  painter_.fillRect(QRect(x, y, w, metrics_.height()), ToQColor(brush_));
  QPen saved = painter_.pen();
  painter_.setPen(ToQColor(fontColor_));
  painter_.drawText(QPoint(x, y + metrics_.ascent()), text);
  painter_.setPen(saved);
  ClearUpperVectorState();
}

void QtCanvas::MoveTo(int x, int y) {
  Flush();
  curX_ = x;
  curY_ = y;
}

void QtCanvas::LineTo(int x, int y) {
  if (x == curX_ && y == curY_) {
    if (penWidth_ > 1) {
      Flush();
      Disc(x, y, penWidth_);
    } else if (path_.isEmpty()) {
      path_ << QPoint(x, y) << QPoint(x, y);
    }
    return;
  }
  if (path_.isEmpty()) path_ << QPoint(curX_, curY_);
  const int n = path_.size();
  if (n >= 2 && penStyle_ == PenStyle::Solid) {
    const QPoint a = path_[n - 2];
    const QPoint b = path_[n - 1];
    // Drop the middle point of a straight, monotonic vertical or horizontal run.
    if ((a.x() == b.x() && b.x() == x && Between(a.y(), b.y(), y)) ||
        (a.y() == b.y() && b.y() == y && Between(a.x(), b.x(), x))) {
      path_[n - 1] = QPoint(x, y);
      curX_ = x;
      curY_ = y;
      return;
    }
  }
  path_ << QPoint(x, y);
  curX_ = x;
  curY_ = y;
}

void QtCanvas::Disc(int x, int y, int diameter) {
  // A filled round dot of the given diameter centred on (x, y), as a wide round pen leaves it.
  const QColor color = ToQColor(penColor_);
  const int r = diameter / 2;
  for (int dy = -r; dy <= diameter - 1 - r; ++dy) {
    int half = r;
    if (diameter >= 4 && std::abs(dy) == r) half = r - 1;
    painter_.fillRect(QRect(x - half, y + dy, 2 * half + (diameter % 2 == 0 ? 0 : 1), 1), color);
  }
  ClearUpperVectorState();
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
  Flush();
  if (right <= left || bottom <= top) return;
  painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brush_));
  ClearUpperVectorState();
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
  Flush();
  if (right <= left || bottom <= top) return;
  painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brush_));
  QPen pen(ToQColor(penColor_));
  pen.setWidth(0);
  QPen saved = painter_.pen();
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  painter_.setPen(saved);
  ClearUpperVectorState();
}
