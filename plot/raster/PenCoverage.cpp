#include "plot/raster/PenCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

struct Store {
  std::vector<uint8_t> cover;
  std::vector<int> latest;
  std::vector<PenCoverage::Stretch> stretches;
  std::vector<int> bounds;
};
thread_local Store store;

// Coverage is handed on this many columns at a time (as wide as the canvas's tiles, so that a
// stretch handed on marks each of them once).
constexpr int kBand = 32;

// A bound worked out for a whole row is trusted to within this (device pixels): a pixel wholly
// covered lies at least this far inside the pen, one left out for lying outside covers at most
// this much of the pixel (less than a level of 255), and the pixels between are worked out one
// by one.
constexpr double kHair = 1e-6;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The first whole number from v on, the last up to v, within lo … hi.
int CeilWithin(double v, int lo, int hi) {
  v = std::clamp(v, static_cast<double>(lo), static_cast<double>(hi));
  const int i = static_cast<int>(v);
  return i + (i < v);
}
int FloorWithin(double v, int lo, int hi) {
  v = std::clamp(v, static_cast<double>(lo), static_cast<double>(hi));
  const int i = static_cast<int>(v);
  return i - (i > v);
}

// A pixel's coverage is raised to c (a part of the pixel, 0 … 1 and beyond).
void Raise(uint8_t& held, double c) {
  if (c <= 0) return;
  const auto a = static_cast<uint8_t>(std::min(c, 1.0) * 255 + 0.5);
  if (a > held) held = a;
}

// The rows of one segment from a to b (unit direction u): on each, the pixels whose centres lie
// within a band across the line (|aside| below a width) and within a stretch along it, where
// aside = cx uy - cy ux and along = cx ux + cy uy for the centre's offset (cx, cy) from a. Each
// condition is a stretch of the row, worked out once per segment up to a shift per row.
class SegmentRows {
 public:
  struct Band {
    double across;            // |aside| <= across
    double alongLo, alongHi;  // alongLo <= along <= alongHi
  };

  SegmentRows(double ax, double ay, double ux, double uy, Band reach, Band whole)
      : ay_(ay), ux_(ux), uy_(uy), shift_(ax - 0.5) {
    // Across: cx in cy ux / uy ± across / |uy| (every cx on a row along the line).
    if (uy != 0) {
      acrossSlope_ = ux / uy;
      reach_.across = reach.across / std::abs(uy);
      whole_.across = whole.across / std::abs(uy);
    }
    // Along: cx in (alongLo - cy uy) / ux … (alongHi - cy uy) / ux (the whole row or none on a
    // column).
    if (ux != 0) {
      alongSlope_ = -uy / ux;
      Sorted(reach, reach_);
      Sorted(whole, whole_);
    }
    reachBand_ = reach;
    wholeBand_ = whole;
  }

  // Row y's pixels from … to, within the image's width, of which wholeFrom … wholeTo lie in the
  // whole band (none when wholeFrom > wholeTo); false when the reach holds none.
  bool Row(int y, int width, int& from, int& to, int& wholeFrom, int& wholeTo) const {
    const double cy = y + 0.5 - ay_;
    double lo = -kInfinity, hi = kInfinity, wholeLo = -kInfinity, wholeHi = kInfinity;
    if (uy_ != 0) {
      const double middle = cy * acrossSlope_;
      lo = middle - reach_.across;
      hi = middle + reach_.across;
      wholeLo = middle - whole_.across;
      wholeHi = middle + whole_.across;
    } else {
      const double aside = std::abs(cy * ux_);
      if (aside > reachBand_.across) return false;
      if (aside > wholeBand_.across) wholeLo = kInfinity;
    }
    if (ux_ != 0) {
      const double middle = cy * alongSlope_;
      lo = std::max(lo, middle + reach_.alongLo);
      hi = std::min(hi, middle + reach_.alongHi);
      wholeLo = std::max(wholeLo, middle + whole_.alongLo);
      wholeHi = std::min(wholeHi, middle + whole_.alongHi);
    } else {
      const double along = cy * uy_;
      if (along < reachBand_.alongLo || along > reachBand_.alongHi) return false;
      if (along < wholeBand_.alongLo || along > wholeBand_.alongHi) wholeLo = kInfinity;
    }
    if (lo > hi) return false;
    from = CeilWithin(lo + shift_, 0, width);
    to = FloorWithin(hi + shift_, -1, width - 1);
    if (from > to) return false;
    wholeFrom = to + 1;
    wholeTo = to;
    if (wholeLo <= wholeHi) {
      wholeFrom = CeilWithin(wholeLo + shift_, from, to + 1);
      wholeTo = FloorWithin(wholeHi + shift_, from - 1, to);
    }
    return true;
  }

