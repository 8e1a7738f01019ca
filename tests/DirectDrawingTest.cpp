// The image canvas writes plain lines straight into the pixels; QPainter paints the same
// pictures in the reference mode. Every display, several signals and steps, compared pixel for
// pixel at 1920 x 1080. Where the two may differ, the test names the reason and bounds it.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "app/WindowFont.h"
#include "works/fourier/FourierSeriesLab.h"
#include "works/modulation/ModulationLab.h"
#include "works/sampling/SamplingLab.h"
#include "works/walsh/WalshLab.h"
#include "plot/raster/QtCanvas.h"
#include "plot/raster/TextCache.h"
#include "plot/Trace.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

struct Case {
  std::string name;
  int work = 1;
  int kind = 0;  // selector index of works 1, 2 and 5
  int type = 0, modulation = 1, shape = 0;
  int step = 1;            // work 5
  int synthesisStep = -1;  // work 1: the scroll bar moved after the full redraw
};

void Prepare(const Case& c) {
  labState = LabState{};
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, c.work, c.work == 5 ? c.kind : 0);
  if (c.work == 1) labState.signalCode = 11 + c.kind;
  if (c.work == 2) labState.signalCode = 21 + c.kind;
  labState.signalType = c.type;
  labState.modulation = c.modulation;
  labState.waveShape = c.shape;
  labState.spectrumStep = c.step;
  ApplyLayout(labState, kWidth, kHeight);
}

// The case's work drawn on the canvas, the synthesis graph with it where the case has one.
void DrawWork(QtCanvas& canvas, const Case& c) {
  switch (c.work) {
    case 1:
      DrawWalshLab(canvas);
      if (c.synthesisStep >= 0) DrawWalshSynthesis(canvas, c.synthesisStep);
      break;
    case 2:
      DrawSamplingLab(canvas);
      break;
    case 3:
    case 4:
      DrawModulationLab(canvas);
      break;
    default:
      DrawSpectrumLab(canvas);
      break;
  }
}

// Draws the case over what the image holds; with kept tiles, as the window draws its surface.
void Draw(const Case& c, QImage& image, QtCanvas::Mode mode, KeptTiles* kept = nullptr) {
  Prepare(c);
  QtCanvas canvas(image, WindowFont(), mode);
  if (kept) canvas.KeepTiles(*kept);
  DrawWork(canvas, c);
}

QImage Render(const Case& c, QtCanvas::Mode mode) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  Draw(c, image, mode);
  return image;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (int kind = 0; kind < 3; ++kind)
    cases.push_back({.name = "work 1 kind " + std::to_string(11 + kind), .work = 1, .kind = kind});
  cases.push_back({.name = "work 1 synthesis step 7", .work = 1, .kind = 1, .synthesisStep = 7});
  for (int kind = 0; kind < 4; ++kind)
    cases.push_back({.name = "work 2 kind " + std::to_string(21 + kind), .work = 2, .kind = kind});
  cases.push_back({.name = "work 3 no modulation", .work = 3, .modulation = 0});
  cases.push_back({.name = "work 3 radio AM sine", .work = 3});
  cases.push_back({.name = "work 3 radio PM triangle", .work = 3, .modulation = 2, .shape = 2});
  cases.push_back({.name = "work 3 radio FM sawtooth", .work = 3, .modulation = 3, .shape = 3});
  cases.push_back({.name = "work 4 video AM rectangle", .work = 4, .type = 1, .shape = 1});
  for (int step : {1, 15})
    for (int kind = 0; kind < 8; ++kind)
      cases.push_back(
          {.name = "work 5 kind " + std::to_string(41 + kind) + " k=" + std::to_string(step),
           .work = 5,
           .kind = kind,
           .step = step});
  return cases;
}

bool Near(const QImage& image, int x, int y, QRgb color) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if ((dx || dy) && nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
          image.pixel(nx, ny) == color)
        return true;
    }
  return false;
}

