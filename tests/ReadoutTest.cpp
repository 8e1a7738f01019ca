// The value under the mouse: the texts, where the label goes, and the real window read with
// the mouse over its cells without a single redraw.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "app/MainWindow.h"
#include "explore/Readout.h"
#include "plot/FrameLog.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"

namespace {

FrameRecord TimeCell() {
  FrameRecord f;
  f.cell = QRect(QPoint(10, 53), QPoint(700, 300));
  f.plot = QRect(QPoint(60, 80), QPoint(660, 280));
  f.originX = 60;
  f.originY = 180;
  f.scaleX = 600;  // px per ms
  f.scaleY = 100;  // px per V
  f.xCaption = QStringLiteral("t, мс");
  f.yCaption = QStringLiteral("U, В");
  return f;
}

TEST(ReadoutTextTest, PositionInTheCellsUnitsToOnePixel) {
  const FrameRecord f = TimeCell();
  EXPECT_EQ(CellReadingText(f, QPoint(60 + 139, 180 - 62)),
            QStringLiteral("t = 0.232 мс, U = 0.62 В"));
  EXPECT_EQ(CellReadingText(f, QPoint(60, 180)), QStringLiteral("t = 0.000 мс, U = 0.00 В"));
  EXPECT_EQ(CellReadingText(f, QPoint(60, 181)), QStringLiteral("t = 0.000 мс, U = -0.01 В"));
  // A caption without a unit, and a coarse axis with whole numbers.
  FrameRecord g = f;
  g.xCaption = QStringLiteral("k");
  g.scaleX = 1;
  g.yCaption = QStringLiteral("A");
  EXPECT_EQ(CellReadingText(g, QPoint(60 + 3, 180 - 50)), QStringLiteral("k = 3, A = 0.50"));
}

TEST(ReadoutTextTest, NamesTheNearestMarkedPointWithinReach) {
  FrameLog log;
  log.Add(TimeCell());
  const MarkedPoint marks[] = {
      {QPoint(200, 120), 180, QStringLiteral("line at 200")},
      {QPoint(206, 150), 180, QStringLiteral("line at 206")},
      {QPoint(400, 100), std::nullopt, QStringLiteral("sample")},
  };
  const struct {
    QPoint at;
    QString text;
  } cases[] = {
      {{200, 170}, QStringLiteral("line at 200")},                  // along the stroke
      {{202, 117}, QStringLiteral("line at 200")},                  // just above its top
      {{204, 160}, QStringLiteral("line at 206")},                  // nearer the second
      {{200, 110}, CellReadingText(TimeCell(), QPoint(200, 110))},  // above the line's reach
      {{403, 97}, QStringLiteral("sample")},
      {{406, 100}, CellReadingText(TimeCell(), QPoint(406, 100))},
  };
  for (const auto& c : cases) {
    const auto reading = ReadAt(log, marks, c.at);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->text, c.text) << c.at.x() << "," << c.at.y();
  }
  EXPECT_FALSE(ReadAt(log, marks, QPoint(30, 150)));  // in the cell, left of the plot area
  EXPECT_FALSE(ReadAt(log, marks, QPoint(800, 150)));
}

TEST(ReadoutPlaceTest, NeverCoversThePointNorLeavesTheWindow) {
  const QRect bounds(0, 0, 1366, 768);
  const QSize size(180, 20);
  const QPoint cursors[] = {{500, 400}, {1360, 400}, {500, 760}, {1360, 760},
                            {3, 3},     {1360, 3},   {3, 760},   {700, 10}};
  for (const QPoint& cursor : cursors) {
    // A point at the cursor, and a tall line just beside it.
    const QRect keepClears[] = {QRect(cursor - QPoint(1, 1), QSize(3, 3)),
                                QRect(QPoint(cursor.x() + 2, 0), QPoint(cursor.x() + 8, 767))};
    for (const QRect& keep : keepClears) {
      const QRect r = PlaceLabel(size, cursor, keep, bounds);
      EXPECT_TRUE(bounds.contains(r)) << cursor.x() << "," << cursor.y();
      EXPECT_FALSE(r.intersects(keep)) << cursor.x() << "," << cursor.y();
      EXPECT_FALSE(r.contains(cursor));
    }
  }
}

class ReadoutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    w_ = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    w_->resize(1366, 768);
    w_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    labState = saved_;
  }

  void MoveMouse(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w_->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w_.get(), &move);
  }

  FakeUi ui_;
  LabState saved_;
  std::unique_ptr<TfrmMain> w_;
};