 private:
  // The band's stretch along, as offsets cx from the row's middle (empty kept empty).
  void Sorted(const Band& band, Band& out) const {
    if (band.alongLo > band.alongHi) {
      out.alongLo = kInfinity;
      out.alongHi = -kInfinity;
      return;
    }
    const double p = band.alongLo / ux_, q = band.alongHi / ux_;
    out.alongLo = std::min(p, q);
    out.alongHi = std::max(p, q);
  }

  double ay_, ux_, uy_, shift_;
  double acrossSlope_ = 0, alongSlope_ = 0;
  Band reach_{}, whole_{};          // as offsets cx (across: half the band's width on a row)
  Band reachBand_{}, wholeBand_{};  // as given
};

// Writes the coverage of one row of a segment: the whole band at once, the pixels between its
// edges and the reach's one by one (edge(x)).
template <typename Edge>
void CoverRow(uint8_t* row, int from, int to, int wholeFrom, int wholeTo, Edge edge) {
  if (wholeFrom > wholeTo) {
    for (int x = from; x <= to; ++x) edge(x);
    return;
  }
  for (int x = from; x < wholeFrom; ++x) edge(x);
  std::memset(row + wholeFrom, 255, static_cast<size_t>(wholeTo - wholeFrom + 1));
  for (int x = wholeTo + 1; x <= to; ++x) edge(x);
}

}  // namespace

PenCoverage::PenCoverage(int width, int height) : width_(width), height_(height) {
  Store& s = store;
  const size_t pixels = static_cast<size_t>(width) * height;
  if (s.cover.size() < pixels) s.cover.resize(pixels, 0);
  if (s.latest.size() < static_cast<size_t>(height)) s.latest.resize(height, -1);
  cover_ = s.cover.data();
  latest_ = s.latest.data();
  stretches_ = &s.stretches;
  bounds_ = &s.bounds;
}

PenCoverage::~PenCoverage() {  // what a writer's exception left
  for (const Stretch& s : *stretches_) {
    std::memset(Row(s.y) + s.x0, 0, static_cast<size_t>(s.x1 - s.x0 + 1));
    latest_[s.y] = -1;
  }
  stretches_->clear();
}

// Consecutive segments cover neighbouring stretches of a row: they are merged into one.
inline uint8_t* PenCoverage::Note(int y, int x0, int x1) {
  ++notes_;
  int& latest = latest_[y];
  if (latest >= 0) {
    Stretch& s = (*stretches_)[latest];
    if (s.x0 <= x1 + 1 && x0 <= s.x1 + 1) {
      s.x0 = std::min(s.x0, x0);
      s.x1 = std::max(s.x1, x1);
      return Row(y);
    }
  }
  latest = static_cast<int>(stretches_->size());
  stretches_->push_back({y, x0, x1});
  return Row(y);
}

// Per point, the band of columns left of which no part of the line from that point on covers a
// pixel: the pen reaches less than 2 half + 2 pixels across from a point (the corner of a square
// end, half a pixel of blending and the pixel's own width).
void PenCoverage::Begin(const QPolygonF& centres, double half) {
  const int n = static_cast<int>(centres.size());
  std::vector<int>& bounds = *bounds_;
  bounds.resize(n);
  const double reach = 2 * half + 2;
  double least = kInfinity;
  for (int i = n - 1; i >= 0; --i) {
    least = std::min(least, centres[i].x());
    const double column = std::clamp(std::floor(least - reach), 0.0, static_cast<double>(width_));
    bounds[i] = static_cast<int>(column) / kBand * kBand;
  }
  drained_ = 0;
  notes_ = 0;
  survived_ = 0;
}

// Hands on what lies left of every part still to come, once a band more is final and as many
// stretches were noted since the last time as it kept (so that a stretch kept again and again
// costs no more than the noting).
void PenCoverage::Final(int point, Write write) {
  const int limit = (*bounds_)[point];
  if (limit > drained_ && notes_ >= survived_) Drain(limit, write);
}