struct Difference {
  int pixels = 0;
  int unexplained = 0;  // not on the edge of a line of the colour one of them painted
  QString first;
};

// A pixel may differ only where one picture has a line's colour and the pixel touches that
// line in both pictures: the edge of a two-pixel curve. The direct path covers the pixels whose
// centres lie within one pixel of the line; QPainter builds the round pen's outline from curve
// segments, and a centre exactly on that outline (a corner of the curve) may fall either way.
Difference Compare(const QImage& direct, const QImage& reference) {
  Difference d;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const QRgb a = direct.pixel(x, y), b = reference.pixel(x, y);
      if (a == b) continue;
      ++d.pixels;
      const bool edge = (Near(direct, x, y, a) && Near(reference, x, y, a)) ||
                        (Near(direct, x, y, b) && Near(reference, x, y, b));
      if (!edge) {
        if (d.unexplained == 0)
          d.first = QStringLiteral("(%1, %2) direct %3 reference %4")
                        .arg(x)
                        .arg(y)
                        .arg(a & 0xFFFFFF, 6, 16, QChar('0'))
                        .arg(b & 0xFFFFFF, 6, 16, QChar('0'));
        ++d.unexplained;
      }
    }
  return d;
}

TEST(DirectDrawingTest, SamePixelsAsQPainter) {
  LabStateGuard guard;
  for (const Case& c : Cases()) {
    const QImage reference = Render(c, QtCanvas::Mode::Reference);
    const QImage direct = Render(c, QtCanvas::Mode::Direct);
    const Difference d = Compare(direct, reference);
    EXPECT_EQ(d.unexplained, 0) << c.name << ": " << d.first.toStdString();
    EXPECT_LE(d.pixels, 2) << c.name << ": more than the odd corner pixel of a curve";
  }
}

// Single lines in every direction, the one-pixel pen and the dotted grid pen, each drawn alone
// through both modes: the same pixels, the ends included.
TEST(DirectDrawingTest, SingleLinesAsQPainter) {
  std::mt19937 random(7);
  int differing = 0;
  for (int i = 0; i < 4000; ++i) {
    const int x1 = random() % 48, y1 = random() % 48;
    int x2 = random() % 48, y2 = random() % 48;
    const bool dotted = i % 4 == 0;
    if (dotted) (i % 8 == 0 ? x2 : y2) = (i % 8 == 0 ? x1 : y1);  // grid lines: rows, columns
    QImage pictures[2];
    for (int mode = 0; mode < 2; ++mode) {
      pictures[mode] = QImage(48, 48, QImage::Format_RGB32);
      pictures[mode].fill(Qt::white);
      QtCanvas canvas(pictures[mode], WindowFont(),
                      mode == 0 ? QtCanvas::Mode::Reference : QtCanvas::Mode::Direct);
      canvas.SetPenStyle(dotted ? PenStyle::Dot : PenStyle::Solid);
      canvas.MoveTo(x1, y1);
      canvas.LineTo(x2, y2);
    }
    if (pictures[0] != pictures[1] && differing++ < 5)
      ADD_FAILURE() << (dotted ? "dotted " : "solid ") << "(" << x1 << ", " << y1 << ") - (" << x2
                    << ", " << y2 << ")";
  }
  EXPECT_EQ(differing, 0);
}

