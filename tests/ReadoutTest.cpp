// The value under the mouse: the texts, where the label goes, and the real window read with
// the mouse over its cells without a single redraw.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "app/MainWindow.h"
#include "explore/Readout.h"
#include "panel/ParameterPanel.h"
#include "plot/FrameLog.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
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
      {QPoint(200, 120), 180, QStringLiteral("line at 200"), std::nullopt},
      {QPoint(206, 150), 180, QStringLiteral("line at 206"), std::nullopt},
      {QPoint(400, 100), std::nullopt, QStringLiteral("sample"), std::nullopt},
      {QPoint(300, 120), std::nullopt, QStringLiteral("area"),
       QRect(QPoint(210, 100), QPoint(390, 160))},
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
      {{212, 130}, QStringLiteral("area")},                         // beyond the lines' reach
      {{210, 155}, QStringLiteral("line at 206")},                  // a line within reach first
      {{300, 161}, CellReadingText(TimeCell(), QPoint(300, 161))},  // below the area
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

// Over each kind of cell of each work the label names what the cell shows, in the units its
// axes write and with the screen's decimal comma; near a coefficient, a sample, a spectral line
// or a harmonic it names that point. No hovering redraws anything.
TEST_F(ReadoutWindowTest, NamesWhatEachCellOfEachWorkShows) {
  SetDecimalSeparator(QLatin1Char(','));
  const struct {
    void (TfrmMain::*enter)();
    QString cell;   // the frame's title; empty: the cell below the last frame
    double u, v;    // where in the frame's units (ignored for the cell below)
    QPoint beside;  // the pointer's offset from that point
    const char* pattern;
  } cases[] = {
      // Work 1: a 1 ms pulse of 1 V over 8 ms. C0 is its mean; every Walsh function starts at +1
      // (function 5 has its axis at -10), and function 1 is -1 over the second half.
      {&TfrmMain::pm_Lab1Click,
       QStringLiteral("Исходный сигнал"),
       2,
       0.5,
       {0, 0},
       "^t = [12],\\d\\d мс, S\\(t\\) = 0,\\d\\d В$"},
      {&TfrmMain::pm_Lab1Click, QStringLiteral("Спектр Уолша"), 0, 0.125, {2, 0}, "^C0 = 0,125 В$"},
      {&TfrmMain::pm_Lab1Click,
       QStringLiteral("Система 16 функций Уолша"),
       0.5 / 16,
       -10,
       {0, 0},
       "^wal5\\(t\\) = 1$"},
      {&TfrmMain::pm_Lab1Click,
       QStringLiteral("Система 16 функций Уолша"),
       12.5 / 16,
       -2.5,
       {0, 0},
       "^wal1\\(t\\) = -1$"},
      {&TfrmMain::pm_Lab1Click,
       QStringLiteral("Синтез сигнала, шаг номер № 1"),
       4,
       -0.5,
       {0, 0},
       "^t = 4,0\\d мс, U = -0,\\d\\d В$"},
      // Work 2: 25 samples over 1 ms of a 0.25 ms pulse; sample 1 at 1/24 ms is on it.
      {&TfrmMain::pm_Lab2Click,
       QStringLiteral("Исходный сигнал"),
       0.5,
       1,
       {0, 0},
       "^t = 0,\\d\\d\\d мс, U = 1,\\d\\d В$"},
      {&TfrmMain::pm_Lab2Click,
       QStringLiteral("Дискретизированный сигнал"),
       1.0 / 24,
       1,
       {2, 0},
       "^n = 1, t = 0,042 мс, U = 1,000 В$"},
      {&TfrmMain::pm_Lab2Click,
       QStringLiteral("Востановленный сигнал"),
       0.75,
       0,
       {0, 0},
       "^t = 0,\\d\\d\\d мс, U = -?0,\\d\\d\\d? В$"},
      {&TfrmMain::pm_Lab2Click,
       QString(),
       0,
       0,
       {0, 0},
       "^Погрешность восстановления δ = \\d+,\\d\\d\\d %$"},
      // Works 3 and 4: the carrier of 100 kHz is the 20th harmonic of 5 kHz, about 1 V high; the
      // spectrum's axis writes the heights without a unit.
      {&TfrmMain::pm_Lab3Click,
       QStringLiteral("Исследуемый сигнал"),
       3.14159,
       0.5,
       {0, 0},
       "^wt = 3,1\\d рад, U = 0,\\d\\d В$"},
      {&TfrmMain::pm_Lab3Click,
       QStringLiteral("Спектр исследуемого сигнала"),
       100,
       1,
       {2, 0},
       "^n = 20, f = 100 кГц, A = (0,99\\d|1,00\\d)$"},
      {&TfrmMain::pm_Lab3_1Click,
       QStringLiteral("Спектр исследуемого сигнала"),
       95,
       0.5,
       {2, 0},
       "^n = 19, f = 95 кГц, A = 0,5\\d\\d$"},
      // Work 5: the meander; its first harmonic is 2/pi of its swing.
      {&TfrmMain::Lab4Click,
       QStringLiteral("Исходный сигнал"),
       0.25,
       0.25,
       {0, 0},
       "^t = 0,25\\d мс, U = 0,2\\d В$"},
      {&TfrmMain::Lab4Click,
       QStringLiteral("Cos-составляющая спектра"),
       -0.25,
       0.25,
       {0, 0},
       "^t = -0,25\\d мс, U = 0,2\\d В$"},
      {&TfrmMain::Lab4Click,
       QStringLiteral("Амплитудный спектр"),
       1,
       0.6366,
       {2, 0},
       "^k = 1: A = 0,63\\d В, Ф = -?\\d,\\d\\d\\d рад$"},
      {&TfrmMain::Lab4Click,
       QStringLiteral("Фазовый спектр"),
       1,
       0,
       {0, -2},
       "^k = 1: A = 0,63\\d В, Ф = -?\\d,\\d\\d\\d рад$"},
  };
  ui_.defaultAnswer = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell.toStdString() + " " + c.pattern);
    (w_.get()->*c.enter)();
    const FrameLog& log = w_->Readout().Log();
    QPoint at;
    if (c.cell.isEmpty()) {
      int bottom = 0;
      for (const FrameRecord& f : log.Frames()) bottom = std::max(bottom, f.cell.bottom());
      at = QPoint(200, bottom + 40);
    } else {
      const FrameRecord* f = FrameTitled(log, c.cell);
      ASSERT_NE(f, nullptr);
      at = f->PixelOf(c.u, c.v) + c.beside;
    }
    const int redraws = w_->RedrawCount();
    MoveMouse(at);
    EXPECT_TRUE(
        QRegularExpression(QString::fromUtf8(c.pattern)).match(w_->Readout().Text()).hasMatch())
        << w_->Readout().Text().toStdString();
    EXPECT_FALSE(w_->Readout().LabelRect().contains(at));
    EXPECT_EQ(w_->RedrawCount(), redraws);
    w_->tBtn_BackClick();
  }
  SetDecimalSeparator(QChar());
}

