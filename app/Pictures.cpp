/*
 * Draws the program's pictures in code: the toolbar icons, the application icon from an SVG
 * resource, and the background of the start screen. The toolbar and background drawings use fixed
 * design coordinates, and their callers scale the painter to the wanted size, so lines are drawn
 * anew at each resolution. The icon engine selects a drawing by index, while the background box
 * caches its result in a pixmap.
 */
#include "app/Pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// Side of the square in which the toolbar drawings give their coordinates; changing it alone would
// rescale them all, not extend them.
constexpr int kToolbarImageSize = 32;
constexpr QSize kBackgroundSize(1185, 888);

void DrawChart(QPainter& p) {
  p.fillRect(3, 3, 26, 26, Qt::white);
  p.setPen(QColor(170, 170, 170));
  for (int i = 0; i <= 4; ++i) {
    p.drawLine(3 + i * 6, 3, 3 + i * 6, 28);
    p.drawLine(3, 3 + i * 6, 28, 3 + i * 6);
  }
  p.setPen(QPen(Qt::black, 1.5));
  QPolygonF black, red;
  // Over the 25 units the sine completes one period and the cosine, with a period of 12, a little
  // over two. Their heights run from 7 to 25 and from 17 to 27, within the frame.
  for (int x = 0; x <= 25; ++x) {
    black << QPointF(3 + x, 16 - 9 * std::sin(x * kPi / 12.5));
    red << QPointF(3 + x, 22 - 5 * std::cos(x * kPi / 6.0));
  }
  p.drawPolyline(black);
  p.setPen(QPen(Qt::red, 1.5));
  p.drawPolyline(red);
  p.setPen(QColor(60, 60, 60));
  // The frame comes last to cover the line ends; no brush is set before it, as a filled rectangle
  // would hide the curves.
  p.drawRect(3, 3, 25, 25);
}

void DrawNotebook(QPainter& p) {
  p.setPen(QColor(10, 30, 110));
  p.setBrush(QColor(40, 90, 210));
  p.drawRoundedRect(7, 3, 20, 26, 2, 2);
  p.fillRect(11, 8, 12, 5, QColor(230, 236, 255));
  p.setPen(QPen(QColor(200, 200, 200), 2));
  // Six short lines, at y = 6, 10 … 26, cross the cover's left edge at x = 7.
  for (int y = 6; y <= 26; y += 4) p.drawLine(4, y, 9, y);
}

// The arrow points left from its tip. The head is always 9 long and 16 high and the shaft 6 thick,
// so length must exceed 9; a tip at x = 3 with length 28 ends at 31, inside the square.
void DrawArrow(QPainter& p, const QColor& color, const QPointF& tip, double length) {
  QPolygonF arrow;
  arrow << tip << QPointF(tip.x() + 9, tip.y() - 8) << QPointF(tip.x() + 9, tip.y() - 3)
        << QPointF(tip.x() + length, tip.y() - 3) << QPointF(tip.x() + length, tip.y() + 3)
        << QPointF(tip.x() + 9, tip.y() + 3) << QPointF(tip.x() + 9, tip.y() + 8);
  p.setPen(QPen(color.darker(150), 1));
  p.setBrush(color);
  p.drawPolygon(arrow);
}

void DrawBackArrow(QPainter& p) { DrawArrow(p, QColor(30, 170, 40), QPointF(3, 16), 28); }

void DrawDoor(QPainter& p) {
  p.setPen(QColor(80, 50, 20));
  p.setBrush(QColor(150, 100, 50));
  p.drawRect(16, 3, 13, 26);
  p.setBrush(QColor(230, 200, 60));
  p.drawEllipse(QPointF(19.5, 17), 1.5, 1.5);
  // An arrow pointing into the door.
  QPolygonF arrow;
  // Drawn after the door, whose left edge is at 16, so that the tip at 17 lies over it.
  arrow << QPointF(17, 16) << QPointF(9, 8) << QPointF(9, 13) << QPointF(1, 13) << QPointF(1, 19)
        << QPointF(9, 19) << QPointF(9, 24);
  p.setPen(QPen(QColor(20, 110, 25), 1));
  p.setBrush(QColor(30, 170, 40));
  p.drawPolygon(arrow);
}