// Polylines with slanted segments, as the curves are drawn: the joints are where the stroker
// adds and drops pixels. Random zigzags in a small box (sharp turns, reversals, repeated
// points) and long curve-like runs (one column at a time, with jumps and flat stretches).
TEST(DirectDrawingTest, PolylinesAsQPainter) {
  constexpr int kSize = 64;
  std::mt19937 random(11);
  int differing = 0;
  for (int i = 0; i < 6000; ++i) {
    std::vector<QPoint> points;
    if (i % 2 == 0) {
      const int n = 2 + static_cast<int>(random() % 12);
      for (int k = 0; k < n; ++k)
        points.emplace_back(static_cast<int>(random() % kSize), static_cast<int>(random() % kSize));
    } else {
      int x = static_cast<int>(random() % 4), y = static_cast<int>(random() % kSize);
      points.emplace_back(x, y);
      while (x < kSize - 3) {
        x += static_cast<int>(random() % 3);
        const int r = static_cast<int>(random() % 10);
        y += r < 2   ? 0
             : r < 8 ? static_cast<int>(random() % 7) - 3
                     : static_cast<int>(random() % 41) - 20;
        y = std::clamp(y, 0, kSize - 1);
        points.emplace_back(x, y);
      }
    }
    QImage pictures[2];
    for (int mode = 0; mode < 2; ++mode) {
      pictures[mode] = QImage(kSize, kSize, QImage::Format_RGB32);
      pictures[mode].fill(Qt::white);
      QtCanvas canvas(pictures[mode], WindowFont(),
                      mode == 0 ? QtCanvas::Mode::Reference : QtCanvas::Mode::Direct);
      canvas.MoveTo(points[0].x(), points[0].y());
      for (size_t k = 1; k < points.size(); ++k) canvas.LineTo(points[k].x(), points[k].y());
    }
    if (pictures[0] != pictures[1] && differing++ < 5) {
      std::ostringstream text;
      for (const QPoint& p : points) text << '(' << p.x() << ", " << p.y() << ") ";
      ADD_FAILURE() << "polyline " << text.str();
    }
  }
  EXPECT_EQ(differing, 0);
}

// One random drawing operation of the kinds the displays use, within a width x height image:
// a fill of the whole client or part of it, an outlined box, a run of column strokes, a spectral
// line with its dot, a text or a slanted polyline, in random colours. pick(n) gives 0 … n - 1.
template <typename Pick>
void RandomOperation(Canvas& canvas, Pick& pick, int width, int height) {
  static const Rgb kColours[] = {clRed, clBlue, clGreen, clBtnFace, clWhite};
  canvas.SetPenColor(kColours[pick(3)]);
  canvas.SetBrushColor(kColours[pick(5)]);
  const int x = pick(width), y = pick(height);
  switch (pick(8)) {
    case 0:
      canvas.ClearClient();
      break;
    case 1:
      canvas.FillRect(x, y, x + pick(width), y + pick(height));
      break;
    case 2:
      canvas.Rectangle(x, y, x + pick(40), y + pick(40));
      break;
    case 3:
    case 4: {  // a run of columns, as a product is shaded
      const int n = 1 + pick(60);
      for (int c = 0; c < n; ++c) {
        canvas.MoveTo(x + c, y);
        canvas.LineTo(x + c, pick(height));
      }
      break;
    }
    case 5:
      DrawSpectralLine(canvas, x, y, pick(height));
      break;
    case 6:
      canvas.TextOut(x - 20, y - 5, QStringLiteral("a%1 = 0,5").arg(pick(16)));
      break;
    default:
      canvas.MoveTo(x, y);
      canvas.LineTo(pick(width), pick(height));
      canvas.LineTo(pick(width), pick(height));
      break;
  }
}

// What the image canvas holds back, the background of a whole-client fill and runs of column
// strokes, must come out in the order of the calls: random sequences of fills (of the whole
// client or part of it), outlined boxes, column strokes in two colours, spectral lines with
// their dots, texts and slanted lines, over and under each other.
TEST(DirectDrawingTest, MixedSequencesAsQPainter) {
  constexpr int kW = 160, kH = 120;
  std::mt19937 random(23);
  int differing = 0;
  for (int i = 0; i < 400; ++i) {
    const unsigned seed = random();
    QImage pictures[2];
    for (int mode = 0; mode < 2; ++mode) {
      std::mt19937 ops(seed);
      const auto pick = [&ops](int n) { return static_cast<int>(ops() % n); };
      pictures[mode] = QImage(kW, kH, QImage::Format_RGB32);
      pictures[mode].fill(Qt::black);
      QtCanvas canvas(pictures[mode], WindowFont(),
                      mode == 0 ? QtCanvas::Mode::Reference : QtCanvas::Mode::Direct);
      const int count = 5 + pick(40);
      for (int k = 0; k < count; ++k) RandomOperation(canvas, pick, kW, kH);
    }
    if (pictures[0] != pictures[1] && differing++ < 5) ADD_FAILURE() << "sequence " << seed;
  }
  EXPECT_EQ(differing, 0);
}