TEST_F(ReadoutWindowTest, FollowsTheMouseOverTheCellsWithoutRedrawing) {
  w_->pm_Lab3Click();
  QApplication::processEvents();
  const FrameLog& log = w_->Readout().Log();
  ASSERT_EQ(log.Frames().size(), 2u);  // the signal and its spectrum
  const FrameRecord& signal = log.Frames()[0];
  const QImage picture = w_->Surface();
  const int redraws = w_->RedrawCount();

  for (int i = 0; i < 20; ++i) {
    const QPoint at = signal.plot.topLeft() + QPoint(10 + 23 * i, 5 + 7 * i);
    MoveMouse(at);
    ASSERT_TRUE(w_->Readout().Shown());
    EXPECT_EQ(w_->Readout().Text(), CellReadingText(signal, at));
    EXPECT_FALSE(w_->Readout().LabelRect().contains(at));
  }
  EXPECT_TRUE(w_->Readout().Text().contains(QStringLiteral(" В")));  // the volts caption

  // Painted over the picture on the screen, not into it.
  const QRect label = w_->Readout().LabelRect();
  const QImage screen = w_->grab().toImage();
  EXPECT_EQ(screen.pixelColor(label.center() + QPoint(0, label.height() / 2 - 2)),
            QColor(255, 255, 225));
  EXPECT_EQ(w_->Surface(), picture);
  EXPECT_EQ(w_->RedrawCount(), redraws);

  // Between the cells, and after the mouse has left the window, there is no label.
  MoveMouse(QPoint(5, 300));
  EXPECT_FALSE(w_->Readout().Shown());
  MoveMouse(signal.plot.center());
  EXPECT_TRUE(w_->Readout().Shown());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w_.get(), &leave);
  EXPECT_FALSE(w_->Readout().Shown());
  EXPECT_EQ(w_->RedrawCount(), redraws);
}

TEST_F(ReadoutWindowTest, ARedrawReadsAgainUnderTheRestingMouse) {
  w_->Lab4Click();
  const FrameRecord signal = w_->Readout().Log().Frames()[0];
  const QPoint at = signal.plot.center() + QPoint(40, -30);
  MoveMouse(at);
  const QString before = w_->Readout().Text();
  // A larger amplitude rescales the signal cell: the same pixel now reads another value.
  labState.E41 = 10;
  w_->RedrawLab();
  const FrameRecord& now = w_->Readout().Log().Frames()[0];
  EXPECT_EQ(w_->Readout().Text(), CellReadingText(now, at));
  EXPECT_NE(w_->Readout().Text(), before);
}

const FrameRecord* FrameTitled(const FrameLog& log, const QString& title) {
  for (const FrameRecord& f : log.Frames())
    if (f.title == title) return &f;
  return nullptr;
}

// The named points are those of the picture shown: a redraw under a mouse resting beside C0
// names the new C0.
TEST_F(ReadoutWindowTest, ARedrawNamesThePointsOfTheNewPicture) {
  w_->pm_Lab1Click();
  const FrameRecord* spectrum = FrameTitled(w_->Readout().Log(), QStringLiteral("Спектр Уолша"));
  ASSERT_NE(spectrum, nullptr);
  const QPoint at = spectrum->PixelOf(0, 0.125) + QPoint(2, 0);
  MoveMouse(at);
  EXPECT_EQ(w_->Readout().Text(), QStringLiteral("C0 = 0.125 В"));
  labState.amplitudeE = 1.01f;  // C0 moves by less than a pixel
  w_->RedrawLab();
  EXPECT_EQ(w_->Readout().Text(), QStringLiteral("C0 = 0.126 В"));
}

// Near a coefficient, a sample, a spectral line or a harmonic the label names it.
TEST_F(ReadoutWindowTest, NamesTheDrawnPointsOfEachWork) {
  const struct {
    void (TfrmMain::*enter)();
    QString cell;
    double u, v;  // the point in the cell's units
    const char* pattern;
  } cases[] = {
      // A 1 ms pulse of 1 V over 8 ms: C0 is its mean.
      {&TfrmMain::pm_Lab1Click, QStringLiteral("Спектр Уолша"), 0, 0.125, "^C0 = 0\\.125 В$"},
      // 25 samples over 1 ms of a 0.25 ms pulse: the ninth sample is past the pulse.
      {&TfrmMain::pm_Lab2Click, QStringLiteral("Дискретизированный сигнал"), 1.0 / 24, 1,
       "^t = 0\\.042 мс, 1 В$"},
      // The carrier of 100 kHz is the 20th harmonic of 5 kHz, about 1 V high.
      {&TfrmMain::pm_Lab3Click, QStringLiteral("Спектр исследуемого сигнала"), 100, 1,
       "^n = 20, f = 100 кГц, (0\\.99\\d|1\\.00\\d) В$"},
      // The meander's first harmonic: 2/pi of its swing.
      {&TfrmMain::Lab4Click, QStringLiteral("Амплитудный спектр"), 1, 0.6366,
       "^k = 1: A = 0\\.63\\d В, φ = -?\\d\\.\\d\\d рад$"},
  };
  ui_.defaultAnswer = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell.toStdString());
    (w_.get()->*c.enter)();
    const FrameRecord* f = FrameTitled(w_->Readout().Log(), c.cell);
    ASSERT_NE(f, nullptr);
    const int redraws = w_->RedrawCount();
    // Two pixels beside the drawn point, and halfway along its line.
    const QPoint point = f->PixelOf(c.u, c.v);
    for (const QPoint at :
         {point + QPoint(2, 0), QPoint(point.x() - 2, (point.y() + f->originY) / 2)}) {
      MoveMouse(at);
      EXPECT_TRUE(
          QRegularExpression(QString::fromUtf8(c.pattern)).match(w_->Readout().Text()).hasMatch())
          << w_->Readout().Text().toStdString();
      const QRect label = w_->Readout().LabelRect();
      EXPECT_FALSE(label.intersects(QRect(point - QPoint(2, 2), QSize(5, 5))));
    }
    EXPECT_EQ(w_->RedrawCount(), redraws);
    w_->tBtn_BackClick();
  }
}

}  // namespace
