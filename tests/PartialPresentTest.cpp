// Presenting what a redraw changed: the retained surface names the tiles its drawings changed,
// every changed pixel among them, and the window puts only those on the screen, so that the
// screen after many such presents shows what one whole present shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/WindowFont.h"
#include "panel/ParameterPanel.h"
#include "plot/raster/RetainedSurface.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"
#include "works/LabDisplay.h"
#include "works/walsh/WalshLab.h"

namespace {

constexpr int kWidth = 1000, kHeight = 700;

// How many device pixels differ between the two images (of one size and ratio) outside the
// region of logical pixels, and the first of them.
struct Missed {
  int count = 0;
  QPoint first;
};
Missed DifferingOutside(const QImage& a, const QImage& b, const QRegion& region) {
  const qreal ratio = a.devicePixelRatio();
  const QSize logical(static_cast<int>(std::ceil(a.width() / ratio)),
                      static_cast<int>(std::ceil(a.height() / ratio)));
  std::vector<uint8_t> inside(static_cast<size_t>(logical.width()) * logical.height(), 0);
  for (const QRect& r : region& QRect(QPoint(0, 0), logical))
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::fill_n(inside.begin() + static_cast<qsizetype>(y) * logical.width() + r.left(),
                  r.width(), 1);
  Missed missed;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const QPoint at(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
      if (p[x] == q[x] || inside[static_cast<size_t>(at.y()) * logical.width() + at.x()]) continue;
      if (missed.count++ == 0) missed.first = at;
    }
  }
  return missed;
}

struct Step {
  std::string name;
  int work = 1;
  int kind = 0;
  int spectrumStep = 1;
  int synthesisStep = -1;  // work 1: only the synthesis column, on the picture as it is
};

void DrawStep(RetainedSurface& surface, const Step& s) {
  const std::unique_ptr<Canvas> canvas = surface.Draw(WindowFont());
  if (s.synthesisStep >= 0) {
    DrawWalshSynthesis(*canvas, s.synthesisStep);
    return;
  }
  labState = LabState{};
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, s.work, s.work == 5 ? s.kind : 0);
  labState.spectrumStep = s.spectrumStep;
  ApplyLayout(labState, kWidth, kHeight);
  DrawLab(*canvas);
}

// Whatever a drawing changes lies in the region the surface names afterwards, at every ratio,
// also for a drawing of the same picture again (which names nothing) and for one that changes a
// part only.
TEST(PartialPresentTest, TheChangedRegionHoldsEveryChangedPixel) {
  LabStateGuard guard;
  const std::vector<Step> steps = {
      {"work 2", 2},
      {"work 1", 1},
      {"work 1 again", 1},
      {"synthesis step 9", 1, 0, 1, 9},
      {"synthesis step 3", 1, 0, 1, 3},
      {"work 5 kind 3", 5, 3, 15},
      {"work 5 kind 3 k = 14", 5, 3, 14},
      {"work 3", 3},
      {"work 5 kind 0", 5, 0, 1},
      {"work 2 again", 2},
  };
  for (const qreal ratio : {1.0, 2.0, 1.25, 1.5}) {
    RetainedSurface surface;
    surface.Resize(QSize(kWidth, kHeight), ratio);
    EXPECT_EQ(surface.TakeChanged(), QRegion(0, 0, kWidth, kHeight)) << "a new picture";
    for (const Step& s : steps) {
      const QImage before = surface.Image().copy();
      DrawStep(surface, s);
      const QRegion changed = surface.TakeChanged();
      const Missed missed = DifferingOutside(before, surface.Image(), changed);
      EXPECT_EQ(missed.count, 0) << "ratio " << ratio << ", " << s.name << ": first at "
                                 << missed.first.x() << "," << missed.first.y();
      EXPECT_TRUE(changed.isEmpty() ||
                  QRegion(0, 0, kWidth, kHeight).contains(changed.boundingRect()));
      // The same picture drawn again over itself changes no pixel and names nothing.
      if (s.name == "work 1 again") {
        EXPECT_TRUE(changed.isEmpty()) << "ratio " << ratio << ": " << changed.rectCount()
                                       << " rectangles from " << changed.boundingRect().x() << ","
                                       << changed.boundingRect().y();
      }
    }
  }
}

