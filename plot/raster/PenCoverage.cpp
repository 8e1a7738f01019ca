#include "plot/raster/PenCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kNone = std::numeric_limits<int>::max();  // a row's first column when it has none

struct Store {
  std::vector<uint8_t> cover;
  std::vector<int> first, last;
  std::vector<int> bounds;
  std::vector<PenCoverage::Stretch> handed, apart;
};
thread_local Store store;

// Coverage is handed on this many columns at a time (as wide as the canvas's tiles, so that a
// stretch handed on marks each of them once).
constexpr int kBand = 32;
// The coverage of a row may be read and written this far beyond its last pixel, a few pixels at
// a time.
constexpr int kSlack = 16;
// A stretch noted this far from what its row holds is held apart: the pixels between would be
// looked through for nothing.
constexpr int kApart = 16;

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

// The level of a pixel covered c (a part of the pixel above 0, and beyond 1).
uint8_t Level(double c) { return static_cast<uint8_t>(std::min(c, 1.0) * 255 + 0.5); }

// A pixel's coverage is raised to c (a part of the pixel, 0 … 1 and beyond).
void Raise(uint8_t& held, double c) {
  if (c <= 0) return;
  const uint8_t a = Level(c);
  if (a > held) held = a;
}

// Eight pixels' coverage, to take the larger of two such at once.
typedef uint8_t Bytes8 __attribute__((vector_size(8)));

// Sets the n bytes from p to v: the few of a row's stretch with a store or two, more by memset.
inline __attribute__((always_inline)) void Fill(uint8_t* p, int n, uint8_t v) {
  if (n > 16) {
    std::memset(p, v, static_cast<size_t>(n));
  } else if (n >= 8) {
    const uint64_t w = 0x0101010101010101u * v;
    std::memcpy(p, &w, 8);
    std::memcpy(p + n - 8, &w, 8);
  } else if (n >= 4) {
    const uint32_t w = 0x01010101u * v;
    std::memcpy(p, &w, 4);
    std::memcpy(p + n - 4, &w, 4);
  } else if (n > 0) {
    p[0] = v;
    p[n - 1] = v;
    p[n / 2] = v;
  }
}

#if defined(__SSE2__)
// Four pixels of a row at once, from pixel x: the distances |cx uy - cy ux| of their centres from
// a segment's line, for the offsets cx = x + 0.5 - ax, worked out as for one pixel at a time.
struct Across4 {
  __m128d ax, uy, cyUx;
  void Distances(int x, __m128d& d01, __m128d& d23) const {
    const __m128d column = _mm_set1_pd(static_cast<double>(x));
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d cx01 = _mm_sub_pd(_mm_add_pd(column, _mm_set_pd(1.5, 0.5)), ax);
    const __m128d cx23 = _mm_sub_pd(_mm_add_pd(column, _mm_set_pd(3.5, 2.5)), ax);
    d01 = _mm_and_pd(_mm_sub_pd(_mm_mul_pd(cx01, uy), cyUx), magnitude);
    d23 = _mm_and_pd(_mm_sub_pd(_mm_mul_pd(cx23, uy), cyUx), magnitude);
  }
};

// The levels of four coverages, lowest byte first, as Level gives each, 0 for one of 0 or less.
inline uint32_t Levels4(__m128d c01, __m128d c23) {
  const __m128d one = _mm_set1_pd(1), full = _mm_set1_pd(255), half = _mm_set1_pd(0.5);
  const __m128i l01 = _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(_mm_min_pd(c01, one), full), half));
  const __m128i l23 = _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(_mm_min_pd(c23, one), full), half));
  __m128i levels = _mm_unpacklo_epi64(l01, l23);
  levels = _mm_packs_epi32(levels, levels);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(levels, levels)));
}