void PenCoverage::Drain(int limit, Write write) {
  std::vector<Stretch>& stretches = *stretches_;
  const int n = static_cast<int>(stretches.size());
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    Stretch s = stretches[i];
    if (s.x0 < limit) {
      uint8_t* row = Row(s.y);
      const int x1 = std::min(s.x1, limit - 1);
      write(s.y, s.x0, x1, static_cast<const uint8_t*>(row));
      std::memset(row + s.x0, 0, static_cast<size_t>(x1 - s.x0 + 1));
      if (x1 == s.x1) {
        if (latest_[s.y] == i) latest_[s.y] = -1;
        continue;
      }
      s.x0 = limit;
    }
    if (latest_[s.y] == i) latest_[s.y] = kept;  // the latest on its row has the largest index
    stretches[kept++] = s;
  }
  stretches.resize(kept);
  drained_ = limit;
  notes_ = 0;
  survived_ = kept;
}

// Beside each segment a pixel is covered by the distance of its centre from the segment's line
// (`aside`), where the centre falls between the normals at the segment's ends (`along` within
// its length); beyond both segments meeting at a point, by its distance from the point. Those
// are the one or two parts of the line a centre can be nearest to.
void PenCoverage::Round(const QPolygonF& centres, double half, Write write) {
  const int n = static_cast<int>(centres.size());
  Begin(centres, half);
  // Centres farther than half a pixel outside the pen's edge are not covered, those farther than
  // half a pixel inside it wholly.
  const double outer = half + 0.5, outer2 = outer * outer;
  const double inner = half > 0.5 ? half - 0.5 : 0, inner2 = inner * inner;
  const auto rows = [this](double lo, double hi) {
    return std::pair{std::max(static_cast<int>(std::floor(lo - 0.5)), 0),
                     std::min(static_cast<int>(std::ceil(hi - 0.5)), height_ - 1)};
  };
  // Around a point, where the centre lies beyond the segment before it (direction in) and before
  // the one after it (out), with a little overlap: a centre worked out twice takes the larger
  // coverage. On a row that is the chord of the pen's circle between the two segments' normals.
  const auto joint = [&](QPointF v, double inX, double inY, double outX, double outY) {
    constexpr double kSlack = 1e-9;
    constexpr double kSteep = 1e-3;  // a normal nearly along the row bounds no part of it
    const double vx = v.x(), vy = v.y();
    const auto [y0, y1] = rows(vy - outer, vy + outer);
    for (int y = y0; y <= y1; ++y) {
      const double ey = y + 0.5 - vy;
      if (ey * ey >= outer2) continue;
      const double chord = std::sqrt(outer2 - ey * ey);
      double lo = -chord, hi = chord;  // offsets ex = x + 0.5 - vx
      if (inX > kSteep) lo = std::max(lo, (-kSlack - ey * inY) / inX);
      if (inX < -kSteep) hi = std::min(hi, (-kSlack - ey * inY) / inX);
      if (outX > kSteep) hi = std::min(hi, (kSlack - ey * outY) / outX);
      if (outX < -kSteep) lo = std::max(lo, (kSlack - ey * outY) / outX);
      if (lo > hi + kHair) continue;
      const int from = CeilWithin(lo + vx - 0.5 - kHair, 0, width_);
      const int to = FloorWithin(hi + vx - 0.5 + kHair, -1, width_ - 1);
      if (from > to) continue;
      uint8_t* row = Note(y, from, to);
      for (int x = from; x <= to; ++x) {
        const double ex = x + 0.5 - vx;
        if (ex * inX + ey * inY < -kSlack || ex * outX + ey * outY > kSlack) continue;
        const double d2 = ex * ex + ey * ey;
        if (d2 >= outer2) continue;
        Raise(row[x], d2 <= inner2 ? 1.0 : outer - std::sqrt(d2));
      }
    }
  };
  double inX = 0, inY = 0;  // the direction of the segment before point i - 1
  for (int i = 1; i < n; ++i) {
    const double ax = centres[i - 1].x(), ay = centres[i - 1].y();
    const double bx = centres[i].x(), by = centres[i].y();
    const double dx = bx - ax, dy = by - ay, length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length, uy = dy / length;
    const SegmentRows segment(ax, ay, ux, uy, {outer - kHair, -kHair, length + kHair},
                              {inner - kHair, kHair, length - kHair});
    const auto [y0, y1] = rows(std::min(ay, by) - outer, std::max(ay, by) + outer);
    for (int y = y0; y <= y1; ++y) {
      int from, to, wholeFrom, wholeTo;
      if (!segment.Row(y, width_, from, to, wholeFrom, wholeTo)) continue;
      uint8_t* row = Note(y, from, to);
      const double cy = y + 0.5 - ay;
      CoverRow(row, from, to, wholeFrom, wholeTo, [&](int x) {
        const double cx = x + 0.5 - ax;
        const double along = cx * ux + cy * uy;
        if (along < 0 || along > length) return;
        const double aside = std::abs(cx * uy - cy * ux);
        if (aside >= outer) return;
        Raise(row[x], aside * aside <= inner2 ? 1.0 : outer - aside);
      });
    }
    const double l = std::hypot(dx, dy), outX = dx / l, outY = dy / l;
    joint(centres[i - 1], inX, inY, outX, outY);
    inX = outX;
    inY = outY;
    Final(i, write);
  }
  if (n > 0) joint(centres[n - 1], inX, inY, 0, 0);
  Drain(width_, write);
}

