// The coverage of a pen off ratio 1, worked out row by row, against its definition worked out
// for every pixel of the image from every part of the line: the round pen by the distance of a
// pixel's centre from the polyline, the square pen by the most any segment's rectangle covers it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "plot/raster/PenCoverage.h"

namespace {

// A centre's coverage by its distance d from the round pen's line.
double RoundCover(double d, double half) {
  if (d <= half - 0.5) return 1;
  return std::clamp(half + 0.5 - d, 0.0, 1.0);
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a, ap = p - a;
  const double t = std::clamp(QPointF::dotProduct(ap, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
  const QPointF nearest = a + t * ab;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

double Definition(const QPolygonF& line, double half, bool round, QPointF centre) {
  double best = 0;
  const int n = static_cast<int>(line.size());
  for (int i = 1; i < n; ++i) {
    const QPointF a = line[i - 1], b = line[i];
    if (round) {
      best = std::max(best, RoundCover(DistanceToSegment(centre, a, b), half));
      continue;
    }
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF u = (b - a) / length, c = centre - a;
    const double along = QPointF::dotProduct(c, u), aside = std::abs(c.x() * u.y() - c.y() * u.x());
    const double start = i == 1 ? -half : 0, end = length + (i == n - 1 ? half : 0);
    best = std::max(best, std::clamp(half + 0.5 - aside, 0.0, 1.0) *
                              std::clamp(std::min(along - start, end - along) + 0.5, 0.0, 1.0));
  }
  return best * 255;
}

// The polyline's coverage on a width x height image against the definition: each pixel is read
// once, with its defined coverage to within the rounding of a level, and no pixel the definition
// covers is left out. False, with a failure naming the first wrong pixel, otherwise.
bool AsDefined(const QPolygonF& line, double half, bool round, int width, int height,
               const std::string& what) {
  std::vector<int> reads(static_cast<size_t>(width) * height, 0), level(reads.size(), 0);
  bool inside = true;
  {
    PenCoverage coverage(width, height);
    const auto write = [&](std::span<const PenCoverage::Stretch> stretches) {
      for (const auto& [y, x0, x1, cover] : stretches) {
        inside = inside && y >= 0 && y < height && x0 >= 0 && x1 < width && x0 <= x1;
        if (!inside) return;
        for (int x = x0; x <= x1; ++x)
          if (cover[x]) {
            ++reads[static_cast<size_t>(y) * width + x];
            level[static_cast<size_t>(y) * width + x] = cover[x];
          }
      }
    };
    if (round)
      coverage.Round(line, half, write);
    else
      coverage.Square(line, half, write);
  }
  if (!inside) {
    ADD_FAILURE() << what << ": a stretch outside the image";
    return false;
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t p = static_cast<size_t>(y) * width + x;
      const double defined = Definition(line, half, round, QPointF(x + 0.5, y + 0.5));
      if (reads[p] > 1 || std::abs(level[p] - defined) > 1) {
        ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") read " << reads[p]
                      << " times, level " << level[p] << ", defined " << defined;
        return false;
      }
    }
  return true;
}

std::string Pen(bool round, double ratio) {
  return std::string(round ? "round" : "square") + " pen at ratio " + std::to_string(ratio);
}

// Random polylines on the device pixels of a small image at the ratios a window gets: zigzags
// (sharp turns, reversals, points off the image) and curve-like runs of one point per logical
// column, as the signal traces are drawn.
TEST(PenCoverageTest, EveryPixelAsDefined) {
  constexpr int kLogical = 40;
  std::mt19937 random(3);
  for (const double ratio : {2.0, 1.25, 1.5, 1.75}) {
    const int size = static_cast<int>(std::ceil(kLogical * ratio));
    for (int i = 0; i < 80; ++i) {
      const bool round = i % 2 == 0;
      const double half = (round ? 2 : 1) * ratio / 2;
      QPolygonF line;
      const auto add = [&](int x, int y) {
        const QPointF p((x + 0.5) * ratio, (y + 0.5) * ratio);
        if (line.isEmpty() || line.back() != p) line << p;
      };
      if (i % 4 < 2) {
        const int n = 2 + static_cast<int>(random() % 8);
        for (int k = 0; k < n; ++k)
          add(static_cast<int>(random() % (kLogical + 6)) - 3,
              static_cast<int>(random() % (kLogical + 6)) - 3);
      } else {
        int y = static_cast<int>(random() % kLogical);
        for (int x = 0; x < kLogical; ++x) {
          y = std::clamp(y + static_cast<int>(random() % 7) - 3, 0, kLogical - 1);
          add(x, y);
        }
      }
      if (line.size() < 2) continue;
      ASSERT_TRUE(AsDefined(line, half, round, size, size,
                            Pen(round, ratio) + ", polyline " + std::to_string(i)));
    }
  }
}

// The coverage left of every point still to come is handed on while the line goes on: a line
// that runs past the edge of a band of 32 columns and steps back over itself to just beyond it,
// ending so (a square end, a round end), slid across the columns by quarters of a pixel, so that
// the farthest its later parts reach back over what it covered falls on either side of the edge.
TEST(PenCoverageTest, HandedOnAsTheLineGoes) {
  constexpr int kWidth = 124, kHeight = 24;
  const QPointF steps[] = {{2, 12},  {44, 12.5},  {32, 12}, {76, 12.5},
                           {64, 12}, {108, 12.5}, {96, 12}};
  for (const double ratio : {2.0, 1.25, 1.5, 1.75})
    for (const bool round : {true, false})
      for (int slide = 0; slide < 48; ++slide) {
        QPolygonF line;
        for (const QPointF& p : steps) line << p + QPointF(slide / 4.0, 0);
        ASSERT_TRUE(AsDefined(line, (round ? 2 : 1) * ratio / 2, round, kWidth, kHeight,
                              Pen(round, ratio) + ", slid by " + std::to_string(slide / 4.0)));
      }
}

// Nothing is left over from one polyline for the next, whether its coverage was all handed on or
// its writer gave up at the first stretch: a line across it reads as it does on its own.
TEST(PenCoverageTest, NothingCarriedOver) {
  constexpr int kSize = 40;
  const auto across = [] {
    std::vector<int> level(kSize * kSize, 0);
    PenCoverage coverage(kSize, kSize);
    coverage.Square(QPolygonF{QPointF(20.5, 2.5), QPointF(20.5, 30.5)}, 1,
                    [&level](std::span<const PenCoverage::Stretch> stretches) {
                      for (const auto& [y, x0, x1, cover] : stretches)
                        for (int x = x0; x <= x1; ++x)
                          if (cover[x]) level[y * kSize + x] += cover[x];
                    });
    return level;
  };
  const std::vector<int> alone = across();
  const QPolygonF line = {QPointF(3, 3), QPointF(30, 17), QPointF(5, 28)};
  for (const bool giveUp : {false, true}) {
    try {
      PenCoverage first(kSize, kSize);
      first.Round(line, 2, [giveUp](std::span<const PenCoverage::Stretch>) {
        if (giveUp) throw 1;
      });
    } catch (int) {
    }
    EXPECT_EQ(across(), alone) << (giveUp ? "given up" : "handed on");
  }
}

// The rows of a polyline worked out in bands, as pool threads share a steep curve's rows: every
// band hands on only pixels of its own rows, and together they hand on each pixel once with the
// level it gets when all rows are worked out at once.
TEST(PenCoverageTest, RowsInBandsAsAllAtOnce) {
  constexpr int kLogical = 40;
  std::mt19937 random(11);
  for (const double ratio : {2.0, 1.25, 1.5}) {
    const int size = static_cast<int>(std::ceil(kLogical * ratio));
    for (int i = 0; i < 40; ++i) {
      const bool round = i % 2 == 0;
      const double half = (round ? 2 : 1) * ratio / 2;
      QPolygonF line;
      int y = static_cast<int>(random() % kLogical);
      for (int x = -2; x < kLogical + 2; ++x) {  // steep, beyond the sides at both ends
        const int next = std::clamp(y + static_cast<int>(random() % 25) - 12, -3, kLogical + 2);
        if (next == y && !line.isEmpty()) continue;
        y = next;
        line << QPointF((x + 0.5) * ratio, (y + 0.5) * ratio);
      }
      const auto levels = [&](int top, int bottom, int& reads, bool& within) {
        std::vector<int> level(static_cast<size_t>(size) * size, 0);
        PenCoverage coverage(size, size, top, bottom);
        const auto write = [&](std::span<const PenCoverage::Stretch> stretches) {
          for (const auto& [row, x0, x1, cover] : stretches) {
            within = within && row >= top && row <= bottom && x0 >= 0 && x1 < size;
            for (int x = x0; x <= x1; ++x)
              if (cover[x]) {
                reads += level[static_cast<size_t>(row) * size + x] != 0;
                level[static_cast<size_t>(row) * size + x] = cover[x];
              }
          }
        };
        if (round)
          coverage.Round(line, half, write);
        else
          coverage.Square(line, half, write);
        return level;
      };
      int again = 0;
      bool within = true;
      const std::vector<int> whole = levels(0, size - 1, again, within);
      // Three bands cut at random rows, one of them at times a single row.
      int cut1 = 1 + static_cast<int>(random() % (size - 2));
      int cut2 = i % 3 == 0 ? cut1 + 1 : 1 + static_cast<int>(random() % (size - 2));
      if (cut2 < cut1) std::swap(cut1, cut2);
      std::vector<int> banded(whole.size(), 0);
      const int cuts[] = {0, cut1, cut2, size};
      for (int b = 0; b < 3; ++b) {
        if (cuts[b] >= cuts[b + 1]) continue;
        const std::vector<int> band = levels(cuts[b], cuts[b + 1] - 1, again, within);
        for (size_t p = 0; p < band.size(); ++p) banded[p] = std::max(banded[p], band[p]);
      }
      const std::string what = Pen(round, ratio) + ", polyline " + std::to_string(i);
      EXPECT_TRUE(within) << what << ": a stretch outside its band";
      EXPECT_EQ(again, 0) << what << ": pixels handed on twice";
      ASSERT_TRUE(banded == whole) << what << ", bands cut at rows " << cut1 << " and " << cut2;
    }
  }
}

}  // namespace