// Raises the coverage of the pixels from p on to the levels, the first `count` of four; the
// store has room for four from any pixel of a row.
inline void Raise4(uint8_t* p, uint32_t levels, int count) {
  if (count < 4) levels &= (1u << (8 * count)) - 1;
  uint32_t held;
  std::memcpy(&held, p, sizeof held);
  held = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_max_epu8(
      _mm_cvtsi32_si128(static_cast<int>(held)), _mm_cvtsi32_si128(static_cast<int>(levels)))));
  std::memcpy(p, &held, sizeof held);
}

// Raises pixels from … to of a row to the coverage cover(d) gives for each one's distance d
// across the segment (Across4), four pixels at a time.
template <typename Cover>
inline void RaiseAcross(uint8_t* row, int from, int to, const Across4& across, Cover cover) {
  for (int x = from; x <= to; x += 4) {
    __m128d d01, d23;
    across.Distances(x, d01, d23);
    Raise4(row + x, Levels4(cover(d01), cover(d23)), to - x + 1);
  }
}

// Four pixels of a row at once, from pixel x: how far their centres lie along a segment from a
// (cx ux + cy uy) and across it (|cx uy - cy ux|), worked out as for one pixel at a time.
struct Offsets4 {
  __m128d ax, ux, uy, cyUx, cyUy;
  void At(int x, __m128d along[2], __m128d aside[2]) const {
    const __m128d column = _mm_set1_pd(static_cast<double>(x));
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d cx[2] = {_mm_sub_pd(_mm_add_pd(column, _mm_set_pd(1.5, 0.5)), ax),
                           _mm_sub_pd(_mm_add_pd(column, _mm_set_pd(3.5, 2.5)), ax)};
    for (int i = 0; i < 2; ++i) {
      along[i] = _mm_add_pd(_mm_mul_pd(cx[i], ux), cyUy);
      aside[i] = _mm_and_pd(_mm_sub_pd(_mm_mul_pd(cx[i], uy), cyUx), magnitude);
    }
  }
};

// Raises pixels from … to of a row to the coverage part(along, aside) gives for each one's
// offsets (Offsets4), four pixels at a time.
template <typename Part>
inline void RaiseAlong(uint8_t* row, int from, int to, const Offsets4& at, Part part) {
  for (int x = from; x <= to; x += 4) {
    __m128d along[2], aside[2];
    at.At(x, along, aside);
    Raise4(row + x, Levels4(part(along[0], aside[0]), part(along[1], aside[1])), to - x + 1);
  }
}

#endif

// A segment's row this short, wholly within its whole band along, is worked out four pixels at a
// time, those wholly inside the pen with the rest.
constexpr int kShortRow = 16;
// Near a segment's ends, where each pixel's part along is worked out too, a row twice as long.
constexpr int kShortEndRow = 32;

// The coverage four pixels get at distances d across a segment, away from its ends: the round
// pen's is 1 within the inner circle's reach and outer - d beyond it, the square pen's reach - d.
struct RoundCover4 {
#if defined(__SSE2__)
  RoundCover4(double outerReach, double innerReach2)
      : outer(_mm_set1_pd(outerReach)), inner2(_mm_set1_pd(innerReach2)) {}
  __m128d operator()(__m128d d) const {
    const __m128d whole = _mm_cmple_pd(_mm_mul_pd(d, d), inner2);
    return _mm_or_pd(_mm_and_pd(whole, _mm_set1_pd(1)), _mm_andnot_pd(whole, _mm_sub_pd(outer, d)));
  }
  __m128d outer, inner2;
#else
  RoundCover4(double, double) {}
#endif
};

struct SquareCover4 {
#if defined(__SSE2__)
  explicit SquareCover4(double penReach) : reach(_mm_set1_pd(penReach)) {}
  __m128d operator()(__m128d d) const { return _mm_sub_pd(reach, d); }
  __m128d reach;
#else
  explicit SquareCover4(double) {}
#endif
};