// True when some pixel of the window shows the label's fill.
bool LabelOnScreen(QWidget& window) {
  const QImage screen = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb fill = qRgb(255, 255, 225);
  for (int y = 0; y < screen.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
    for (int x = 0; x < screen.width(); ++x)
      if (row[x] == fill) return true;
  }
  return false;
}

// The pointer goes from a graph onto a control of the window: the label is gone from the
// window's pixels, also when the control then comes up under the resting pointer or the work
// is left. While shown, it stays clear of the controls.
TEST_F(ReadoutWindowTest, GoesAsThePointerLeavesTheGraphsAndNeverUnderAControl) {
  ui_.defaultAnswer = true;
  w_->pm_Lab1Click();
  w_->tBtn_SettingsClick();  // the panel, and the synthesis bar beside it
  QApplication::processEvents();
  ASSERT_TRUE(w_->Panel->isVisible() && w_->sb_Sintez->isVisible());
  const FrameLog& log = w_->Readout().Log();
  // The graph beside each control: the right column's last cell by the bar, the top left cell
  // under the toolbar.
  const FrameRecord* right = FrameTitled(log, QStringLiteral("Синтез сигнала, шаг номер № 3"));
  const FrameRecord* top = FrameTitled(log, QStringLiteral("Исходный сигнал"));
  ASSERT_TRUE(right && top);
  const QPoint onGraph = top->plot.center();
  const struct {
    QPoint graph;
    QWidget* control;
  } cases[] = {
      {QPoint(right->plot.right() - 2, right->plot.center().y()), w_->sb_Sintez},
      {QPoint(right->plot.right() - 2, right->plot.bottom() - 2), w_->Panel},
      {QPoint(top->plot.left() + 5, top->plot.top() + 1), w_->ToolBar1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->metaObject()->className());
    QTest::mouseMove(w_.get(), c.graph);
    ASSERT_TRUE(w_->Readout().Shown());
    const QRect label = w_->Readout().LabelRect();
    for (QWidget* control :
         {static_cast<QWidget*>(w_->sb_Sintez), static_cast<QWidget*>(w_->Panel), w_->ToolBar1})
      EXPECT_FALSE(label.intersects(control->geometry())) << control->metaObject()->className();
    EXPECT_TRUE(LabelOnScreen(*w_));

    QTest::mouseMove(w_.get(), c.control->geometry().center());
    EXPECT_FALSE(w_->Readout().Shown());
    EXPECT_FALSE(LabelOnScreen(*w_));
  }

  // The panel comes up under the resting pointer (F8), and the work is left.
  w_->tBtn_SettingsClick();
  const QPoint underPanel(w_->Panel->geometry().center());
  QTest::mouseMove(w_.get(), underPanel);
  ASSERT_TRUE(w_->Readout().Shown());
  w_->tBtn_SettingsClick();
  EXPECT_FALSE(w_->Readout().Shown());
  EXPECT_FALSE(LabelOnScreen(*w_));
  w_->tBtn_SettingsClick();
  QTest::mouseMove(w_.get(), onGraph);
  ASSERT_TRUE(w_->Readout().Shown());
  w_->tBtn_BackClick();
  EXPECT_FALSE(w_->Readout().Shown());
  EXPECT_FALSE(LabelOnScreen(*w_));

  // Another work entered under a resting pointer reads nothing until the pointer moves.
  w_->pm_Lab2Click();
  QTest::mouseMove(w_.get(), onGraph + QPoint(1, 0));
  ASSERT_TRUE(w_->Readout().Shown());
  w_->tBtn_BackClick();
  w_->Lab4Click();
  EXPECT_FALSE(w_->Readout().Shown());
}

}  // namespace
