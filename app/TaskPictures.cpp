/*
 * Draws the task illustrations with QPainter in fixed logical coordinates and pairs each drawing
 * function with its size in a DrawnPicture. A PictureBox runs that function at every repaint, and
 * ToImage runs it once into an image, so both give the same picture at the resolution asked for.
 * Small helpers draw axes, labels and spectral lines; they share the painter's state, so a pen set
 * by one stays in force for the next.
 */
#include "app/TaskPictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "app/WindowFont.h"

namespace {

constexpr double kPi = 3.141592653589793;
const QColor kInk(0, 0, 0);
const QColor kLine(0, 0, 255);
const QColor kGuide(128, 128, 128);

void WhiteSheet(QPainter& p, int width, int height) {
  p.fillRect(QRect(0, 0, width, height), Qt::white);
}

QFont SmallFont() { return FontOrSans(QStringLiteral("DejaVu Sans"), 11); }

// An axis from `from` to `to` with an open arrow head at `to`.
void Axis(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(kInk, 1));
  p.drawLine(from, to);
  // d is the unit vector along the axis and n its perpendicular, so the head fits any direction;
  // the two ends must differ, or the length is zero. For an axis ending at (234, 92) and pointing
  // right, the strokes run to (226, 95.5) and (226, 88.5).
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  p.drawLine(to, to - 8 * d + 3.5 * n);
  p.drawLine(to, to - 8 * d - 3.5 * n);
}

void Text(QPainter& p, QPointF at, const QString& text, Qt::Alignment align = Qt::AlignHCenter) {
  // A 120 x 16 box centred on the point; left or right alignment moves that edge onto the point
  // instead. Right-aligned at x = 236, the text ends there and has room back to 116. The current
  // pen gives its colour.
  const QRectF box(at.x() - 60, at.y() - 8, 120, 16);
  QRectF placed = box;
  if (align & Qt::AlignLeft) placed.moveLeft(at.x());
  if (align & Qt::AlignRight) placed.moveRight(at.x());
  p.drawText(placed, static_cast<int>(align | Qt::AlignVCenter), text);
}

// A vertical spectral line from the axis up by `height`, with a dot at its top.
void SpectralLine(QPainter& p, double x, double axisY, double height, double width = 3) {
  // Leaves the blue pen set, so callers go back to kInk before writing a label.
  p.setPen(QPen(kLine, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x, axisY), QPointF(x, axisY - height));
}

// Paints no white sheet, unlike the other pictures, so the ground behind the text shows through.
void DrawPulseShapes(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const double base = 19, top = 5;
  const QPolygonF rectangular{{2, base}, {9, base}, {9, top}, {31, top}, {31, base}, {38, base}};
  const QPolygonF sawtooth{{50, base}, {57, base}, {79, top}, {79, base}, {86, base}};
  const QPolygonF triangular{{98, base}, {105, base}, {116, top}, {127, base}, {134, base}};
  p.drawPolyline(rectangular);
  p.drawPolyline(sawtooth);
  p.drawPolyline(triangular);
  // The commas, drawn as a dot with a tail so that they look like the text around them.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (const double x : {45.5, 92.5}) {
    p.drawEllipse(QPointF(x, base - 0.5), 1.8, 1.8);
    QPainterPath tail;
    tail.moveTo(x + 0.6, base - 1);
    tail.lineTo(x + 1.8, base);
    tail.quadTo(x + 1.2, base + 3.5, x - 1.5, base + 4.5);
    tail.quadTo(x + 0.2, base + 2.5, x - 0.2, base + 0.8);
    tail.closeSubpath();
    p.drawPath(tail);
  }
}

void DrawAmLineSpectrum(QPainter& p) {
  WhiteSheet(p, 242, 113);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(SmallFont());
  const double axisY = 92, axisX = 18;
  Axis(p, {axisX, axisY}, {234, axisY});
  Axis(p, {axisX, 108}, {axisX, 6});
  p.setPen(kInk);
  Text(p, {axisX + 6, 10}, QCoreApplication::translate("TaskPictures", "U, В"), Qt::AlignLeft);
  Text(p, {236, axisY - 12}, QCoreApplication::translate("TaskPictures", "f, кГц"), Qt::AlignRight);
  // Carrier 4 V with side lines of 1 V at the carrier ∓ the modulating frequency.
  struct Line {
    double x, volts;
    const char* frequency;
  };
  const Line lines[] = {{82, 1, "48"}, {126, 4, "50"}, {170, 1, "52"}};
  for (const Line& l : lines) {
    // 16 px per volt: the 4 V carrier is 64 px high and ends at y = 28, the 1 V side lines are 16
    // px high and end at 76. The amplitude label is centred 9 px above the end, which leaves its
    // 16 px box 1 px clear of the line.
    const double height = l.volts * 16;
    SpectralLine(p, l.x, axisY, height);
    p.setPen(kInk);
    Text(p, {l.x, axisY - height - 9}, QString::number(l.volts, 'g', 3));
    Text(p, {l.x, axisY + 11}, QString::fromLatin1(l.frequency));
  }
}