// Near a segment's ends, the coverage by how far along it the pixels lie too: the round pen's
// where they lie between the normals at its ends (0 … length along), the square pen's by how far
// they lie inside start … end, with a pixel's blending across each edge.
struct RoundPart4 {
#if defined(__SSE2__)
  RoundPart4(double outer, double inner2, double segmentLength)
      : cover(outer, inner2), length(_mm_set1_pd(segmentLength)) {}
  __m128d operator()(__m128d along, __m128d aside) const {
    const __m128d between =
        _mm_and_pd(_mm_cmpge_pd(along, _mm_setzero_pd()), _mm_cmple_pd(along, length));
    return _mm_and_pd(between, cover(aside));
  }
  RoundCover4 cover;
  __m128d length;
#else
  RoundPart4(double, double, double) {}
#endif
};

struct SquarePart4 {
#if defined(__SSE2__)
  SquarePart4(double penReach, double from, double to)
      : reach(_mm_set1_pd(penReach)), start(_mm_set1_pd(from)), end(_mm_set1_pd(to)) {}
  __m128d operator()(__m128d along, __m128d aside) const {
    const __m128d zero = _mm_setzero_pd(), one = _mm_set1_pd(1), half = _mm_set1_pd(0.5);
    const __m128d across = _mm_min_pd(_mm_max_pd(_mm_sub_pd(reach, aside), zero), one);
    const __m128d inside = _mm_min_pd(_mm_sub_pd(along, start), _mm_sub_pd(end, along));
    return _mm_mul_pd(across, _mm_min_pd(_mm_max_pd(_mm_add_pd(inside, half), zero), one));
  }
  __m128d reach, start, end;
#else
  SquarePart4(double, double, double) {}
#endif
};

// The part of one row a segment reaches: pixels from … to, within the image's width, of which
// wholeFrom … wholeTo lie in the whole band (none when wholeFrom > wholeTo). alongWhole: every
// one of them lies within the whole band along the line, which bounds none of them then.
struct RowCut {
  int from, to, wholeFrom, wholeTo;
  bool alongWhole;
};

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

  // Row y's cut; false when the reach holds none of it.
  bool Row(int y, int width, RowCut& cut) const {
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
    double alongLo, alongHi;  // the whole band along
    if (ux_ != 0) {
      const double middle = cy * alongSlope_;
      lo = std::max(lo, middle + reach_.alongLo);
      hi = std::min(hi, middle + reach_.alongHi);
      alongLo = middle + whole_.alongLo;
      alongHi = middle + whole_.alongHi;
      wholeLo = std::max(wholeLo, alongLo);
      wholeHi = std::min(wholeHi, alongHi);
    } else {
      const double along = cy * uy_;
      if (along < reachBand_.alongLo || along > reachBand_.alongHi) return false;
      alongLo = -kInfinity;
      alongHi = kInfinity;
      if (along < wholeBand_.alongLo || along > wholeBand_.alongHi) wholeLo = alongLo = kInfinity;
    }
    if (lo > hi) return false;
    const int from = CeilWithin(lo + shift_, 0, width);
    const int to = FloorWithin(hi + shift_, -1, width - 1);
    if (from > to) return false;
    cut.from = from;
    cut.to = to;
    cut.wholeFrom = to + 1;
    cut.wholeTo = to;
    if (wholeLo <= wholeHi) {
      cut.wholeFrom = CeilWithin(wholeLo + shift_, from, to + 1);
      cut.wholeTo = FloorWithin(wholeHi + shift_, from - 1, to);
    }
    cut.alongWhole = from >= alongLo + shift_ && to <= alongHi + shift_;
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

// The rows of a steep segment (|uy| at least |ux|) on which every pixel its pen reaches lies
// within alongLo … alongHi along it (top … bottom, none when top > bottom), and on each the
// pixels whose centres lie within `across` of the line (|aside| <= across), a stretch that moves
// by ux / uy from one row to the next.
class SteepRows {
 public:
  SteepRows(double ax, double ay, double ux, double uy, double across, double alongLo,
            double alongHi, int y0, int y1, int width)
      : ay_(ay), slope_(ux / uy), shift_(ax - 0.5), across_(across / std::abs(uy)), width_(width) {
    // Along, a row's stretch reaches across_ |ux| to either side of where the line crosses the
    // row's middle, (y + 0.5 - ay) / uy along it.
    const double spread = across_ * std::abs(ux) + kHair;
    const double lo = (alongLo + spread) * uy, hi = (alongHi - spread) * uy;
    if (alongLo + spread > alongHi - spread) return;
    top = std::max(y0, CeilWithin(std::min(lo, hi) + ay - 0.5, y0, y1 + 1));
    bottom = std::min(y1, FloorWithin(std::max(lo, hi) + ay - 0.5, y0 - 1, y1));
  }

  // Row y's pixels from … to, within the image's width; false when there are none.
  bool Row(int y, int& from, int& to) const {
    const double middle = (y + 0.5 - ay_) * slope_ + shift_;
    from = CeilWithin(middle - across_, 0, width_);
    to = FloorWithin(middle + across_, -1, width_ - 1);
    return from <= to;
  }

  int top = 0, bottom = -1;

 private:
  double ay_, slope_, shift_, across_;
  int width_;
};

// Writes the coverage of one row of a segment: the whole band at once, the pixels between its
// edges and the reach's one by one (edge(x)).
template <typename Edge>
void CoverRow(uint8_t* row, const RowCut& cut, Edge edge) {
  if (cut.wholeFrom > cut.wholeTo) {
    for (int x = cut.from; x <= cut.to; ++x) edge(x);
    return;
  }
  for (int x = cut.from; x < cut.wholeFrom; ++x) edge(x);
  Fill(row + cut.wholeFrom, cut.wholeTo - cut.wholeFrom + 1, 255);
  for (int x = cut.wholeTo + 1; x <= cut.to; ++x) edge(x);
}

}  // namespace

