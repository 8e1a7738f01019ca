#include "explore/Readout.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "explore/Marks.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

constexpr int kNear = 4;     // px: how close the mouse must come to a marked point
constexpr int kPadding = 3;  // px inside the label
constexpr int kGap = 12;     // px between the cursor and the label

// "t, мс" → name "t", unit "мс"; a caption without a comma is all name.
std::pair<QString, QString> SplitCaption(const QString& caption) {
  const int comma = caption.indexOf(QLatin1Char(','));
  if (comma < 0) return {caption.trimmed(), QString()};
  return {caption.left(comma).trimmed(), caption.mid(comma + 1).trimmed()};
}

// Decimals that resolve one pixel at this scale (px per unit), 0 … 3: no finer than the axes'
// tick labels write.
int DecimalsFor(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return 2;
  return std::clamp(static_cast<int>(std::ceil(std::log10(double(scale)))), 0, 3);
}

QString ValueText(const QString& caption, double value, int decimals) {
  const auto [name, unit] = SplitCaption(caption);
  QString s = name + QStringLiteral(" = ") + FormatDecimals(value, decimals, false);
  if (!unit.isEmpty()) s += QLatin1Char(' ') + unit;
  return s;
}

}  // namespace

QString CellReadingText(const FrameRecord& f, QPoint pixel) {
  const double u = (pixel.x() - f.originX) / double(f.scaleX);
  const double v = (f.originY - pixel.y()) / double(f.scaleY);
  return ValueText(f.xCaption, u, DecimalsFor(f.scaleX)) + QStringLiteral(", ") +
         ValueText(f.yCaption, v, DecimalsFor(f.scaleY));
}

std::optional<Reading> ReadAt(const FrameLog& log, std::span<const MarkedPoint> marks,
                              QPoint pixel) {
  // The nearest marked point within reach, across first, then along; a point on the edge of
  // its cell is reached from just outside the plot area too.
  const MarkedPoint* best = nullptr;
  std::pair<int, int> bestDistance{kNear + 1, 0};
  for (const MarkedPoint& m : marks) {
    if (m.area) continue;
    const int dx = std::abs(pixel.x() - m.at.x());
    int dy;
    if (m.baseY) {
      const int lo = std::min(*m.baseY, m.at.y()), hi = std::max(*m.baseY, m.at.y());
      dy = pixel.y() < lo ? lo - pixel.y() : (pixel.y() > hi ? pixel.y() - hi : 0);
    } else {
      dy = std::abs(pixel.y() - m.at.y());
    }
    if (dx > kNear || dy > kNear) continue;
    const std::pair<int, int> distance{dx, dy};
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &m;
    }
  }
  if (!best) {
    for (const MarkedPoint& m : marks)
      if (m.area && m.area->contains(pixel))
        return Reading{m.text, QRect(pixel - QPoint(1, 1), QSize(3, 3))};
  }
  if (best) {
    const int lo = best->baseY ? std::min(*best->baseY, best->at.y()) : best->at.y();
    const int hi = best->baseY ? std::max(*best->baseY, best->at.y()) : best->at.y();
    return Reading{best->text,
                   QRect(QPoint(best->at.x() - 3, lo - 3), QPoint(best->at.x() + 3, hi + 3))};
  }
  const FrameRecord* frame = log.FrameAt(pixel);
  if (!frame) return std::nullopt;
  return Reading{CellReadingText(*frame, pixel), QRect(pixel - QPoint(1, 1), QSize(3, 3))};
}

QRect PlaceLabel(QSize size, QPoint cursor, const QRect& keepClear, const QRect& bounds) {
  const QRect avoid = keepClear.united(QRect(cursor - QPoint(1, 1), QSize(3, 3)));
  const int right = std::max(cursor.x(), avoid.right()) + kGap;
  const int left = std::min(cursor.x(), avoid.left()) - kGap - size.width();
  const int below = cursor.y() + kGap + 4;
  const int above = cursor.y() - kGap - size.height();
  const QPoint corners[] = {{right, below},
                            {right, above},
                            {left, below},
                            {left, above},
                            {right, avoid.bottom() + kGap},
                            {left, avoid.top() - kGap - size.height()}};
  for (const QPoint& c : corners) {
    const QRect r(c, size);
    if (bounds.contains(r) && !r.intersects(avoid)) return r;
  }
  // Squeezed in a corner: stay inside, to the side of the point if at all possible.
  QRect r(corners[0], size);
  r.moveRight(std::min(r.right(), bounds.right()));
  r.moveBottom(std::min(r.bottom(), bounds.bottom()));
  if (r.intersects(avoid)) r.moveRight(avoid.left() - 1);
  return r;
}

