// The window's retained surface: each raster trick turned off leaves the pictures it draws as
// they were, at ratio 1 and beyond, and every call of its canvas hands control back with the
// wide vector registers cleared, so that the displays' maths between calls runs at full speed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowFont.h"
#include "plot/GraphFrame.h"
#include "plot/raster/RetainedSurface.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "tests/DrawingOps.h"
#include "works/LabDisplay.h"
#include "works/walsh/WalshLab.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

constexpr int kWidth = 1200, kHeight = 800;

struct Display {
  int work = 1;
  int kind = 0;            // work 5: the selector index
  int step = 1;            // work 5
  int synthesisStep = -1;  // work 1: the scroll bar moved after the full redraw
};

void Draw(Canvas& canvas, const Display& d) {
  labState = LabState{};
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, d.work, d.work == 5 ? d.kind : 0);
  labState.spectrumStep = d.step;
  ApplyLayout(labState, kWidth, kHeight);
  DrawLab(canvas);
  if (d.synthesisStep >= 0) DrawWalshSynthesis(canvas, d.synthesisStep);
}

// One after the other on one surface, so that the kept tiles and the texts carry over.
const std::vector<Display> kSequence = {{.work = 2},
                                        {.work = 1},
                                        {.work = 1, .synthesisStep = 9},
                                        {.work = 5, .kind = 3, .step = 15},
                                        {.work = 3},
                                        {.work = 5, .kind = 0},
                                        {.work = 2}};

TEST(RetainedSurfaceTest, EachTrickOffDrawsTheSamePictures) {
  LabStateGuard guard;
  struct Variant {
    std::string name;
    RasterTricks tricks;
  };
  const std::vector<Variant> variants = {{"all on", {}},
                                         {"no text pictures", {.textPictures = false}},
                                         {"no held fills", {.heldFills = false}},
                                         {"no held columns", {.heldColumns = false}},
                                         {"no kept tiles", {.keptTiles = false}},
                                         {"no shared rows", {.sharedRows = false}},
                                         {"no upright lines", {.uprightLines = false}},
                                         {"all off", {false, false, false, false, false, false}}};
  // At 2 and 1.5 the long curves of works 2, 3 and 5 and the shading of work 5's products have
  // their rows shared with helper threads.
  for (const qreal ratio : {1.0, 2.0, 1.5}) {
    std::vector<std::unique_ptr<RetainedSurface>> surfaces;
    for (const Variant& v : variants) {
      surfaces.push_back(std::make_unique<RetainedSurface>(v.tricks));
      surfaces.back()->Resize(QSize(kWidth, kHeight), ratio);
    }
    for (size_t i = 0; i < kSequence.size(); ++i) {
      for (auto& s : surfaces) Draw(*s->Draw(WindowFont()), kSequence[i]);
      const QImage& expected = surfaces[0]->Image();
      for (size_t v = 1; v < variants.size(); ++v) {
        // At a fractional ratio the painter sets a text on its own fraction of a pixel, which
        // the text pictures do not keep (the direct drawing's comparison bounds that).
        if (!variants[v].tricks.textPictures && ratio != std::floor(ratio)) continue;
        EXPECT_TRUE(surfaces[v]->Image() == expected)
            << variants[v].name << ", drawing " << i << " of the sequence at ratio " << ratio;
      }
    }
  }
}

// The remembered tick labels follow a change of the decimal separator.
TEST(RetainedSurfaceTest, TickLabelsFollowTheSeparator) {
  TextCache texts;
  for (QChar separator : {QLatin1Char('.'), QLatin1Char(','), QLatin1Char('.')}) {
    SetDecimalSeparator(separator);
    for (float value : {0.123f, -1.375f, 0.5f})
      EXPECT_EQ(texts.TickLabel(value), FormatTickValue(value));
    EXPECT_EQ(texts.TickLabel(0.123f), QStringLiteral("0") + separator + QStringLiteral("125"));
  }
  SetDecimalSeparator(QChar());
}

#if defined(__x86_64__)