PenCoverage::PenCoverage(int width, int height, int top, int bottom)
    : width_(width),
      rowsFrom_(bottom < top ? 0 : std::max(top, 0)),
      rowsTo_(bottom < top ? height - 1 : std::min(bottom, height - 1)) {
  Store& s = store;
  const int rows = std::max(rowsTo_ - rowsFrom_ + 1, 0);  // the store holds these alone
  const size_t pixels = static_cast<size_t>(width) * rows;
  if (s.cover.size() < pixels + kSlack) s.cover.resize(pixels + kSlack, 0);
  if (s.first.size() < static_cast<size_t>(rows)) {
    s.first.resize(rows, kNone);
    s.last.resize(rows, -1);
  }
  cover_ = s.cover.data();
  first_ = s.first.data();
  last_ = s.last.data();
  bounds_ = &s.bounds;
  handed_ = &s.handed;
  apart_ = &s.apart;
}

// Sets a row's stretch handed on back to zero: a short one at the end of its row's eight bytes
// up to it, which hold nothing left of the stretch within its row once what was held apart there
// is handed on.
inline void PenCoverage::Forget(const Stretch& s) {
  uint8_t* row = Row(s.y);
  const int n = s.x1 - s.x0 + 1;
  if (n <= 8 && s.x1 >= 7) {
    std::memset(row + s.x1 - 7, 0, 8);
    return;
  }
  Fill(row + s.x0, n, 0);
}

PenCoverage::~PenCoverage() {  // what a writer's exception left
  for (const Stretch& s : *handed_) Forget(s);
  handed_->clear();
  for (const Stretch& s : *apart_) Fill(Row(s.y) + s.x0, s.x1 - s.x0 + 1, 0);
  apart_->clear();
  for (int y = top_; y <= bottom_; ++y) {
    int& first = first_[y - rowsFrom_];
    int& last = last_[y - rowsFrom_];
    if (first > last) continue;
    std::memset(Row(y) + first, 0, static_cast<size_t>(last - first + 1));
    first = kNone;
    last = -1;
  }
}

// The stretches of a row noted since it was last handed on are held as one, from the first to
// the last column they reach, the pixels between them that nothing covers with them; one that
// lies far from it is held apart, and the row goes on from it.
inline uint8_t* PenCoverage::Note(int y, int x0, int x1) {
  ++notes_;
  int& first = first_[y - rowsFrom_];
  int& last = last_[y - rowsFrom_];
  if (x0 > last + kApart || x1 < first - kApart) {
    if (first <= last) apart_->push_back({y, first, last, nullptr});
    first = x0;
    last = x1;
  } else {
    first = std::min(first, x0);
    last = std::max(last, x1);
  }
  return Row(y);
}