// Each segment's rectangle, reaching half the pen's width beyond the ends of the polyline (its
// square caps): a pixel is covered by how far its centre lies inside the rectangle across the
// line times how far along it, each with a pixel's blending across the edge.
void PenCoverage::Square(const QPolygonF& centres, double half, Write write) {
  const int n = static_cast<int>(centres.size());
  Begin(centres, half);
  for (int i = 1; i < n; ++i) {
    const double ax = centres[i - 1].x(), ay = centres[i - 1].y();
    const double bx = centres[i].x(), by = centres[i].y();
    const double dx = bx - ax, dy = by - ay, length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length, uy = dy / length;
    const double start = i == 1 ? -half : 0;
    const double end = length + (i == n - 1 ? half : 0);
    const int y0 = std::max(static_cast<int>(std::floor(std::min(ay, by) - half - 1)), 0);
    const int y1 = std::min(static_cast<int>(std::ceil(std::max(ay, by) + half + 1)), height_ - 1);
    if (ux != 0 || !UprightSquare(ax, ay, uy, start, end, half, y0, y1)) {
      const SegmentRows segment(ax, ay, ux, uy,
                                {half + 0.5 - kHair, start - 0.5 + kHair, end + 0.5 - kHair},
                                {half - 0.5 - kHair, start + 0.5 + kHair, end - 0.5 - kHair});
      for (int y = y0; y <= y1; ++y) {
        int from, to, wholeFrom, wholeTo;
        if (!segment.Row(y, width_, from, to, wholeFrom, wholeTo)) continue;
        uint8_t* row = Note(y, from, to);
        const double cy = y + 0.5 - ay;
        CoverRow(row, from, to, wholeFrom, wholeTo, [&](int x) {
          const double cx = x + 0.5 - ax;
          const double along = cx * ux + cy * uy, aside = std::abs(cx * uy - cy * ux);
          Raise(row[x], std::clamp(half + 0.5 - aside, 0.0, 1.0) *
                            std::clamp(std::min(along - start, end - along) + 0.5, 0.0, 1.0));
        });
      }
    }
    Final(i, write);
  }
  Drain(width_, write);
}

// A segment of the square pen along a column (ux = 0, uy = ±1) covers the same few pixels on
// every row it reaches, each by how far its column lies across the line times how far its row
// lies along it: the columns are worked out once. False when the pen is too wide for that.
bool PenCoverage::UprightSquare(double ax, double ay, double uy, double start, double end,
                                double half, int y0, int y1) {
  constexpr int kColumns = 8;
  const int from = CeilWithin(ax - half - 1 + kHair, 0, width_);
  const int to = FloorWithin(ax + half - kHair, -1, width_ - 1);
  if (to - from + 1 > kColumns) return false;
  if (from > to) return true;
  double across[kColumns];
  for (int x = from; x <= to; ++x) {
    const double cx = x + 0.5 - ax;
    across[x - from] = std::clamp(half + 0.5 - std::abs(cx * uy), 0.0, 1.0);
  }
  for (int y = y0; y <= y1; ++y) {
    const double along = (y + 0.5 - ay) * uy;
    const double part = std::clamp(std::min(along - start, end - along) + 0.5, 0.0, 1.0);
    if (part <= 0) continue;
    uint8_t* row = Note(y, from, to);
    for (int x = from; x <= to; ++x) Raise(row[x], across[x - from] * part);
  }
  return true;
}