// Bits 2 and 6 of XGETBV(1): the upper halves of ymm0-15 and of zmm0-15 are in use, which is
// what makes the SSE instructions of the scalar maths slow.
bool CanSeeVectorState() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_AVX) || !(c & bit_OSXSAVE)) return false;
  if (__get_cpuid_max(0, nullptr) < 0xD) return false;
  __cpuid_count(0xD, 1, a, b, c, d);
  return (a & 4) != 0;  // XGETBV with ECX = 1
}
bool UpperInUse() {
  unsigned low = 0, high = 0;
  asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
  return (low & 0x44) != 0;
}
// Written as plain instructions: a function compiled for AVX would clear them again on return.
void UseUpper() { asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0"); }

// Forwards every call to the canvas under test and notes each one that returns with the upper
// halves in use.
class CheckingCanvas : public Canvas {
 public:
  explicit CheckingCanvas(Canvas& inner) : inner_(inner) {}
  std::vector<std::string> dirty;

  int ClientWidth() const override { return inner_.ClientWidth(); }
  int ClientHeight() const override { return inner_.ClientHeight(); }
  int TextWidth(const QString& text) override { return Check("TextWidth", inner_.TextWidth(text)); }
  int TextHeight(const QString& text) override {
    return Check("TextHeight", inner_.TextHeight(text));
  }
  void TextOut(int x, int y, const QString& text) override {
    inner_.TextOut(x, y, text);
    Check("TextOut");
  }
  void MoveTo(int x, int y) override {
    inner_.MoveTo(x, y);
    Check("MoveTo");
  }
  void LineTo(int x, int y) override {
    inner_.LineTo(x, y);
    Check("LineTo");
  }
  void FillRect(int l, int t, int r, int b) override {
    inner_.FillRect(l, t, r, b);
    Check("FillRect");
  }
  void Rectangle(int l, int t, int r, int b) override {
    inner_.Rectangle(l, t, r, b);
    Check("Rectangle");
  }
  void SetPenColor(Rgb c) override {
    inner_.SetPenColor(c);
    Check("SetPenColor");
  }
  void SetPenStyle(PenStyle s) override {
    inner_.SetPenStyle(s);
    Check("SetPenStyle");
  }
  void SetPenWidth(int w) override {
    inner_.SetPenWidth(w);
    Check("SetPenWidth");
  }
  void SetBrushColor(Rgb c) override {
    inner_.SetBrushColor(c);
    Check("SetBrushColor");
  }
  void SetFontColor(Rgb c) override {
    inner_.SetFontColor(c);
    Check("SetFontColor");
  }
  void SetFontSize(int s) override {
    inner_.SetFontSize(s);
    Check("SetFontSize");
  }
  QString TickLabel(float value) override {
    QString label = inner_.TickLabel(value);
    Check("TickLabel");
    return label;
  }
  Rgb PenColor() const override { return inner_.PenColor(); }
  PenStyle GetPenStyle() const override { return inner_.GetPenStyle(); }
  int PenWidth() const override { return inner_.PenWidth(); }
  Rgb BrushColor() const override { return inner_.BrushColor(); }
  Rgb FontColor() const override { return inner_.FontColor(); }
  int FontSize() const override { return inner_.FontSize(); }

 private:
  int Check(const char* call, int result = 0) {
    if (UpperInUse()) dirty.push_back(call);
    return result;
  }
  Canvas& inner_;
};

TEST(RetainedSurfaceTest, CanvasCallsHandBackClearedVectorRegisters) {
  if (!CanSeeVectorState()) GTEST_SKIP() << "the processor does not report the register state";
  UseUpper();
  ASSERT_TRUE(UpperInUse()) << "the check would see nothing";
  LabStateGuard guard;
  RetainedSurface surface;
  surface.Resize(QSize(kWidth, kHeight), 1);
  QImage reference(kWidth, kHeight, QImage::Format_RGB32);
  for (const Display& d : kSequence) {
    UseUpper();  // as the event handling before a redraw may leave them
    {
      const std::unique_ptr<Canvas> canvas = surface.Draw(WindowFont());
      EXPECT_FALSE(UpperInUse()) << "after making the canvas, work " << d.work;
      CheckingCanvas checking(*canvas);
      Draw(checking, d);
      EXPECT_TRUE(checking.dirty.empty()) << "work " << d.work << ": " << checking.dirty.front();
    }
    QtCanvas painted(reference, WindowFont(), QtCanvas::Mode::Reference);
    CheckingCanvas checking(painted);
    Draw(checking, d);
    EXPECT_TRUE(checking.dirty.empty())
        << "work " << d.work << " through QPainter: " << checking.dirty.front();
  }
}

#endif

// On a high-DPI screen the picture is presented by copying its rows into the window's image
// where QPainter would otherwise blit it pixel by pixel: the same pixels either way, only
// within the presented area, at any whole-pixel offset, also where a pool thread copies a share
// of a large area's rows.
TEST(RetainedSurfaceTest, PresentAtARatioCopiesWhatQPainterWouldDraw) {
  LabStateGuard guard;
  for (const qreal ratio : {2.0, 1.5}) {
    RetainedSurface surface;
    surface.Resize(QSize(kWidth, kHeight), ratio);
    {
      const std::unique_ptr<Canvas> canvas = surface.Draw(WindowFont());
      Draw(*canvas, Display{.work = 5, .kind = 2, .step = 7});
    }
    QImage shown[2];
    for (int copy = 0; copy < 2; ++copy) {
      shown[copy] = QImage(QSize(kWidth + 40, kHeight + 40) * ratio, QImage::Format_RGB32);
      shown[copy].setDevicePixelRatio(ratio);
      shown[copy].fill(Qt::darkGray);
      QPainter painter(&shown[copy]);
      painter.translate(4, 6);  // whole device pixels at either ratio
      // A clip of its own leaves the painter to QPainter's blit.
      if (!copy) painter.setClipRect(QRect(-10, -10, kWidth + 60, kHeight + 60));
      EXPECT_EQ(surface.Present(painter, QRect(10, 20, 600, 400)), copy == 1);
      // The whole picture, large enough for its rows to be shared with a pool thread.
      EXPECT_EQ(surface.Present(painter, QRect(0, 0, kWidth, kHeight)), copy == 1);
    }
    EXPECT_TRUE(shown[0] == shown[1]) << "ratio " << ratio;
  }
}

// A window presenting the surface: its painter paints into the window's backing store, an
// image, so the rows are copied straight there too.
class PresentingWidget : public QWidget {
 public:
  explicit PresentingWidget(const RetainedSurface& surface) : surface_(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  int copied = 0, painted = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    ++painted;
    copied += surface_.Present(painter, event->rect());
  }

 private:
  const RetainedSurface& surface_;
};

TEST(RetainedSurfaceTest, AWindowsPainterGetsTheRowsCopied) {
  LabStateGuard guard;
  RetainedSurface surface;
  surface.Resize(QSize(640, 480), 1);
  {
    const std::unique_ptr<Canvas> canvas = surface.Draw(WindowFont());
    Draw(*canvas, Display{.work = 2});
  }
  PresentingWidget window(surface);
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.resize(640, 480);
  window.show();
  QApplication::processEvents();
  window.repaint();
  EXPECT_GT(window.painted, 0);
  EXPECT_EQ(window.copied, window.painted);
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
  EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == surface.Image());
}

}  // namespace