inline void PenCoverage::Rows(int y0, int y1) {
  top_ = std::min(top_, y0);
  bottom_ = std::max(bottom_, y1);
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
}

// Hands on what lies left of every part still to come, once a band more is final and half as
// many rows were noted since the last time as it looks through (so that looking through rows
// again and again costs no more than the noting).
void PenCoverage::Final(int point, Write write) {
  const int limit = (*bounds_)[point];
  if (limit > drained_ && 2 * notes_ >= bottom_ - top_ + 1 + static_cast<int>(apart_->size()))
    Drain(limit, write);
}

// The stretches held apart first, one at a time (a pixel in two of them, or in one and its row's,
// is handed on in the first only), then the rows' at once.
void PenCoverage::Drain(int limit, Write write) {
  std::vector<Stretch>& apart = *apart_;
  size_t kept = 0;
  for (Stretch s : apart) {
    if (s.x0 < limit) {
      uint8_t* row = Row(s.y);
      const int x1 = std::min(s.x1, limit - 1);
      const Stretch piece{s.y, s.x0, x1, row};
      write(std::span<const Stretch>(&piece, 1));
      Fill(row + s.x0, x1 - s.x0 + 1, 0);
      if (x1 == s.x1) continue;
      s.x0 = limit;
    }
    apart[kept++] = s;
  }
  apart.resize(kept);
  std::vector<Stretch>& handed = *handed_;
  handed.clear();
  int top = kNone, bottom = -1;
  // The rows' stretches as locals: the stores through them may alias the members.
  int* const firsts = first_;
  int* const lasts = last_;
  const int base = rowsFrom_, width = width_, lastRow = bottom_;
  uint8_t* const cover = cover_;
  for (int y = top_; y <= lastRow; ++y) {
    const int first = firsts[y - base], last = lasts[y - base];
    if (first > last) continue;
    if (first < limit) {
      const int x1 = std::min(last, limit - 1);
      handed.push_back({y, first, x1, cover + static_cast<size_t>(y - base) * width});
      if (x1 == last) {
        firsts[y - base] = kNone;
        lasts[y - base] = -1;
        continue;
      }
      firsts[y - base] = limit;
    }
    top = std::min(top, y);
    bottom = y;
  }
  // Until the writer has them, the rows hold what they did.
  write(std::span<const Stretch>(handed));
  for (const Stretch& s : handed) Forget(s);
  handed.clear();
  top_ = top;
  bottom_ = bottom;
  drained_ = limit;
  notes_ = 0;
}