// The window's surface is kept from one drawing to the next, with what its tiles are known to
// hold: every display drawn over any other (and over itself) gives the picture it gives on a
// fresh image.
TEST(DirectDrawingTest, KeptSurfaceDrawsAsAFreshOne) {
  LabStateGuard guard;
  std::vector<Case> cases = Cases();
  cases.push_back({.name = "work 1 synthesis step 0", .work = 1, .kind = 0, .synthesisStep = 0});
  cases.push_back({.name = "work 1 synthesis step 13", .work = 1, .kind = 2, .synthesisStep = 13});
  std::mt19937 random(5);
  std::vector<Case> order = cases;
  for (int round = 0; round < 2; ++round) {
    std::shuffle(cases.begin(), cases.end(), random);
    order.insert(order.end(), cases.begin(), cases.end());
    order.push_back(cases.back());  // the same picture twice in a row
  }
  QImage kept(kWidth, kHeight, QImage::Format_RGB32);
  kept.fill(Qt::black);
  KeptTiles tiles;
  for (const Case& c : order) {
    Draw(c, kept, QtCanvas::Mode::Direct, &tiles);
    EXPECT_TRUE(kept == Render(c, QtCanvas::Mode::Direct)) << c.name;
  }
}

// The same over random drawing: sequences drawn one after another into one image through
// canvases given its kept tiles leave the pixels that canvases without them leave.
TEST(DirectDrawingTest, KeptTilesChangeNoPixel) {
  constexpr int kW = 480, kH = 320;  // a whole clear is a large fill, held back
  std::mt19937 random(31);
  QImage pictures[2] = {QImage(kW, kH, QImage::Format_RGB32), QImage(kW, kH, QImage::Format_RGB32)};
  for (QImage& p : pictures) p.fill(Qt::black);
  KeptTiles tiles;
  for (int sequence = 0; sequence < 300; ++sequence) {
    const unsigned seed = random();
    for (int withTiles = 0; withTiles < 2; ++withTiles) {
      std::mt19937 ops(seed);
      const auto pick = [&ops](int n) { return static_cast<int>(ops() % n); };
      QtCanvas canvas(pictures[withTiles], WindowFont());
      if (withTiles) canvas.KeepTiles(tiles);
      const int count = 1 + pick(12);
      for (int k = 0; k < count; ++k) {
        canvas.SetPenWidth(1 + pick(2));  // the two-pixel curve pen too
        RandomOperation(canvas, pick, kW, kH);
      }
    }
    ASSERT_TRUE(pictures[0] == pictures[1]) << "sequence " << sequence << " seed " << seed;
  }
}

// ---------------------------------------------------------------------------------------------
// At the other device pixel ratios a window gets (2 and the fractional 1.25, 1.5, 1.75) the image
// holds device pixels. Direct drawing and QPainter place every fill, line, dash and text on the
// same device pixels; they may differ only in how much of a device pixel an antialiased edge
// covers: the rim of a slanted or round line (QPainter works out the covered area of the pen's
// outline, direct drawing the distance of the pixel's centre from the line), the corner of a
// turn of the one-pixel pen (a bevel join there, none here), and the rounding of a blend
// where an edge cuts a pixel (a text's box, a fill at a fractional ratio). So a pixel may differ
// only where at least one of the two pictures holds a blend there, no colour the displays draw
// with (a line or fill on other pixels would differ in drawing colours), and the differences
// stay within the rims: a bounded share of the picture.