QRect VisibleGraphArea(const QWidget& window, QPoint at) {
  QRect area = window.rect();
  for (const QObject* child : window.children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (!control || control->isWindow() || !control->isVisible()) continue;
    const QRect c = control->geometry();
    if (!area.intersects(c)) continue;
    // What is left beside the control on each of its sides; the side the pointer is on, and of
    // those the largest.
    const QRect sides[] = {QRect(area.topLeft(), QPoint(area.right(), c.top() - 1)),
                           QRect(QPoint(area.left(), c.bottom() + 1), area.bottomRight()),
                           QRect(area.topLeft(), QPoint(c.left() - 1, area.bottom())),
                           QRect(QPoint(c.right() + 1, area.top()), area.bottomRight())};
    QRect best;
    for (const QRect& side : sides) {
      if (side.isEmpty()) continue;
      const bool holds = side.contains(at), bestHolds = best.contains(at);
      const qint64 size = qint64(side.width()) * side.height();
      const qint64 bestSize = qint64(best.width()) * best.height();
      if (best.isNull() || (holds && !bestHolds) || (holds == bestHolds && size > bestSize))
        best = side;
    }
    area = best;
  }
  return area;
}

ReadoutOverlay::ReadoutOverlay(QWidget* window) : QObject(window), window_(window) {
  window->setMouseTracking(true);
  // The window hears nothing once the pointer is over one of its controls: the window and its
  // controls (their entering, moving and showing up under the pointer) are watched
  // application-wide.
  qApp->installEventFilter(this);
}

void ReadoutOverlay::SetNote(const QString& note) {
  note_ = note;
  Refresh();
}

QString ReadoutOverlay::Text() const { return shown_ ? text_ : QString(); }

bool ReadoutOverlay::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseMove && type != QEvent::Leave && type != QEvent::Enter &&
      type != QEvent::Show)
    return false;
  if (watched == window_) {
    if (type == QEvent::MouseMove)
      MoveTo(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (type == QEvent::Leave)
      Hide();
    return false;
  }
  auto* control = qobject_cast<QWidget*>(watched);
  if (!shown_ || !control || control->window() != window_) return false;
  if (type == QEvent::Show) {
    // A control that appears under the resting pointer (the panel, the start picture) hides
    // the graph there.
    if (mouse_ && OverControl(*mouse_)) Hide();
  } else if (type != QEvent::Leave) {
    Hide();  // the pointer went onto a control
  }
  return false;
}

bool ReadoutOverlay::OverControl(QPoint pixel) const {
  const QWidget* child = window_->childAt(pixel);
  return child && child->isVisible();
}

void ReadoutOverlay::PictureChanged() {
  cells_ = CellLayoutOf(labState);  // the grid the picture was just drawn on
  marksStale_ = true;
  if (labState.labNumber != work_) {
    // Another work: nothing under the pointer has been read in it yet.
    work_ = labState.labNumber;
    Hide();
    return;
  }
  Refresh();
}

void ReadoutOverlay::Refresh() {
  if (mouse_) MoveTo(*mouse_);
}

void ReadoutOverlay::MoveTo(QPoint pixel) {
  if (OverControl(pixel)) {
    Hide();
    return;
  }
  mouse_ = pixel;
  if (marksStale_) {
    marks_ = MarksOf(log_, data_, cells_);
    marksStale_ = false;
  }
  if (const std::optional<Reading> reading = ReadAt(log_, marks_, pixel))
    Show(*reading, pixel);
  else
    Hide();
}

void ReadoutOverlay::Hide() {
  mouse_.reset();
  if (!shown_) return;
  shown_ = false;
  window_->update(rect_);
}

void ReadoutOverlay::Show(const Reading& reading, QPoint cursor) {
  const QString text = note_.isEmpty() ? reading.text : reading.text + QLatin1Char('\n') + note_;
  const QFontMetrics metrics(window_->font());
  const QSize size = metrics.size(0, text) + QSize(2 * kPadding, 2 * kPadding);
  const QRect rect =
      PlaceLabel(size, cursor, reading.keepClear, VisibleGraphArea(*window_, cursor));
  if (shown_ && rect == rect_ && text == text_) return;
  const QRect old = shown_ ? rect_ : QRect();
  shown_ = true;
  text_ = text;
  rect_ = rect;
  window_->update(old);
  window_->update(rect_);
}

void ReadoutOverlay::Paint(QPainter& painter) const {
  if (!shown_) return;
  painter.save();
  painter.setFont(window_->font());
  painter.setPen(QColor(0, 0, 0));
  painter.setBrush(QColor(255, 255, 225));
  painter.drawRect(rect_.adjusted(0, 0, -1, -1));
  painter.drawText(rect_.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                   Qt::AlignLeft | Qt::AlignTop, text_);
  painter.restore();
}