void DrawRadioPulse(QPainter& p) {
  WhiteSheet(p, 475, 225);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(SmallFont());
  const double axisY = 100, t0 = 34, pulseEnd = 214, period = 334, amplitude = 64;
  Axis(p, {14, axisY}, {466, axisY});
  Axis(p, {t0, 182}, {t0, 8});
  p.setPen(kInk);
  Text(p, {t0 + 6, 12}, QStringLiteral("u"), Qt::AlignLeft);
  Text(p, {466, axisY - 12}, QStringLiteral("t"), Qt::AlignRight);

  // The carrier bursts: one pulse from 0 to Ти, the next one period later.
  auto burst = [&](double from, double to) {
    QPainterPath path;
    // One carrier period is 18 px, so the 180 px pulse holds ten whole periods and starts and ends
    // on the axis. The second burst runs from 334 to 514, past the 475 px sheet, and shows only in
    // part.
    for (double x = from; x <= to; x += 0.5) {
      const double y = axisY - amplitude * std::sin(2 * kPi * (x - from) / 18);
      x == from ? path.moveTo(x, y) : path.lineTo(x, y);
    }
    p.setPen(QPen(QColor(255, 0, 0), 1.5));
    p.drawPath(path);
    p.setPen(QPen(kGuide, 1, Qt::DashLine));
    p.drawLine(QPointF(from, axisY - amplitude), QPointF(to, axisY - amplitude));
    p.drawLine(QPointF(from, axisY + amplitude), QPointF(to, axisY + amplitude));
    // Runs down to 196 so that it crosses the dimension line drawn at 190.
    p.drawLine(QPointF(to, axisY - amplitude), QPointF(to, 196));
  };
  burst(t0, pulseEnd);
  burst(period, period + (pulseEnd - t0));
  p.setPen(QPen(kGuide, 1, Qt::DashLine));
  p.drawLine(QPointF(t0, axisY + amplitude), QPointF(t0, 216));
  p.drawLine(QPointF(period, axisY + amplitude), QPointF(period, 216));

  // The time marks as dimension lines below the pulses.
  auto span = [&](double from, double to, double y, const QString& label) {
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(from, y), QPointF(to, y));
    for (const double x : {from, to}) {
      // Turns both arrow heads inwards: +1 at the left end, -1 at the right.
      const double dir = x == from ? 1 : -1;
      p.drawLine(QPointF(x, y), QPointF(x + 7 * dir, y - 3));
      p.drawLine(QPointF(x, y), QPointF(x + 7 * dir, y + 3));
    }
    // Blanks the middle of the finished line before the label goes on top; for 34 to 214 the gap
    // is 110 to 138.
    p.fillRect(QRectF((from + to) / 2 - 14, y - 8, 28, 16), Qt::white);
    Text(p, {(from + to) / 2, y}, label);
  };
  span(t0, pulseEnd, 190, QCoreApplication::translate("TaskPictures", "Ти"));
  span(t0, period, 210, QCoreApplication::translate("TaskPictures", "Т"));
  p.setPen(kInk);
  Text(p, {t0 - 8, axisY + 10}, QStringLiteral("0"));
  Text(p, {t0 - 4, axisY - amplitude}, QStringLiteral("A"), Qt::AlignRight);
}