void DrawDocumentSlider(QPainter& p) {
  QPolygonF page;
  page << QPointF(6, 2) << QPointF(21, 2) << QPointF(27, 8) << QPointF(27, 30) << QPointF(6, 30);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  p.drawPolygon(page);
  p.setPen(QColor(150, 150, 150));
  for (int y = 8; y <= 14; y += 3) p.drawLine(9, y, 20, y);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.drawLine(9, 23, 25, 23);
  p.setPen(QColor(20, 60, 160));
  p.setBrush(QColor(70, 120, 230));
  // The handle spans y = 19 to 27, centred on the track at 23, and is painted over it.
  p.drawRect(15, 19, 4, 8);
}

void DrawQuestion(QPainter& p) {
  p.setPen(QColor(150, 120, 0));
  p.setBrush(QColor(255, 220, 40));
  p.drawEllipse(2, 2, 28, 28);
  QFont f(QStringLiteral("DejaVu Sans"));
  // A pixel size is measured in drawing units and grows with the painter's scale; a point size
  // would also depend on the device's resolution.
  f.setPixelSize(22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(90, 60, 0));
  p.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
}

// An index outside 0 to 5 draws nothing, which leaves the icon transparent.
void DrawToolbarImage(QPainter& p, int index) {
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (index) {
    case 0:
      DrawChart(p);
      break;
    case 1:
      DrawNotebook(p);
      break;
    case 2:
      DrawBackArrow(p);
      break;
    case 3:
      DrawDoor(p);
      break;
    case 4:
      DrawDocumentSlider(p);
      break;
    case 5:
      DrawQuestion(p);
      break;
    default:
      break;
  }
}

// Paints a toolbar image afresh at every size asked for, so that a screen with two or one and a
// half device pixels per logical pixel gets as many pixels of drawing, not an enlarged bitmap.
class ToolbarIconEngine : public QIconEngine {
 public:
  explicit ToolbarIconEngine(int index) : index_(index) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->save();
    painter->translate(rect.topLeft());
    // At 48 by 48 the factor is 1.5, so the design point 16 lands at 24. The axes scale
    // separately, so a rectangle that is not square stretches the drawing.
    painter->scale(rect.width() / double(kToolbarImageSize),
                   rect.height() / double(kToolbarImageSize));
    DrawToolbarImage(*painter, index_);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pm(size);
    // A new pixmap's contents are undefined until filled.
    pm.fill(Qt::transparent);
    {
      // The inner block ends the painter before the pixmap is returned or passed to the style.
      QPainter p(&pm);
      paint(&p, QRect(QPoint(0, 0), size), mode, state);
    }
    // Disabled and selected looks come from the style, as for any other icon.
    if (mode != QIcon::Normal && qApp && QApplication::style()) {
      QStyleOption option;
      option.palette = QApplication::palette();
      return QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }
    return pm;
  }

  // The index is the engine's whole state, so a new engine with the same index is a full copy.
  QIconEngine* clone() const override { return new ToolbarIconEngine(index_); }
  QString key() const override { return QStringLiteral("signallab-toolbar"); }

 private:
  int index_;
};

}  // namespace

// QIcon takes ownership of the engine.
QIcon ToolbarImage(int index) { return QIcon(new ToolbarIconEngine(index)); }