constexpr int kRatioWidth = 960, kRatioHeight = 540;

QImage RenderAt(const Case& c, qreal ratio, QtCanvas::Mode mode, KeptTiles* kept = nullptr,
                QImage* over = nullptr) {
  Prepare(c);
  ApplyLayout(labState, kRatioWidth, kRatioHeight);
  QImage fresh(QSize(kRatioWidth, kRatioHeight) * ratio, QImage::Format_RGB32);
  fresh.setDevicePixelRatio(ratio);
  fresh.fill(Qt::black);
  QImage& image = over ? *over : fresh;
  {
    QtCanvas canvas(image, WindowFont(), mode);
    if (kept) canvas.KeepTiles(*kept);
    DrawWork(canvas, c);
  }
  return image;
}

// The colours the displays draw with: a pixel of one of them is wholly covered.
bool Pure(QRgb c) {
  static const Rgb kDrawn[] = {clBtnFace, clWhite, clBlack, clSilver,
                               clRed,     clBlue,  clGreen, MakeRgb(248, 245, 247)};
  for (const Rgb d : kDrawn)
    if ((c & 0xFFFFFF) == d) return true;
  return false;
}

struct RatioDifference {
  int pixels = 0;    // differing by more than the rounding of a blend (2 levels)
  int pure = 0;      // of them, a drawing colour in both pictures
  double moved = 0;  // the sum of the differences, in whole pixels of full contrast
  QString first;     // the first pure one
};