void DrawLobedSpectrum(QPainter& p) {
  WhiteSheet(p, 648, 130);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(SmallFont());
  const double axisY = 108, centre = 324, lobe = 60, height = 88;
  Axis(p, {8, axisY}, {640, axisY});
  p.setPen(kInk);
  Text(p, {640, axisY + 12}, QCoreApplication::translate("TaskPictures", "f, кГц"), Qt::AlignRight);

  // The sin(x)/x envelope, dashed, and the lines under it every sixth of a lobe.
  QPainterPath envelope;
  for (double x = 20; x <= 628; x += 1) {
    const double u = kPi * (x - centre) / lobe;
    // x reaches the centre exactly, where sin(u)/u would be 0/0; its limit there is 1.
    const double a = u == 0 ? 1 : std::fabs(std::sin(u) / u);
    const double y = axisY - height * a;
    x == 20 ? envelope.moveTo(x, y) : envelope.lineTo(x, y);
  }
  p.setPen(QPen(kGuide, 1, Qt::DashLine));
  p.drawPath(envelope);
  for (int k = -30; k <= 30; ++k) {
    const double x = centre + k * lobe / 6;
    const double u = kPi * k / 6;
    const double a = k == 0 ? 1 : std::fabs(std::sin(u) / u);
    // Drops the lines at the envelope's zeros, k = ±6, ±12 and so on. The remaining ones all pass:
    // even at k = 29 the height is about 2.9 px.
    if (a * height >= 1) SpectralLine(p, x, axisY, a * height, 2);
  }
  p.setPen(kInk);
  Text(p, {centre, axisY + 12}, QStringLiteral("50"));
  Text(p, {centre - lobe, axisY + 12}, QStringLiteral("45"));
  Text(p, {centre + lobe, axisY + 12}, QStringLiteral("55"));
}

void DrawFourSpectra(QPainter& p) {
  WhiteSheet(p, 553, 148);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(SmallFont());
  const char* frequencies[] = {
      QT_TRANSLATE_NOOP("TaskPictures", "0,5 кГц"), QT_TRANSLATE_NOOP("TaskPictures", "1 кГц"),
      QT_TRANSLATE_NOOP("TaskPictures", "2 кГц"), QT_TRANSLATE_NOOP("TaskPictures", "4 кГц")};
  for (int i = 0; i < 4; ++i) {
    const double left = 6 + i * 138.0, axisY = 112, originX = left + 12;
    Axis(p, {left, axisY}, {left + 128, axisY});
    Axis(p, {originX, axisY + 6}, {originX, 8});
    p.setPen(kInk);
    Text(p, {left + 128, axisY - 10}, QStringLiteral("f"), Qt::AlignRight);
    // The constant component and the first harmonic, which moves out with the frequency.
    const double step = 12.0 * (1 << i);
    // The 1.5 px shift sets the 3 px line beside the vertical axis instead of over it.
    SpectralLine(p, originX + 1.5, axisY, 44);
    SpectralLine(p, originX + step, axisY, 80);
    p.setPen(kInk);
    Text(p, {originX + step, axisY + 10}, QStringLiteral("f1"));
    // The array only marks the texts for translation; looking them up here gives the language in
    // force at each painting.
    Text(p, {left + 64, 136}, QCoreApplication::translate("TaskPictures", frequencies[i]));
  }
}

}  // namespace

// These sizes must match the coordinates used in the drawing functions, which do not receive them.
DrawnPicture PulseShapesPicture() { return {QSize(137, 25), DrawPulseShapes}; }
DrawnPicture AmLineSpectrumPicture() { return {QSize(242, 113), DrawAmLineSpectrum}; }
DrawnPicture RadioPulsePicture() { return {QSize(475, 225), DrawRadioPulse}; }
DrawnPicture LobedSpectrumPicture() { return {QSize(648, 130), DrawLobedSpectrum}; }
DrawnPicture FourSpectraPicture() { return {QSize(553, 148), DrawFourSpectra}; }

QImage DrawnPicture::ToImage(qreal devicePixelRatio) const {
  // The pixel size is rounded: 137 x 25 at a ratio of 1.5 becomes 206 x 38. Setting the ratio
  // before the painter starts lets the drawing keep its logical coordinates, and the fill is
  // needed because a new QImage holds undefined pixels.
  QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::transparent);
  QPainter p(&image);
  draw(p);
  return image;
}

PictureBox::PictureBox(QWidget* parent, DrawnPicture picture)
    : QWidget(parent), picture_(picture) {}

void PictureBox::paintEvent(QPaintEvent*) {
  // Drawn afresh in logical pixels, so the painter's scale gives the screen's full resolution.
  QPainter p(this);
  // The box's own rectangle decides how much shows; the picture's size is not consulted here, so a
  // smaller box cuts off the right and bottom.
  p.setClipRect(rect());
  picture_.draw(p);
}