QIcon AppIcon() {
  QSvgRenderer renderer(QStringLiteral(":/icons/org.signallab.signallab.svg"));
  QIcon icon;
  // Each size is rendered from the vector source, so small icons are not shrunken copies of a
  // large one.
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    renderer.render(&p);
    // Painting must be finished before the pixmap is shared with the icon.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

namespace {

void DrawBackgroundPicture(QPainter& p) {
  const int w = kBackgroundSize.width(), h = kBackgroundSize.height();
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(18, 40, 92));
  sky.setColorAt(1, QColor(60, 120, 190));
  p.fillRect(QRect(QPoint(0, 0), kBackgroundSize), sky);
  // A faint measuring grid, as on an oscilloscope screen.
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  for (int x = 0; x < w; x += 45) p.drawLine(x, 0, x, h);
  for (int y = 0; y < h; y += 45) p.drawLine(0, y, w, y);
  // An amplitude-modulated carrier with its envelope.
  QPolygonF carrier, upper, lower;
  // t runs from 0 to 1 across the picture, giving two envelope cycles and 40 carrier cycles, about
  // 30 points to each carrier cycle. The envelope varies between 36 and 144, so the curves stay
  // between y = 156 and 444.
  for (int x = 0; x <= w; ++x) {
    const double t = x / double(w);
    const double env = 90 * (1 + 0.6 * std::sin(2 * kPi * 2 * t));
    carrier << QPointF(x, 300 + env * std::cos(2 * kPi * 40 * t));
    upper << QPointF(x, 300 - env);
    lower << QPointF(x, 300 + env);
  }
  p.setPen(QPen(QColor(255, 90, 80, 220), 2));
  p.drawPolyline(carrier);
  p.setPen(QPen(QColor(255, 230, 120, 200), 2, Qt::DashLine));
  p.drawPolyline(upper);
  p.drawPolyline(lower);
  // A Walsh-like staircase and a line spectrum below it.
  p.setPen(QPen(QColor(120, 255, 140, 220), 3));
  QPolygonF stairs;
  const int levels[16] = {1, 1, -1, -1, 1, -1, 1, -1, -1, 1, 1, -1, -1, -1, 1, 1};
  // Two points per level make the polyline draw the vertical risers itself. Level 1 lies at y =
  // 515 and level -1 at 605; the 16 steps reach from x = 60 to 1116.
  for (int m = 0; m < 16; ++m) {
    const double x0 = 60 + m * 66.0, y = 560 - levels[m] * 45.0;
    stairs << QPointF(x0, y) << QPointF(x0 + 66, y);
  }
  p.drawPolyline(stairs);
  p.setPen(QPen(QColor(140, 200, 255), 3));
  p.setBrush(QColor(140, 200, 255));
  for (int k = 0; k < 24; ++k) {
    const double x = 80 + k * 44.0;
    // The half in 11.5 keeps the divisor from being zero for a whole k. The highest lines are k =
    // 11 and 12, where a is about 0.99 and the top lies near y = 671.
    const double a = std::fabs(std::sin((k - 11.5) * 0.45) / ((k - 11.5) * 0.45));
    const double top = 820 - 150 * a;
    p.drawLine(QPointF(x, 820), QPointF(x, top));
    p.drawEllipse(QPointF(x, top), 4, 4);
  }
  p.setPen(QPen(QColor(255, 255, 255, 160), 2));
  p.drawLine(40, 820, w - 40, 820);
}

}  // namespace

BackgroundPictureBox::BackgroundPictureBox(QWidget* parent) : QWidget(parent) {}

void BackgroundPictureBox::paintEvent(QPaintEvent*) {
  // The picture is stretched over the box by scaling the drawing, not its pixels, and kept
  // until the box's size or the screen's pixel ratio changes.
  const qreal ratio = devicePixelRatioF();
  // The cache is compared in device pixels: a box of 600 by 400 at ratio 1.5 needs 900 by 600. The
  // ratio is compared too, since it sets the size at which the pixmap is shown.
  if (picture_.size() != size() * ratio || picture_.devicePixelRatio() != ratio) {
    picture_ = QPixmap(size() * ratio);
    // Set before the painter is opened, so that the scale below can work in the box's logical
    // units.
    picture_.setDevicePixelRatio(ratio);
    QPainter p(&picture_);
    p.scale(width() / double(kBackgroundSize.width()), height() / double(kBackgroundSize.height()));
    DrawBackgroundPicture(p);
  }
  QPainter(this).drawPixmap(0, 0, picture_);
}