RatioDifference CompareAtRatio(const QImage& direct, const QImage& reference) {
  RatioDifference d;
  for (int y = 0; y < direct.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(direct.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
    for (int x = 0; x < direct.width(); ++x) {
      if (a[x] == b[x]) continue;
      const int levels =
          std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
      d.moved += levels / 255.0;
      if (levels <= 2) continue;
      ++d.pixels;
      if (Pure(a[x]) && Pure(b[x]) && d.pure++ == 0)
        d.first = QStringLiteral("(%1, %2) direct %3 reference %4")
                      .arg(x)
                      .arg(y)
                      .arg(a[x] & 0xFFFFFF, 6, 16, QChar('0'))
                      .arg(b[x] & 0xFFFFFF, 6, 16, QChar('0'));
    }
  }
  return d;
}

std::vector<Case> RatioCases() {
  return {{.name = "work 1 kind 11", .work = 1, .kind = 0},
          {.name = "work 1 synthesis step 7", .work = 1, .kind = 1, .synthesisStep = 7},
          {.name = "work 2 kind 22", .work = 2, .kind = 1},
          {.name = "work 2 kind 24", .work = 2, .kind = 3},
          {.name = "work 3 radio FM sawtooth", .work = 3, .modulation = 3, .shape = 3},
          {.name = "work 4 video AM rectangle", .work = 4, .type = 1, .shape = 1},
          {.name = "work 5 kind 41 k=15", .work = 5, .kind = 0, .step = 15},
          {.name = "work 5 kind 45 k=1", .work = 5, .kind = 4, .step = 1}};
}

TEST(DirectDrawingTest, SamePictureAsQPainterAtEveryRatio) {
  LabStateGuard guard;
  for (const qreal ratio : {2.0, 1.25, 1.5, 1.75})
    for (const Case& c : RatioCases()) {
      const QImage reference = RenderAt(c, ratio, QtCanvas::Mode::Reference);
      const QImage direct = RenderAt(c, ratio, QtCanvas::Mode::Direct);
      const RatioDifference d = CompareAtRatio(direct, reference);
      const std::string name = c.name + " at ratio " + std::to_string(ratio);
      EXPECT_EQ(d.pure, 0) << name << ": " << d.first.toStdString();
      const double area = double(direct.width()) * direct.height();
      // The rims are a small part of the picture (measured: up to 1.5 % of its pixels beyond
      // rounding, their differences adding up to 0.13 % of it, in work 5 at k = 15).
      EXPECT_LT(d.pixels, area / 50) << name;
      EXPECT_LT(d.moved, area / 500) << name;
    }
}

// The kept surface at a ratio: every display drawn over others gives the picture of a fresh
// image, pixel for pixel.
TEST(DirectDrawingTest, KeptSurfaceAtEveryRatioDrawsAsAFreshOne) {
  LabStateGuard guard;
  std::vector<Case> order = RatioCases();
  std::mt19937 random(9);
  std::vector<Case> shuffled = order;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  order.insert(order.end(), shuffled.begin(), shuffled.end());
  order.push_back(order.back());
  for (const qreal ratio : {2.0, 1.25}) {
    QImage kept(QSize(kRatioWidth, kRatioHeight) * ratio, QImage::Format_RGB32);
    kept.setDevicePixelRatio(ratio);
    kept.fill(Qt::black);
    KeptTiles tiles;
    for (const Case& c : order) {
      RenderAt(c, ratio, QtCanvas::Mode::Direct, &tiles, &kept);
      EXPECT_TRUE(kept == RenderAt(c, ratio, QtCanvas::Mode::Direct))
          << c.name << " at ratio " << ratio;
    }
  }
}

// A white picture of the logical size at the ratio.
QImage WhitePicture(int width, int height, qreal ratio) {
  QImage image(QSize(width, height) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

// Column strokes held back and written by groups give, at every ratio, the pixels they give
// stroke by stroke: runs to the right and to the left, strokes again on the same column, far
// apart in one run or beyond the image's edges, over a background with blends on it. Long runs
// (hundreds of strokes) are grouped in parts and written in bands with the helper threads off a
// whole ratio: the same pixels again, and as without the helpers.
TEST(DirectDrawingTest, HeldColumnStrokesAtEveryRatioAsOneByOne) {
  constexpr int kW = 300, kH = 200;
  static const Rgb kColours[] = {clRed, clBlue, clGreen};
  std::mt19937 random(41);
  for (const qreal ratio : {1.25, 1.5, 1.75, 2.0, 2.5})
    for (int sequence = 0; sequence < 70; ++sequence) {
      const unsigned seed = random();
      const bool many = sequence >= 60;
      QImage pictures[3];
      for (int held = 0; held < (many ? 3 : 2); ++held) {
        std::mt19937 ops(seed);
        const auto pick = [&ops](int n) { return static_cast<int>(ops() % n); };
        pictures[held] = WhitePicture(kW, kH, ratio);
        TextCache texts;
        RasterTricks tricks;
        tricks.heldColumns = held >= 1;
        tricks.sharedRows = held != 2;
        QtCanvas canvas(pictures[held], WindowFont(), texts, tricks);
        canvas.MoveTo(0, pick(kH));  // a slanted line under the strokes: blends to blend over
        canvas.LineTo(kW, pick(kH));
        for (int run = 0, runs = 1 + pick(6); run < runs; ++run) {
          canvas.SetPenColor(kColours[pick(3)]);
          int x = pick(kW + 20) - 10;
          const int direction = pick(3) - 1, n = many ? 300 + pick(500) : 1 + pick(120);
          for (int c = 0; c < n; ++c) {
            const int top = pick(kH + 20) - 10;
            int bottom = pick(kH + 20) - 10;
            if (bottom == top) ++bottom;
            canvas.MoveTo(x, top);
            canvas.LineTo(x, bottom);
            x += pick(12) == 0 ? pick(400) - 200 : direction;  // now and then far off
          }
        }
      }
      ASSERT_TRUE(pictures[0] == pictures[1]) << "ratio " << ratio << " seed " << seed;
      if (many) {
        ASSERT_TRUE(pictures[0] == pictures[2]) << "ratio " << ratio << " seed " << seed;
      }
    }
}


// A few lines whose parts along a row or column are written as rectangles (whole ones at an
// even ratio, the middles of long ones elsewhere) give the pixels of the same polyline worked
// out whole by its coverage: arrows, outlines and zigzags, the pen's square ends at the first
// and last points only.
TEST(DirectDrawingTest, FewUprightLinesAsOnePolyline) {
  constexpr int kW = 120, kH = 90;
  const std::vector<std::vector<QPoint>> shapes = {
      {{10, 40}, {100, 40}, {90, 37}},                      // an axis and half its arrow
      {{60, 80}, {60, 10}, {57, 20}},                       // upwards
      {{5, 5}, {110, 5}, {110, 80}, {5, 80}, {5, 5}},       // a closed outline
      {{20, 20}, {40, 30}, {40, 60}, {70, 50}, {70, 20}},   // slanted between upright
      {{100, 70}, {30, 70}, {35, 60}, {50, 62}, {50, 20}},  // leftwards, two slanted in a row
      {{0, 0}, {kW, kH}, {kW, 30}},                          // out of the image
      {{30, 30}, {31, 30}, {31, 31}, {30, 31}},             // lines a pixel long
      {{10, 60}, {110, 60}, {100, 57}, {100, 63}},          // an arrow's head back over it
      {{15, 10}, {15, 85}, {16, 10}, {16, 85}},             // side by side, a pixel apart
  };
  for (const qreal ratio : {2.0, 4.0, 1.25, 1.5, 1.75, 3.0})
    for (size_t shape = 0; shape < shapes.size(); ++shape) {
      QImage pictures[2];
      for (int upright = 0; upright < 2; ++upright) {
        pictures[upright] = WhitePicture(kW, kH, ratio);
        TextCache texts;
        RasterTricks tricks;
        tricks.uprightLines = upright == 1;
        QtCanvas canvas(pictures[upright], WindowFont(), texts, tricks);
        canvas.MoveTo(0, 45);  // a line under them: blends to blend over
        canvas.LineTo(kW, 50);
        canvas.SetPenColor(clBlue);
        canvas.MoveTo(shapes[shape][0].x(), shapes[shape][0].y());
        for (size_t i = 1; i < shapes[shape].size(); ++i)
          canvas.LineTo(shapes[shape][i].x(), shapes[shape][i].y());
      }
      EXPECT_TRUE(pictures[0] == pictures[1]) << "shape " << shape << " at ratio " << ratio;
    }
}

// A line of no length with the thin pen: the painter draws nothing for it, so neither does the
// image canvas, between held column strokes or anywhere else.
TEST(DirectDrawingTest, LinesOfNoLengthDrawNothing) {
  constexpr int kW = 80, kH = 60;
  for (const qreal ratio : {1.25, 1.5, 2.0, 3.0})
    for (const QtCanvas::Mode mode : {QtCanvas::Mode::Direct, QtCanvas::Mode::Reference}) {
      QImage pictures[2];
      for (int dots = 0; dots < 2; ++dots) {
        pictures[dots] = WhitePicture(kW, kH, ratio);
        QtCanvas canvas(pictures[dots], WindowFont(), mode);
        canvas.SetPenColor(clGreen);
        for (int x = 10; x < 70; ++x) {
          const int y = 30 - (x * 7) % 23 + 11;  // above and below the axis at 30, and on it
          canvas.MoveTo(x, 30);
          if (y != 30 || dots) canvas.LineTo(x, y);
          if (dots && x % 9 == 0) canvas.LineTo(x, y);  // again where the stroke ended
        }
        canvas.SetPenWidth(0);
        if (dots) {
          canvas.MoveTo(5, 5);
          canvas.LineTo(5, 5);
        }
      }
      EXPECT_TRUE(pictures[0] == pictures[1])
          << "ratio " << ratio << (mode == QtCanvas::Mode::Direct ? " direct" : " reference");
    }
}

}  // namespace