// Column strokes written by groups name every tile they changed: runs to either side, strokes
// far apart in one run (over several cells) and again on one column, in changing colours over
// one background, drawn again and again over each other.
TEST(PartialPresentTest, ColumnStrokesNameEveryChangedPixel) {
  static const Rgb kColours[] = {clRed, clBlue, clGreen};
  std::mt19937 random(17);
  for (const qreal ratio : {1.0, 2.0, 1.5}) {
    RetainedSurface surface;
    surface.Resize(QSize(kWidth, kHeight), ratio);
    surface.TakeChanged();
    for (int drawing = 0; drawing < 12; ++drawing) {
      const QImage before = surface.Image().copy();
      {
        const std::unique_ptr<Canvas> canvas = surface.Draw(WindowFont());
        canvas->SetBrushColor(clWhite);
        canvas->ClearClient();
        const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
        for (int run = 0, runs = 1 + pick(4); run < runs; ++run) {
          canvas->SetPenColor(kColours[pick(3)]);
          int x = pick(kWidth);
          const int direction = pick(3) - 1, base = pick(kHeight);
          for (int c = 0, n = 1 + pick(90); c < n; ++c) {
            const int top = pick(8) == 0 ? pick(kHeight) : base;
            canvas->MoveTo(x, top);
            canvas->LineTo(x, top == base ? pick(kHeight) : top + 1 + pick(40));
            x += pick(10) == 0 ? pick(600) - 300 : direction;
          }
        }
      }
      const QRegion changed = surface.TakeChanged();
      const Missed missed = DifferingOutside(before, surface.Image(), changed);
      ASSERT_EQ(missed.count, 0) << "ratio " << ratio << ", drawing " << drawing << ": first at "
                                 << missed.first.x() << "," << missed.first.y();
    }
  }
}

// A drawing into one cell names that cell and the whole tiles (32 device pixels) around what it
// drew, nothing elsewhere; nothing when nothing was drawn.
TEST(PartialPresentTest, ADrawingInOneCellNamesThatCellOnly) {
  LabStateGuard guard;
  for (const qreal ratio : {1.0, 2.0, 1.25, 1.5}) {
    RetainedSurface surface;
    surface.Resize(QSize(kWidth, kHeight), ratio);
    DrawStep(surface, {"work 2", 2});
    surface.TakeChanged();
    { const std::unique_ptr<Canvas> idle = surface.Draw(WindowFont()); }
    EXPECT_TRUE(surface.TakeChanged().isEmpty()) << "ratio " << ratio;

    const QRect cell(300, 200, 180, 120);
    {
      const std::unique_ptr<Canvas> canvas = surface.Draw(WindowFont());
      canvas->SetBrushColor(clWhite);
      canvas->FillRect(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1);
      canvas->SetPenWidth(2);
      canvas->SetPenColor(clRed);
      canvas->MoveTo(cell.left(), cell.bottom());
      canvas->LineTo(cell.center().x(), cell.top());
      canvas->LineTo(cell.right(), cell.bottom());
    }
    const QRegion changed = surface.TakeChanged();
    const int tile = static_cast<int>(std::ceil(KeptTiles::kTile / ratio));
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(cell.adjusted(-tile, -tile, tile, tile).contains(changed.boundingRect()))
        << "ratio " << ratio;
  }
}

// Paint events the window receives, with their regions.
class PaintRegions : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// What the window system shows of the window.
QImage Shown(TfrmMain& w) {
  QApplication::processEvents();
  return w.screen()->grabWindow(w.winId()).toImage();
}

// Many events, each presenting what it changed, leave on the screen what presenting the whole
// window shows; the synthesis step presents within the synthesis column.
TEST(PartialPresentTest, TheScreenAfterPartialPresentsIsTheWholePicture) {
  LabStateGuard guard;
  labState = LabState{};
  TfrmMain w(TfrmMain::Options{.showSplash = false});
  w.resize(1100, 760);
  w.show();
  QApplication::processEvents();
  w.EnterWork(1);
  w.tBtn_Settings->click();
  QApplication::processEvents();

  PaintRegions paints;
  w.installEventFilter(&paints);
  const int columnLeft = static_cast<int>(10 + labState.cellWidth + 1);
  for (int step = 1; step <= 12; ++step) {
    w.sb_Sintez->setValue(step);
    QApplication::processEvents();
  }
  EXPECT_FALSE(paints.painted.isEmpty());
  EXPECT_GE(paints.painted.boundingRect().left(), columnLeft - KeptTiles::kTile);
  for (int kind : {1, 2, 0}) {
    w.Panel->ChooseItem("cb_Type1", kind);
    QApplication::processEvents();
    w.sb_Sintez->setValue(kind + 4);
    QApplication::processEvents();
  }
  w.LeaveLab();
  QApplication::processEvents();
  w.EnterWork(2);
  QApplication::processEvents();
  w.Panel->ChooseItem("cb_Type2", 2);
  const QImage partial = Shown(w);

  w.update();  // the whole window, as the window system asks after an expose
  const QImage whole = Shown(w);
  ASSERT_FALSE(whole.isNull());
  EXPECT_TRUE(partial == whole);
}

}  // namespace
