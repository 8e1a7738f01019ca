// The coverage of a pen off ratio 1, worked out row by row, against its definition worked out
// for every pixel of the image from every part of the line: the round pen by the distance of a
// pixel's centre from the polyline, the square pen by the most any segment's rectangle covers it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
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

// Random polylines on the device pixels of a small image at the ratios a window gets: zigzags
// (sharp turns, reversals, points off the image) and curve-like runs of one point per logical
// column, as the signal traces are drawn; each pixel is read once, with its defined coverage to
// within the rounding of a level, and no pixel the definition covers is left out.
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

      std::vector<int> reads(static_cast<size_t>(size) * size, 0), level(reads.size(), 0);
      {
        PenCoverage coverage(size, size);
        if (round)
          coverage.Round(line, half);
        else
          coverage.Square(line, half);
        coverage.Drain([&](int y, int x0, int x1, const uint8_t* cover) {
          ASSERT_TRUE(y >= 0 && y < size && x0 >= 0 && x1 < size && x0 <= x1);
          for (int x = x0; x <= x1; ++x)
            if (cover[x]) {
              ++reads[static_cast<size_t>(y) * size + x];
              level[static_cast<size_t>(y) * size + x] = cover[x];
            }
        });
      }
      int wrong = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const size_t p = static_cast<size_t>(y) * size + x;
          const double defined = Definition(line, half, round, QPointF(x + 0.5, y + 0.5));
          if (reads[p] > 1 || std::abs(level[p] - defined) > 1) {
            if (wrong++ == 0)
              ADD_FAILURE() << (round ? "round" : "square") << " pen at ratio " << ratio
                            << ", polyline " << i << ": pixel (" << x << ", " << y << ") read "
                            << reads[p] << " times, level " << level[p] << ", defined " << defined;
          }
        }
      ASSERT_EQ(wrong, 0);
    }
  }
}

// Nothing is left over from one polyline for the next, drained or not.
TEST(PenCoverageTest, NothingCarriedOver) {
  const QPolygonF line = {QPointF(3, 3), QPointF(30, 17), QPointF(5, 28)};
  {
    PenCoverage undrained(40, 40);
    undrained.Round(line, 2);
  }
  PenCoverage coverage(40, 40);
  coverage.Square(QPolygonF{QPointF(35.5, 2.5), QPointF(35.5, 6.5)}, 1);
  coverage.Drain([](int y, int x0, int x1, const uint8_t* cover) {
    for (int x = x0; x <= x1; ++x) {
      if (cover[x]) {
        EXPECT_TRUE(x >= 34 && x <= 36 && y >= 1 && y <= 7) << x << ", " << y;
      }
    }
  });
}

}  // namespace