// The rows y0 … y1 of a segment from a (unit direction u). Where the pen reaches across a
// row between the steep stretch's ends, or a row wholly along it is short, the pixels are worked
// out four at a time by cover4 of how far they lie across; a short row near its ends four at a
// time too, by part4 of how far they lie along and across; longer rows one by one, by whole(row,
// x, cyUx) within the whole band along and by part(row, x, cyUx, cyUy) beyond it.
template <typename Segment, typename Cover4, typename Part4, typename Whole, typename Part>
void PenCoverage::CoverSegment(const Segment& segment, double ax, double ay, double ux, double uy,
                               Steep steep, int y0, int y1, Cover4 cover4, Part4 part4,
                               Whole whole, Part part) {
#if defined(__SSE2__)
  const SteepRows middle = std::abs(uy) >= std::abs(ux)
                               ? SteepRows(ax, ay, ux, uy, steep.across, steep.alongLo,
                                           steep.alongHi, y0, y1, width_)
                               : SteepRows(ax, ay, 0, 1, 0, 1, 0, y0, y1, width_);
#else
  (void)ax;
  (void)steep;
  (void)cover4;
  (void)part4;
#endif
  for (int y = y0; y <= y1; ++y) {
#if defined(__SSE2__)
    if (y == middle.top) {
      for (; y <= middle.bottom; ++y) {
        int from, to;
        if (!middle.Row(y, from, to)) continue;
        const Across4 at{_mm_set1_pd(ax), _mm_set1_pd(uy), _mm_set1_pd((y + 0.5 - ay) * ux)};
        RaiseAcross(Note(y, from, to), from, to, at, cover4);
      }
      if (y > y1) break;
    }
#endif
    RowCut cut;
    if (!segment.Row(y, width_, cut)) continue;
    uint8_t* row = Note(y, cut.from, cut.to);
    const double cy = y + 0.5 - ay, cyUx = cy * ux, cyUy = cy * uy;
#if defined(__SSE2__)
    // A row with no pixel wholly inside the pen has every one worked out, four at a time.
    if (cut.wholeFrom > cut.wholeTo ||
        cut.to - cut.from < (cut.alongWhole ? kShortRow : kShortEndRow)) {
      if (cut.alongWhole) {
        const Across4 across{_mm_set1_pd(ax), _mm_set1_pd(uy), _mm_set1_pd(cyUx)};
        RaiseAcross(row, cut.from, cut.to, across, cover4);
      } else {
        const Offsets4 at{_mm_set1_pd(ax), _mm_set1_pd(ux), _mm_set1_pd(uy), _mm_set1_pd(cyUx),
                          _mm_set1_pd(cyUy)};
        RaiseAlong(row, cut.from, cut.to, at, part4);
      }
      continue;
    }
#endif
    if (cut.alongWhole)
      CoverRow(row, cut, [&](int x) { whole(row, x, cyUx); });
    else
      CoverRow(row, cut, [&](int x) { part(row, x, cyUx, cyUy); });
  }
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
    return std::pair{std::max(static_cast<int>(std::floor(lo - 0.5)), rowsFrom_),
                     std::min(static_cast<int>(std::ceil(hi - 0.5)), rowsTo_)};
  };
  // Around a point, where the centre lies beyond the segment before it (direction in) and before
  // the one after it (out), with a little overlap: a centre worked out twice takes the larger
  // coverage. On a row that is the chord of the pen's circle between the two segments' normals.
  const auto joint = [&](QPointF v, double inX, double inY, double outX, double outY) {
    constexpr double kSlack = 1e-9;
    constexpr double kSteep = 1e-3;  // a normal nearly along the row bounds no part of it
    const double vx = v.x(), vy = v.y();
    const auto [y0, y1] = rows(vy - outer, vy + outer);
    if (y0 <= y1) Rows(y0, y1);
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
    const auto [y0, y1] = rows(std::min(ay, by) - outer, std::max(ay, by) + outer);
    if (y0 <= y1) {
      Rows(y0, y1);
      const SegmentRows segment(ax, ay, ux, uy, {outer - kHair, -kHair, length + kHair},
                                {inner - kHair, kHair, length - kHair});
      const auto aside = [&](uint8_t* row, int x, double cyUx) {
        const double d = std::abs((x + 0.5 - ax) * uy - cyUx);
        if (d < outer) Raise(row[x], d * d <= inner2 ? 1.0 : outer - d);
      };
      CoverSegment(segment, ax, ay, ux, uy, {outer - kHair, 0, length}, y0, y1,
                   RoundCover4(outer, inner2), RoundPart4(outer, inner2, length), aside,
                   [&](uint8_t* row, int x, double cyUx, double cyUy) {
                     const double along = (x + 0.5 - ax) * ux + cyUy;
                     if (along >= 0 && along <= length) aside(row, x, cyUx);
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
void PenCoverage::Square(const QPolygonF& centres, double half, Write write, bool capStart,
                         bool capEnd, uint64_t skip) {
  const int n = static_cast<int>(centres.size());
  Begin(centres, half);
  for (int i = 1; i < n; ++i) {
    if (i < 64 && (skip >> i & 1)) {
      Final(i, write);
      continue;
    }
    const double ax = centres[i - 1].x(), ay = centres[i - 1].y();
    const double bx = centres[i].x(), by = centres[i].y();
    const double dx = bx - ax, dy = by - ay, length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length, uy = dy / length;
    const double start = i == 1 && capStart ? -half : 0;
    const double end = length + (i == n - 1 && capEnd ? half : 0);
    const int y0 = std::max(static_cast<int>(std::floor(std::min(ay, by) - half - 1)), rowsFrom_);
    const int y1 = std::min(static_cast<int>(std::ceil(std::max(ay, by) + half + 1)), rowsTo_);
    if (y0 <= y1) Rows(y0, y1);
    if (y0 <= y1 && (ux != 0 || !UprightSquare(ax, ay, uy, start, end, half, y0, y1))) {
      const SegmentRows segment(ax, ay, ux, uy,
                                {half + 0.5 - kHair, start - 0.5 + kHair, end + 0.5 - kHair},
                                {half - 0.5 - kHair, start + 0.5 + kHair, end - 0.5 - kHair});
      const double reach = half + 0.5;
      CoverSegment(
          segment, ax, ay, ux, uy, {reach - kHair, start + 0.5, end - 0.5}, y0, y1,
          SquareCover4(reach), SquarePart4(reach, start, end),
          [&](uint8_t* row, int x, double cyUx) {
            const double cx = x + 0.5 - ax;
            Raise(row[x], std::clamp(reach - std::abs(cx * uy - cyUx), 0.0, 1.0));
          },
          [&](uint8_t* row, int x, double cyUx, double cyUy) {
            const double cx = x + 0.5 - ax;
            const double along = cx * ux + cyUy, aside = std::abs(cx * uy - cyUx);
            Raise(row[x], std::clamp(reach - aside, 0.0, 1.0) *
                              std::clamp(std::min(along - start, end - along) + 0.5, 0.0, 1.0));
          });
    }
    Final(i, write);
  }
  Drain(width_, write);
}

// A segment of the square pen along a column (ux = 0, uy = ±1) covers the same few pixels on
// every row it reaches, each by how far its column lies across the line times how far its row
// lies along it: the columns are worked out once, and so are their levels on the rows wholly
// along it, which lie between the rows at its ends. False when the pen is too wide for that.
bool PenCoverage::UprightSquare(double ax, double ay, double uy, double start, double end,
                                double half, int y0, int y1) {
  constexpr int kColumns = 8;
  const int from = CeilWithin(ax - half - 1 + kHair, 0, width_);
  const int to = FloorWithin(ax + half - kHair, -1, width_ - 1);
  if (to - from + 1 > kColumns) return false;
  if (from > to) return true;
  const int n = to - from + 1;
  double across[kColumns];
  Bytes8 level = {};
  for (int i = 0; i < n; ++i) {
    const double cx = from + i + 0.5 - ax;
    across[i] = std::clamp(half + 0.5 - std::abs(cx * uy), 0.0, 1.0);
    level[i] = across[i] > 0 ? Level(across[i]) : 0;
  }
  const auto along = [&](int y) {
    const double a = (y + 0.5 - ay) * uy;
    return std::clamp(std::min(a - start, end - a) + 0.5, 0.0, 1.0);
  };
  const auto endRow = [&](int y, double part) {
    if (part <= 0) return;
    uint8_t* row = Note(y, from, to) + from;
    for (int i = 0; i < n; ++i) Raise(row[i], across[i] * part);
  };
  int top = y0, bottom = y1;
  for (double part; top <= bottom && (part = along(top)) < 1; ++top) endRow(top, part);
  for (double part; bottom > top && (part = along(bottom)) < 1; --bottom) endRow(bottom, part);
  for (int y = top; y <= bottom; ++y) {
    uint8_t* row = Note(y, from, to) + from;  // the eight bytes from it lie within the store
    Bytes8 held;
    std::memcpy(&held, row, sizeof held);
    held = held > level ? held : level;
    std::memcpy(row, &held, sizeof held);
  }
  return true;
}
