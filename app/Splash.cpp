/*
 * Paints the splash picture in code and shows it in a frameless, masked dialog that a one-second
 * timer closes. The constructor builds the picture box, sizes, masks and centres the window and
 * starts the timer; exec then runs the event loop that delivers the timeout. The picture is larger
 * than the mask lets through, so its texts and border are laid out for the visible 240 x 370.
 */
#include "app/Splash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "core/ErrorDisplay.h"
#include "app/TaskPictures.h"
#include "app/WindowFont.h"

namespace {

constexpr double kPi = 3.141592653589793;

void DrawCentred(QPainter& p, const QRect& box, const QString& text, const QFont& font) {
  p.setFont(font);
  p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
}

void DrawSplash(QPainter& p) {
  const QRect image(0, 0, 250, 385);
  p.setRenderHint(QPainter::Antialiasing, true);

  QLinearGradient sky(0, 0, 0, 385);
  sky.setColorAt(0.0, QColor(18, 38, 92));
  sky.setColorAt(1.0, QColor(44, 96, 168));
  p.fillRect(image, sky);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.setBrush(Qt::NoBrush);
  // Leaves 4.5 px on every side of the visible 240 x 370, not of the whole 250 x 385: 4.5 + 231 =
  // 235.5 across and 4.5 + 361 = 365.5 down.
  p.drawRect(QRectF(4.5, 4.5, 231, 361));

  p.setPen(Qt::white);
  DrawCentred(p, QRect(0, 18, 240, 28), QCoreApplication::translate("Splash", "Сигналы и спектры"),
              FontOrSans(QStringLiteral("DejaVu Sans"), 19, true));
  DrawCentred(p, QRect(0, 48, 240, 20),
              QCoreApplication::translate("Splash", "лабораторный практикум"),
              FontOrSans(QStringLiteral("DejaVu Sans"), 13));

  // A signal in time: a sine and the square wave of a Walsh function over a dotted grid.
  const QRectF timeBox(18, 84, 204, 112);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(timeBox, 5, 5);
  p.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
  for (int i = 1; i < 6; ++i) {
    const double x = timeBox.left() + i * timeBox.width() / 6;
    p.drawLine(QPointF(x, timeBox.top() + 6), QPointF(x, timeBox.bottom() - 6));
  }
  const double mid = timeBox.center().y();
  p.drawLine(QPointF(timeBox.left() + 6, mid), QPointF(timeBox.right() - 6, mid));
  QPainterPath walsh;
  const double left = timeBox.left() + 10, span = timeBox.width() - 20;
  const int levels[] = {1, -1, -1, 1, 1, -1, -1, 1};
  walsh.moveTo(left, mid - 34 * levels[0]);
  for (int i = 0; i < 8; ++i) {
    const double x0 = left + span * i / 8, x1 = left + span * (i + 1) / 8;
    // The first lineTo draws the vertical jump at the step's start, the second its flat top. Each
    // step is 184 / 8 = 23 px wide, and since y grows downwards, level 1 lies at 140 - 34 = 106
    // and level -1 at 174.
    walsh.lineTo(x0, mid - 34 * levels[i]);
    walsh.lineTo(x1, mid - 34 * levels[i]);
  }
  p.setPen(QPen(QColor(0, 0, 255), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(walsh);
  QPainterPath sine;
  for (int i = 0; i <= 200; ++i) {
    const double x = left + span * i / 200;
    // Two full periods over 200 segments; the first peak is at i = 25, where y = 140 - 40 = 100, a
    // little above the square wave.
    const double y = mid - 40 * std::sin(2 * kPi * 2 * i / 200.0);
    i == 0 ? sine.moveTo(x, y) : sine.lineTo(x, y);
  }
  p.setPen(QPen(QColor(255, 0, 0), 2));
  p.drawPath(sine);

  // Its spectrum: lines under a sin(x)/x envelope.
  const QRectF lineBox(18, 208, 204, 96);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(lineBox, 5, 5);
  const double base = lineBox.bottom() - 12;
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(lineBox.left() + 8, base), QPointF(lineBox.right() - 8, base));
  // Flat caps make each line end exactly at the axis and at its computed height.
  p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::FlatCap));
  for (int k = 0; k <= 18; ++k) {
    // The half step keeps u away from 0, where sin(u)/u would divide by zero, and away from the
    // envelope's zeros: the first, at u = pi, falls between k = 5 and k = 6. At k = 0 the height
    // is about 69 of the 70 px.
    const double u = (k + 0.5) * kPi / 6;
    const double height = 70 * std::fabs(std::sin(u) / u);
    const double x = lineBox.left() + 14 + k * 10;
    p.drawLine(QPointF(x, base), QPointF(x, base - height));
  }

  p.setPen(QColor(230, 236, 255));
  DrawCentred(p, QRect(0, 316, 240, 20),
              QCoreApplication::translate("Splash", "пять лабораторных работ"),
              FontOrSans(QStringLiteral("DejaVu Sans"), 13));
  DrawCentred(p, QRect(0, 336, 240, 20), QCoreApplication::translate("Splash", "Загрузка…"),
              FontOrSans(QStringLiteral("DejaVu Sans"), 11));
}

}  // namespace

DrawnPicture SplashPicture() { return {QSize(250, 385), DrawSplash}; }

TfrmLogo::TfrmLogo() : QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("frmLogo"));
  // The picture box sits where the client area would begin under a title bar and frame, which is
  // where the visible region begins.
  Image1 = new PictureBox(this, SplashPicture());
  // Placing the box at the mask's corner makes the picture's top-left corner the first thing
  // visible; the mask cuts off what reaches beyond it.
  Image1->setGeometry(kVisibleRegion.left(), kVisibleRegion.top(), 249, 385);
  tmrCounter = new QTimer(this);
  tmrCounter->setInterval(1000);
  tmrCounter->setSingleShot(true);
  connect(tmrCounter, &QTimer::timeout, this,
          [this] { RunGuarded([this] { tmrCounterTimer(); }); });

  setFixedSize(kOuterWidth, kOuterHeight);
  setMask(QRegion(kVisibleRegion));
  update();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect g = screen->geometry();
    // Centres the outer size, not the visible part, so setFixedSize has to come first. On a 1920 x
    // 1080 screen at the origin the window goes to (815, 335).
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
  }
  tmrCounter->start();
}

void TfrmLogo::tmrCounterTimer() {
  // Closing the dialog ends the exec call in ShowSplashModal, whose local object then frees the
  // window and its children.
  close();
  tmrCounter->stop();
}

void ShowSplashModal() {
  TfrmLogo logo;
  logo.exec();
}
